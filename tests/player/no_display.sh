#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a display the game says so in one line and exits with the window's error code,
# with the X11 driver named and with the driver left to SDL, whose fallback shows nothing
# (the game must not run unseen), or named so.
# Usage: no_display.sh <game binary>
set -uo pipefail
runtime=$(mktemp -d) # a session's runtime folder, so that the Wayland probe stays quiet
trap 'rm -rf "$runtime"' EXIT
for driver in x11 "" offscreen; do
    output=$(timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" SDL_VIDEODRIVER="$driver" "$1" 2>&1)
    code=$?
    [ "$code" = 6 ] || { echo "FAIL: driver '$driver': exit code $code, expected 6"; exit 1; }
    [ "$(printf '%s\n' "$output" | wc -l)" = 1 ] || { echo "FAIL: driver '$driver': expected one line, got: $output"; exit 1; }
    case "$output" in
        "Rallodex: the window could not be created"*) ;;
        *) echo "FAIL: driver '$driver': message was: $output"; exit 1 ;;
    esac
done
echo ok
