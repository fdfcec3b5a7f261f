# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the player tests: make_data_folder prints a working folder that lies beside a
# "bin" data folder linked to the repository's generated content, with a copy of the
# highscore file so that a test never touches a player's times.
make_data_folder() {
    local source root
    source=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../bin" && pwd)
    root=$(mktemp -d)
    mkdir -p "$root/bin" "$root/run"
    for entry in "$source"/* "$source"/.[!.]*; do
        [ -e "$entry" ] || continue
        if [ "$(basename "$entry")" = highs.rdx ]; then
            cp "$entry" "$root/bin/"
        else
            ln -s "$entry" "$root/bin/"
        fi
    done
    echo "$root/run"
}
