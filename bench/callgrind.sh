#!/usr/bin/env bash
# bench/callgrind.sh: the instructions that the first lesson of a run takes,
# from F1 in its painted sample to the end of its first paint, and those of
# the first plain box of the same text, counted by callgrind, and their
# ratio: the figures bench_forms times as "the first of a run", in counts
# that do not move with the machine's load, so that one version of the
# lesson can be told from the next. Each profile stays beside bench_forms
# for callgrind_annotate.
set -euo pipefail
cd "$(dirname "$0")/.."

# valgrind is this script's alone: neither the build nor the tests need it.
scripts/setup.sh --target bench_forms libbenchmark-dev valgrind

# On the screen most schools have, as the tests are run: on the offscreen
# platform's own 800x600 screen the lesson docks its sample.
platform=offscreen:configfile=$PWD/tests/screens/school.json

# count MODE: the instructions of bench_forms --MODE-counted, which opens
# the window in a function of its own that callgrind counts alone.
count() {
    local profile=build/bench/callgrind.$1.out
    if ! QT_QPA_PLATFORM=$platform LANG=C.UTF-8 valgrind --tool=callgrind \
        --collect-atstart=no --toggle-collect='*openFirstOfRun*' \
        --callgrind-out-file="$profile" build/bench/bench_forms "--$1-counted" \
        >/dev/null 2>"$profile.log"; then
        cat "$profile.log" >&2
        echo "callgrind could not count $1 ($profile.log)" >&2
        return 1
    fi
    sed -n 's/^summary: //p' "$profile"
}

lesson=$(count first-lesson)
plain=$(count first-plaintext)
printf 'The first of a run, in instructions counted by callgrind:\n'
printf '  %-26s %12d\n' "form9's lesson" "$lesson" "the plain box" "$plain"
awk -v lesson="$lesson" -v plain="$plain" \
    'BEGIN { printf "  %-26s %11.2fx\n", "the lesson against the box", lesson / plain }'
printf 'Where they go: callgrind_annotate --inclusive=yes build/bench/callgrind.first-lesson.out\n'
