#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# On a wide 1920x1080 screen that offers no 1024x768 mode the game starts full screen at the
# desktop's own size, shows its 4:3 picture scaled to 1440x1080 between black bars at the
# sides, and leaves the screen's size as it was when it quits.
# Usage: wide_screen.sh <game binary>
set -euo pipefail
game=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/data_folder.sh"
run=$(make_data_folder)
trap 'rm -rf "$(dirname "$run")"' EXIT
export game run
xvfb-run -a -s "-screen 0 1920x1080x24" bash -euo pipefail -c '
fail() { echo "FAIL: $*"; exit 1; }
# The largest channel value in a rectangle of the screenshot (0 when all black).
brightest() { convert "$run/shot.png" -crop "$1" +repage -format "%[max]" info:; }
(cd "$run" && exec "$game") &
pid=$!
trap "kill $pid 2>/dev/null || true" EXIT
window=$(timeout 60 xdotool search --sync --name "^Rallodex$" | head -1) || fail "no window titled Rallodex"
# The window shows before the content has loaded: wait (a minute at most) for the first picture.
for _ in $(seq 60); do
    import -window root "$run/shot.png"
    [ "$(brightest 1440x1080+240+0)" != 0 ] && break
    sleep 1
done
geometry=$(xdotool getwindowgeometry "$window" | grep Geometry | awk "{print \$2}")
[ "$geometry" = 1920x1080 ] || fail "window is $geometry, not the whole 1920x1080 screen"
[ "$(brightest 240x1080+0+0)" = 0 ] || fail "the left bar is not black"
[ "$(brightest 240x1080+1680+0)" = 0 ] || fail "the right bar is not black"
[ "$(brightest 1x1080+240+0)" != 0 ] || fail "the picture does not start at x 240"
[ "$(brightest 1x1080+1679+0)" != 0 ] || fail "the picture does not end at x 1679"
[ "$(brightest 1440x1+240+0)" != 0 ] || fail "the picture does not reach the top"
[ "$(brightest 1440x1+240+1079)" != 0 ] || fail "the picture does not reach the bottom"
xdotool key --window "$window" Escape
timeout 20 tail --pid="$pid" -f /dev/null || fail "the game did not end"
wait "$pid" || fail "the game ended with code $?"
[ "$(xdotool getdisplaygeometry)" = "1920 1080" ] || fail "the screen is $(xdotool getdisplaygeometry) after the game"
'
echo ok
