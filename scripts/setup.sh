#!/usr/bin/env bash
# setup.sh [--target TARGET] [PACKAGE...]: installs from Debian's packages
# whatever the build lacks (and the packages named), then builds into build/
# (incrementally after the first time): the one target named, with what it
# depends on, or else everything, the program, its tools and its tests.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

build_targets=()
if [ "${1:-}" = --target ]; then
    build_targets=(--target "$2")
    shift 2
fi

install_missing g++ cmake ninja-build qt6-base-dev qt6-tools-dev qt6-l10n-tools fonts-thai-tlwg "$@"

# Configured again once packages came in, so that the build finds what a
# later command installed (Google Benchmark for the benchmark, say).
if [ ! -f build/build.ninja ] || ((packages_installed)); then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build build "${build_targets[@]}"
