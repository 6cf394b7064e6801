#!/bin/bash
# check-consumer.sh SOURCE BUILD WORK PACKAGE HEADERS CMAKE-OPTION...: checks
# the window platform, as BUILD made it, the way a project of its own sees
# it. HEADERS, the folder of public headers the package gives, holds what a
# window and its main include (the main of a program built from a lesson
# among them) and what those include in turn, nothing more.
# Then the project of tests/fixtures/platform-consumer, with the grade
# calculator's two files beside it, is configured in WORK with the options
# (a prefix or ThaiSamples_DIR), must find the package in PACKAGE, the
# folder of ThaiSamplesConfig.cmake, and not another one installed on the
# machine, builds, and runs on the offscreen platform: it must show the
# window, with Qt's own texts in Thai.
set -euo pipefail
source=$1
build=$2
work=$3
package=$4
headers=$5
shift 5
fixture=$source/tests/fixtures/platform-consumer
# The platform's headers, and those of the interface it shares with the
# lessons.
folders=("$source/src/platform" "$source/src/interface")

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
includes() { sed -n 's/^#include "\(.*\)"$/\1/p'; }

# A window's own header is not the platform's, so it ends the search there.
needed=""
queue=$(cat "$source"/src/demos/* "$source"/src/calculators/* "$fixture/main.cpp" | includes)
while [ -n "$queue" ]; do
    next=""
    for header in $queue; do
        path=""
        for folder in "${folders[@]}"; do
            if [ -f "$folder/$header" ]; then path=$folder/$header; fi
        done
        [ -n "$path" ] || continue
        case " $needed " in *" $header "*) continue ;; esac
        needed="$needed $header"
        next="$next $(includes <"$path")"
    done
    queue=$next
done
expected=$(tr ' ' '\n' <<<"$needed" | grep . | sort)
given=$(cd "$headers" && find . -type f | sed 's|^\./||' | sort)
[ "$expected" = "$given" ] ||
    fail "$headers holds $(echo $given), not what a window includes: $(echo $expected)"

project=$work/project
mkdir -p "$project"
cp "$fixture/CMakeLists.txt" "$fixture/main.cpp" "$source/src/calculators/form8.cpp" \
    "$source/src/calculators/form8.h" "$project"
generator=()
if command -v ninja >/dev/null; then generator=(-G Ninja); fi
source "$source/packaging/archive-flags.sh"
mapfile -t flags < <(archive_flags "$build")
if ! cmake -S "$project" -B "$work/build" "${generator[@]}" "${flags[@]}" "$@" \
    >"$work/configure.log" 2>&1; then
    cat "$work/configure.log" >&2
    fail "the project does not configure with $*"
fi
found=$(sed -n 's/^ThaiSamples_DIR:[A-Z]*=//p' "$work/build/CMakeCache.txt")
[ "$(realpath "$found")" = "$(realpath "$package")" ] ||
    fail "with $* the project found the package in $found, not in $package"
if ! cmake --build "$work/build" >"$work/build.log" 2>&1; then
    cat "$work/build.log" >&2
    fail "the project does not build with $*"
fi

picture=$work/form8.png
if ! shown=$(QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 QT_LOGGING_RULES='qt.qpa.*=false' \
    timeout 60 "$work/build/mysample" "$picture" 2>"$work/run.log"); then
    cat "$work/run.log" >&2
    fail "the project's program fails"
fi
[ "$shown" = $'โปรแกรมคิดเกรด\nตกลง' ] ||
    fail "the program shows \"$shown\", not the grade calculator with Qt's texts in Thai"
# 7500 by 6150 twips in the window's table.
file "$picture" | grep -q 'PNG image data, 500 x 410,' ||
    fail "the window's picture is not the grade calculator's size: $(file "$picture")"
echo "a project of its own builds and runs with $*"
