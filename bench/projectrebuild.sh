#!/usr/bin/env bash
# bench/projectrebuild.sh [RUNS]: the reference for the lesson's own build:
# form10 saved as a project, built once with the project's CMake, then a
# line of a handler changed and `cmake --build` timed, RUNS times (5). The
# project builds as a learner's would, with its own CMake flags (Release,
# the default linker, no precompiled header).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
scripts/setup.sh

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen build/thai-samples --save-project form10 "$work/form10" >/dev/null
cmake -S "$work/form10" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    "-DThaiSamples_DIR=$PWD/build/ThaiSamples" >/dev/null
cmake --build "$work/build" >/dev/null

for ((run = 1; run <= runs; run++)); do
    # One line of on_Command2_clicked, changed back and forth.
    sed -i "s/i <= [0-9]*; ++i/i <= $((12 + run % 2 * 12)); ++i/" "$work/form10/form10.cpp"
    start=$(date +%s%N)
    cmake --build "$work/build" >/dev/null
    ms=$((($(date +%s%N) - start) / 1000000))
    printf 'cmake --build after a one-line change: %d.%03d s\n' $((ms / 1000)) $((ms % 1000))
done
