#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the plain build,
# the same tests under AddressSanitizer and UndefinedBehaviorSanitizer, a
# minute of fuzzing the value services and a smoke run of the benchmark.
set -euo pipefail
cd "$(dirname "$0")"

# What the tests need beyond the build: the validators of the desktop entry,
# the metainfo and the Debian package, the tools that make the package, an X
# server with the accessibility bus for reading the running program from
# outside, the Orca screen reader for hearing it, clang and its fuzzer
# runtime for the fuzzing target, and Google Benchmark for the benchmark.
test_packages=(
    desktop-file-utils appstream lintian dpkg-dev file
    xvfb xauth dbus dbus-x11 at-spi2-core python3-gi gir1.2-atspi-2.0
    orca python3-pyatspi
    clang libclang-rt-14-dev libbenchmark-dev
)
scripts/setup.sh "${test_packages[@]}"

# The tests again, built by the same compiler with AddressSanitizer and
# UndefinedBehaviorSanitizer; any report ends the test that made it.
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all"
if [ ! -f build-asan/build.ninja ]; then
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_FLAGS="-O1 -g -fno-omit-frame-pointer $sanitizers" \
        -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" \
        -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=TRUE
fi
cmake --build build-asan
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1 \
    LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)"

# A minute of fuzzing TextToNumber, TextToInteger16, NumberToText and
# FormatValue, starting from the seed corpus, and, beside it, a minute of
# fuzzing the lessons' reading of the window files, from the window files
# themselves; whatever they learn stays in build-fuzz for the next run.
# fuzz NAME CORPUS... runs one; its running commentary goes to a log, and a
# failure shows the log's end.
fuzz() {
    local name=$1
    shift
    # A smaller quarantine keeps the minute's memory near 100 MB instead of
    # nearly 1 GB; the checks are the same. An input that takes over five
    # seconds is a hang.
    if ! ASAN_OPTIONS=quarantine_size_mb=16:malloc_context_size=10 \
        "build-fuzz/$name" -max_total_time=60 -timeout=5 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/$name-" "$@" >"build-fuzz/$name.log" 2>&1; then
        tail -n 40 "build-fuzz/$name.log"
        echo "fuzzing with $name found a fault (build-fuzz/$name.log)" >&2
        return 1
    fi
    grep -E '^(Done|stat::number_of_executed_units)' "build-fuzz/$name.log"
}
# clang names its runtimes by its own word for the machine (x86_64, i386,
# aarch64, armhf), which it also gives its builtins library; the fuzzer's
# library sits beside that one.
builtins=$(clang++ -rtlib=compiler-rt -print-libgcc-file-name)
builtins_name=${builtins##*/}
fuzzer_runtime=${builtins%/*}/${builtins_name/builtins/fuzzer}
if [ -f "$fuzzer_runtime" ]; then
    if [ ! -f build-fuzz/build.ninja ]; then
        cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++
    fi
    cmake --build build-fuzz
    mkdir -p build-fuzz/corpus build-fuzz/corpus-windows
    fuzz fuzz_values build-fuzz/corpus fuzz/corpus &
    values=$!
    fuzz fuzz_windowreading build-fuzz/corpus-windows src/demos src/calculators &
    windows=$!
    wait "$values"
    wait "$windows"
else
    echo "clang's fuzzer runtime is missing: no fuzzing run"
fi

# Only that the benchmark runs; its figures are read from a run by hand. On
# the screen the tests use, where a lesson and its sample stand side by side.
QT_QPA_PLATFORM=offscreen:configfile=tests/screens/school.json LANG=C.UTF-8 \
    build/bench/bench_forms --smoke
# The same for the learner's build from form10's lesson, where the machine
# has the compiler and ninja to make it (the configfile's path absolute, as
# the learner's program runs in its build's folder).
if command -v g++ >/dev/null && command -v ninja >/dev/null; then
    QT_QPA_PLATFORM=offscreen:configfile=$PWD/tests/screens/school.json LANG=C.UTF-8 \
        build/bench/bench_build --smoke
fi

# The plain build's tests come last, so that their summary closes the run.
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
