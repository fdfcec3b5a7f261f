#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The autopilot's races proven by the game: every stage raced unseen (no window, unpaced, a few
# seconds each) and the first stage in the game's window (its frames drawn as fast as they
# can be), each saving its run. The window's race finishes in the unseen race's time to the
# millisecond, `rallodex --verify` proves every run, and refuses copies with one byte of the
# finishing time or of a checkpoint's time changed.
# Usage: proven_race.sh <autopilot> <game> <data folder>
set -euo pipefail
autopilot=$(realpath "$1") game=$(realpath "$2") data=$(realpath "$3")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*"; exit 1; }
finish_time() { sed -n 's/^finished in \([0-9:]*\) .*/\1/p' "$1"; }

# Races stage $1 with the autopilot's options $2..., saving the run as $scratch/<name>.rdx,
# where <name> is the stage and the options; then proves it. Prints the finishing time.
race_and_prove() {
    local stage=$1 name
    shift
    name=$stage$(printf '%s' "$@")
    "$autopilot" "$data" --stage "$stage" "$@" --save-run "$scratch/$name.rdx" >"$scratch/$name.out" 2>"$scratch/$name.err" ||
        fail "the race on $stage ($*) did not finish: $(cat "$scratch/$name.out")"
    local time verdict
    time=$(finish_time "$scratch/$name.out")
    verdict=$(cd "$data" && "$game" --verify "$scratch/$name.rdx") || fail "the run on $stage ($*) was not proven"
    [ "$verdict" = "$stage $time proven" ] || fail "--verify said '$verdict' for $stage ($*), finished in $time"
    echo "$time"
}

stages=$("$game" --list-stages)
for stage in $stages; do
    time=$(race_and_prove "$stage" --headless) || { echo "$time"; exit 1; }
    echo "$stage unseen: $time proven"
done
first=${stages%%$'\n'*}
unseen=$(finish_time "$scratch/$first--headless.out")
window=$(race_and_prove "$first" --unpaced) || { echo "$window"; exit 1; }
echo "$first in the window: $window proven"
[ "$unseen" = "$window" ] || fail "unseen the race on $first took $unseen, in the window $window"

# A copy of the window's run with the byte at offset $2 changed in its lowest bit, as $1.
tampered_copy() {
    cp "$scratch/$first--unpaced.rdx" "$1"
    local byte
    byte=$(od -An -tu1 -j "$2" -N1 "$1" | tr -d ' ')
    printf "$(printf '\\%03o' $((byte ^ 1)))" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}
# The finishing time is the i32 at byte 12; the checkpoint times follow from byte 20, checkpoint 2's first.
tampered_copy "$scratch/time.rdx" 12
tampered_copy "$scratch/checkpoint.rdx" $((20 + 4 * 8))
for case in "time:the last checkpoint time is not the finishing time" "checkpoint:checkpoint 10 differs"; do
    file=$scratch/${case%%:*}.rdx
    if said=$(cd "$data" && "$game" --verify "$file" 2>&1); then fail "$file was proven: $said"; fi
    [ "$said" = "${said#"$file: ${case#*:}"}" ] && fail "$file refused with '$said'"
    echo "refused: $said"
done
