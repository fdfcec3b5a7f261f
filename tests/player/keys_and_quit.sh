#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game in a real window: it opens full screen as "Rallodex", takes key commands
# sent by xdotool, and ends with exit code 0 on Esc and when it is asked to close.
# Usage: keys_and_quit.sh <game binary>
set -euo pipefail
game=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/data_folder.sh"
run=$(make_data_folder)
trap 'kill $pid 2>/dev/null || true; rm -rf "$(dirname "$run")"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

start_game() {
    (cd "$run" && exec "$game") &
    pid=$!
    window=$(timeout 60 xdotool search --sync --name '^Rallodex$' | head -1) || fail "no window titled Rallodex"
}

# Sets `code` to the game's exit code once it has ended.
wait_exit() {
    code=0
    timeout 20 tail --pid="$pid" -f /dev/null || fail "the game did not end"
    wait "$pid" || code=$?
}

start_game
geometry=$(xdotool getwindowgeometry "$window" | grep Geometry | awk '{print $2}')
[ "$geometry" = "1024x768" ] || fail "window is $geometry, not 1024x768"
for key in F2 F6 F8 P P F3 F3; do
    xdotool key --window "$window" "$key"
    sleep 0.2
done
kill -0 "$pid" 2>/dev/null || fail "the game died after the key commands"
xdotool key --window "$window" Escape
wait_exit
[ "$code" = 0 ] || fail "Esc ended the game with code $code"

start_game
sleep 1
kill -TERM "$pid" # the window system's close request arrives the same way
wait_exit
[ "$code" = 0 ] || fail "closing ended the game with code $code"
echo "ok"
