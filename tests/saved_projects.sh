#!/bin/bash
# saved_projects.sh PROGRAM SNAPSHOT BUILD TESTS WORK CHANGED: every sample
# saved as a project by PROGRAM --save-project, all built in one CMake run
# of tests/fixtures/saved-projects against BUILD's platform package; each
# project's own program must start and keep running, and its window, drawn
# as it opens, must be the snapshot tool's picture of the collection's,
# pixel for pixel. The same for every sample's twin saved with --plain-qt,
# built in one run of tests/fixtures/plain-projects that finds Qt alone.
# CHANGED holds form8's project saved from its lesson with Command1's
# caption and width changed: built the same way, it shows them.
set -euo pipefail
program=$1
snapshot=$2
build=$3
tests=$4
work=$5
changed=$6

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work/saved" "$work/pictures"
export QT_QPA_PLATFORM=offscreen
forms=$("$program" --list | cut -f1)
[ "$(wc -w <<<"$forms")" = 11 ] || fail "--list gave $(echo $forms)"
# Each sample has its twin, named in the list's third column.
[ "$("$program" --list | cut -f3 | grep -c .)" = 11 ] || fail "--list names no twin for some"
for form in $forms; do
    "$program" --save-project "$form" "$work/saved/$form" >/dev/null ||
        fail "--save-project $form failed"
done
"$snapshot" --at-open "$work/reference" $forms

source "$tests/../packaging/archive-flags.sh"
mapfile -t flags < <(archive_flags "$build")
configure_and_build() { # SAVED BUILD-DIR
    if ! cmake -S "$tests/fixtures/saved-projects" -B "$2" -G Ninja "${flags[@]}" \
        "-DThaiSamples_DIR=$build/ThaiSamples" "-DSAVED=$1" >"$2.configure.log" 2>&1; then
        cat "$2.configure.log" >&2
        fail "the saved projects of $1 do not configure"
    fi
    if ! cmake --build "$2" >"$2.build.log" 2>&1; then
        cat "$2.build.log" >&2
        fail "the saved projects of $1 do not build"
    fi
}
configure_and_build "$work/saved" "$work/build"

# Each project's own program opens its window and waits for the learner: all
# eleven are started at once, and each must still be running two seconds on.
keep_running() { # BUILD-DIR WHICH
    declare -A programs
    for form in $forms; do
        timeout 2 "$1/$form/$form" >/dev/null 2>&1 &
        programs[$form]=$!
    done
    for form in $forms; do
        status=0
        wait "${programs[$form]}" || status=$?
        [ "$status" = 124 ] || fail "the program of $form's $2 ended with status $status"
    done
}
keep_running "$work/build" project
for form in $forms; do
    "$work/build/picture_$form" "$work/pictures/$form.png" >/dev/null ||
        fail "picture_$form failed"
    cmp -s "$work/pictures/$form.png" "$work/reference/$form.png" ||
        fail "$form built from its project differs from the collection's: compare" \
            "$work/pictures/$form.png with $work/reference/$form.png"
done
echo "the eleven saved projects build, run and show their windows as the collection does"

# The twins' projects, written in Qt alone: nothing of the collection is
# named to CMake, and none of them finds it.
mkdir -p "$work/plain" "$work/plain-pictures"
for form in $forms; do
    "$program" --save-project "$form" "$work/plain/$form" --plain-qt >/dev/null ||
        fail "--save-project $form --plain-qt failed"
done
if ! env -u CMAKE_PREFIX_PATH -u ThaiSamples_DIR cmake -S "$tests/fixtures/plain-projects" \
    -B "$work/plain-build" -G Ninja "-DSAVED=$work/plain" >"$work/plain-build.configure.log" 2>&1 ||
    ! cmake --build "$work/plain-build" >"$work/plain-build.build.log" 2>&1; then
    cat "$work"/plain-build.*.log >&2
    fail "the projects in Qt alone do not build"
fi
! grep -q ThaiSamples "$work/plain-build/CMakeCache.txt" ||
    fail "a project in Qt alone found something of the collection"
keep_running "$work/plain-build" "project in Qt alone"
for form in $forms; do
    "$work/plain-build/picture_$form" "$work/plain-pictures/$form.png" ||
        fail "picture_$form of the project in Qt alone failed"
    cmp -s "$work/plain-pictures/$form.png" "$work/reference/$form.png" ||
        fail "$form's twin built from its project in Qt alone differs from the collection's:" \
            "compare $work/plain-pictures/$form.png with $work/reference/$form.png"
done
echo "the eleven projects in Qt alone build with Qt alone, run and show the collection's windows"

[ -f "$changed/form8/form8.cpp" ] || fail "no project saved from the lesson in $changed"
configure_and_build "$changed" "$work/changed-build"
shown=$("$work/changed-build/picture_form8" "$work/changed.png")
# 1815 twips are 121 pixels; the row's other fields stay as they were.
grep -qx 'Command1 "ตัดเกรด" 152,168 121x49' <<<"$shown" ||
    fail "the changed project shows Command1 as: $(grep Command1 <<<"$shown")"
! cmp -s "$work/changed.png" "$work/reference/form8.png" ||
    fail "the changed project's window is drawn as the unchanged one"
echo "the project saved with a changed row shows the change"
