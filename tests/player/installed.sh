#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game installed like any program: `cmake --install` into a scratch prefix, started from
# another working folder under a scratch HOME. It runs, keeps its highscores and world cache
# in the player's folder ($XDG_DATA_HOME/rallodex, else ~/.local/share/rallodex), and never
# writes into the prefix (checked by the prefix's file sums, since root may write anywhere).
# Usage: installed.sh <game binary in its build folder>
set -euo pipefail
build=$(dirname "$1")
scratch=$(mktemp -d)
trap 'kill $pid 2>/dev/null || true; rm -rf "$scratch"' EXIT
pid=""
prefix=$scratch/prefix

fail() { echo "FAIL: $*"; exit 1; }
sums() { (cd "$prefix" && find . -type f -exec md5sum {} + | sort); }

# Starts the installed game from an empty folder with the given environment, then quits it.
play_once() {
    mkdir -p "$scratch/elsewhere"
    (cd "$scratch/elsewhere" && exec env -u XDG_DATA_HOME "$@" "$prefix/games/rallodex") &
    pid=$!
    window=$(timeout 120 xdotool search --sync --name '^Rallodex$' | head -1) || fail "no window titled Rallodex"
    # The window shows before the world has loaded (imported the first time): wait for its first picture.
    for _ in $(seq 180); do
        import -window root "$scratch/shot.png"
        [ "$(convert "$scratch/shot.png" -format '%[max]' info:)" != 0 ] && break
        sleep 1
    done
    xdotool key --window "$window" Escape
    timeout 20 tail --pid="$pid" -f /dev/null || fail "the game did not end on Esc"
    wait "$pid" || fail "the game ended with code $?"
    [ -z "$(ls -A "$scratch/elsewhere")" ] || fail "the game wrote into its working folder"
}

# The player's folder holds the seeded highscores and the world cache made at the first start.
check_player_folder() {
    local folder=$1
    cmp -s "$folder/highs.rdx" "$prefix/share/games/rallodex/highs.rdx" || fail "no highscores in $folder"
    [ -s "$folder/gfx/models/world.rdx" ] || fail "no world cache in $folder"
}

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in games/rallodex share/games/rallodex/checkpoints.rdx share/applications/rallodex.desktop \
    share/icons/hicolor/scalable/apps/rallodex.svg share/man/man6/rallodex.6.gz; do
    [ -e "$prefix/$file" ] || fail "the install has no $file"
done
[ ! -e "$prefix/share/games/rallodex/gfx/models/world.rdx" ] || fail "the install ships a world cache"
before=$(sums)

mkdir -p "$scratch/home"
play_once HOME="$scratch/home"
check_player_folder "$scratch/home/.local/share/rallodex"
play_once HOME="$scratch/home" # the second start reads the cache from the player's folder

play_once HOME="$scratch/home" XDG_DATA_HOME="$scratch/data"
check_player_folder "$scratch/data/rallodex"

[ "$(sums)" = "$before" ] || fail "the game changed files in its prefix"
echo "ok"
