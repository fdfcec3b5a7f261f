#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a display the game says so in one line and exits with the window's error code.
# Usage: no_display.sh <game binary>
set -uo pipefail
output=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$1" 2>&1)
code=$?
[ "$code" = 6 ] || { echo "FAIL: exit code $code, expected 6"; exit 1; }
[ "$(printf '%s\n' "$output" | wc -l)" = 1 ] || { echo "FAIL: expected one line, got: $output"; exit 1; }
case "$output" in
    "Rallodex: the window could not be created"*) echo ok ;;
    *) echo "FAIL: message was: $output"; exit 1 ;;
esac
