#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The autopilot's race proven by the game: the stage raced unseen (no window, unpaced) and in
# the game's window (its frames drawn as fast as they can be), each saving its run. Both finish
# in the same time to the millisecond, `rallodex --verify` proves both runs, and refuses copies
# with one byte of the finishing time or of a checkpoint's time changed.
# Usage: proven_race.sh <autopilot> <game> <data folder>
set -euo pipefail
autopilot=$1 game=$2 data=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*"; exit 1; }
finish_time() { sed -n 's/^finished in \([0-9:]*\) .*/\1/p' "$1"; }

# A copy of run file $1 as $2 with the byte at offset $3 changed in its lowest bit.
tampered_copy() {
    cp "$1" "$2"
    local byte
    byte=$(od -An -tu1 -j "$3" -N1 "$2" | tr -d ' ')
    printf "$(printf '\\%03o' $((byte ^ 1)))" | dd of="$2" bs=1 seek="$3" conv=notrunc status=none
}

for mode in headless unpaced; do
    "$autopilot" "$data" --$mode --save-run "$scratch/$mode.rdx" >"$scratch/$mode.out" 2>"$scratch/$mode.err" ||
        fail "the $mode race did not finish: $(cat "$scratch/$mode.out")"
    cat "$scratch/$mode.out"
done
unseen=$(finish_time "$scratch/headless.out")
window=$(finish_time "$scratch/unpaced.out")
[ -n "$unseen" ] && [ "$unseen" = "$window" ] || fail "unseen the race took $unseen, in the window $window"

for mode in headless unpaced; do
    verdict=$(cd "$data" && "$game" --verify "$scratch/$mode.rdx") || fail "the $mode run was not proven"
    [ "$verdict" = "alpine $unseen proven" ] || fail "--verify said '$verdict'"
done

# The finishing time is the i32 at byte 12; the checkpoint times follow from byte 20, checkpoint 2's first.
tampered_copy "$scratch/unpaced.rdx" "$scratch/time.rdx" 12
tampered_copy "$scratch/unpaced.rdx" "$scratch/checkpoint.rdx" $((20 + 4 * 8))
for case in "time:the last checkpoint time is not the finishing time" "checkpoint:checkpoint 10 differs"; do
    file=$scratch/${case%%:*}.rdx
    if said=$(cd "$data" && "$game" --verify "$file" 2>&1); then fail "$file was proven: $said"; fi
    [ "$said" = "${said#"$file: ${case#*:}"}" ] && fail "$file refused with '$said'"
    echo "refused: $said"
done
echo "proven: both runs, alpine $unseen"
