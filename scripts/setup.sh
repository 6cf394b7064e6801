#!/usr/bin/env bash
# Installs from Debian's packages whatever the build lacks (and the packages
# named as arguments), then builds the program, its tools and its tests into
# build/ (incrementally after the first time).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

install_missing g++ cmake ninja-build qt6-base-dev qt6-tools-dev qt6-l10n-tools fonts-thai-tlwg "$@"

# Configured again once packages came in, so that the build finds what a
# later command installed (Google Benchmark for the benchmark, say).
if [ ! -f build/build.ninja ] || ((packages_installed)); then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build build
