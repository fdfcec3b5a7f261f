#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the readers' fuzzers with clang into build-fuzz/ and runs each for SECONDS
# (default 600), two at a time on separate cores. Seeds come from the generated data and
# the regression corpus; crashing inputs land in build-fuzz/artifacts/.
# Usage: tools/fuzz/run.sh [SECONDS] [reader...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-600}
shift || true
readers=("$@")
[ ${#readers[@]} -gt 0 ] || readers=(fbx cache checkpoints highscores bmp ghost run settings)
build=$root/build-fuzz

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DRALLODEX_SANITIZE=ON -DRALLODEX_FUZZ=ON >/dev/null
cmake --build "$build" -j2 $(printf -- '--target fuzz_%s ' "${readers[@]}")

# Small valid files of each kind to start from.
seed() {
    local reader=$1 dir=$build/seeds/$1
    mkdir -p "$dir"
    case $reader in
    fbx) cp "$root"/tests/fbx/fixtures/*.fbx "$root"/bin/gfx/models/startflagge.fbx "$root"/bin/gfx/models/auto2.fbx "$dir/" ;;
    cache) { printf "1"; head -c 60000 "$root/bin/gfx/models/world.rdx" | tail -c +5; } >"$dir/world-start.rdx" ;;
    checkpoints) cp "$root/bin/checkpoints.rdx" "$dir/" ;;
    highscores) printf '3\r\r\n1000\r\r\n2000\r\r\n2000\r\r\n' >"$dir/three.rdx" ;;
    bmp) cp "$root/bin/gfx/blase.bmp" "$dir/" ;;
    ghost) cp "$root"/tests/fuzz_corpus/ghost/valid-* "$dir/" ;;
    run) cp "$root"/tests/fuzz_corpus/run/valid-* "$dir/" ;;
    settings) cp "$root"/tests/fuzz_corpus/settings/valid-* "$dir/" ;;
    esac
    echo "$dir"
}

run() {
    local reader=$1 corpus=$build/corpus/$1
    mkdir -p "$corpus" "$build/artifacts/$reader"
    local dirs=("$corpus" "$(seed "$reader")")
    [ -d "$root/tests/fuzz_corpus/$reader" ] && dirs+=("$root/tests/fuzz_corpus/$reader")
    "$build/fuzz_$reader" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 -close_fd_mask=2 \
        -artifact_prefix="$build/artifacts/$reader/" -print_final_stats=1 "${dirs[@]}" \
        >"$build/fuzz_$reader.log" 2>&1 && echo "$reader: clean" || echo "$reader: FAILED, see $build/fuzz_$reader.log"
    grep -E "stat::number_of_executed_units|Done [0-9]+ runs" "$build/fuzz_$reader.log" | tail -2
}

for ((i = 0; i < ${#readers[@]}; i += 2)); do
    run "${readers[i]}" &
    [ $((i + 1)) -lt ${#readers[@]} ] && run "${readers[i + 1]}" &
    wait
done
