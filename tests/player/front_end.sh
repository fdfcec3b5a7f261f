#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game as a player meets it: it opens on the title, the settings pages change the
# camera and rebind a key, the choices are kept in the player's settings file, and the next
# start reads them back without a word about them; Esc quits from the title. With RALLODEX_SHOTS set to
# a folder, the screens' pictures are kept there to be looked at.
# Usage: front_end.sh <game binary>
set -euo pipefail
game=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/data_folder.sh"
run=$(make_data_folder)
config=$(mktemp -d)
trap 'kill $pid 2>/dev/null || true; rm -rf "$(dirname "$run")" "$config"' EXIT
export XDG_CONFIG_HOME=$config
settings=$config/rallodex/settings.toml

fail() { echo "FAIL: $*"; exit 1; }

start_game() {
    (cd "$run" && exec "$game" "$@" 2>"$run/said") &
    pid=$!
    window=$(timeout 60 xdotool search --sync --name '^Rallodex$' | head -1) || fail "no window titled Rallodex"
    # The window shows before the content has loaded: wait for the first picture.
    for _ in $(seq 60); do
        import -window root "$run/shot.png"
        [ "$(convert "$run/shot.png" -format '%[max]' info:)" != 0 ] && break
        sleep 1
    done
    xdotool mousemove 1020 10  # the mouse away from the menus
}

shot() {
    sleep 0.5
    import -window root "$run/shot.png"
    [ -z "${RALLODEX_SHOTS:-}" ] || cp "$run/shot.png" "$RALLODEX_SHOTS/$1.png"
}

keys() {
    for key in "$@"; do
        xdotool key --window "$window" "$key"
        sleep 0.15
    done
}

wait_exit() {
    timeout 20 tail --pid="$pid" -f /dev/null || fail "the game did not end"
    wait "$pid" || fail "the game ended with code $?"
}

start_game
shot title
[ ! -e "$settings" ] || fail "a settings file was written before anything changed"
keys Down Down Down Return
shot settings
keys Down Down Return Right
shot camera
grep -q "camera = .far_chase." "$settings" || fail "the far chase is not in $settings"
keys Escape Down Return Return space
shot refused
keys e
shot rebound
grep -q "^accelerate = .E." "$settings" || fail "the rebound key is not in $settings"
keys Escape Escape
shot back_at_title
keys Return
shot far_chase
keys Escape
shot pause
keys Down Down Down Return Escape
wait_exit
! grep -i settings "$run/said" || fail "the first run said something of the settings"

kept=$(cat "$settings")
start_game
keys Down Down Down Return Down Down Down Return
shot controls_after_restart
keys Escape Escape Escape Escape
wait_exit
! grep -i settings "$run/said" || fail "the second start said something of the settings"
[ "$(cat "$settings")" = "$kept" ] || fail "the settings changed without a change"
echo ok
