#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's first command as a player types it: ./scripts/play checks the set-up (nothing
# left to install or build here), starts the game, which opens its "Rallodex" window, and Esc
# ends it with exit code 0.
# Usage: play_command.sh <game binary, unused: the play script finds the game itself>
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
trap 'kill $pid 2>/dev/null || true' EXIT

fail() { echo "FAIL: $*"; exit 1; }

"$root/scripts/play" &
pid=$!
window=""
for _ in $(seq 600); do
    window=$(xdotool search --name '^Rallodex$' | head -1 || true)
    [ -z "$window" ] || break
    kill -0 "$pid" 2>/dev/null || fail "the play command ended before a window titled Rallodex opened"
    sleep 0.5
done
[ -n "$window" ] || fail "no window titled Rallodex within 5 minutes"
[ "$(xdotool getwindowpid "$window")" = "$pid" ] || fail "the Rallodex window is not the play command's game"
xdotool key --window "$window" Escape
timeout 20 tail --pid="$pid" -f /dev/null || fail "the game did not end on Esc"
code=0
wait "$pid" || code=$?
[ "$code" = 0 ] || fail "the play command ended with code $code"
echo "ok"
