#!/usr/bin/env bash
# check-package.sh BUILD SOURCE: makes the Debian packages with CPack, the
# program's and the platform's to build with, checks their control fields
# and contents and builds a window against the platform's, then runs
# lintian on both.
set -euo pipefail
build=$1
source=$2

for tool in cpack dpkg-deb dpkg-shlibdeps lintian file; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed (test.sh installs it)"
        exit 77
    fi
done

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
deb=$(find "$out" -maxdepth 1 -name 'thai-samples_*.deb')
dev=$(find "$out" -maxdepth 1 -name 'thai-samples-dev_*.deb')
[ -n "$deb" ] || { echo "FAIL: cpack made no package of the program" >&2; exit 1; }
[ -n "$dev" ] || { echo "FAIL: cpack made no package of the platform" >&2; exit 1; }

fail() {
    echo "FAIL: $*" >&2
    dpkg-deb -I "$deb" >&2
    dpkg-deb -I "$dev" >&2
    exit 1
}
field() { dpkg-deb -f "$deb" "$1"; }
# Computed from the binary, not written by hand.
field Depends | grep -q 'libqt6widgets6' || fail "Depends lacks libqt6widgets6"
field Depends | grep -q 'libc6' || fail "Depends lacks libc6"
# The font, and what a lesson builds the learner's code with.
recommends="fonts-thai-tlwg, g++, cmake, ninja-build, qt6-base-dev, thai-samples-dev (= $(field Version))"
[ "$(field Recommends)" = "$recommends" ] || fail "does not recommend $recommends"
[ "$(field Section)" = education ] || fail "section is not education"

contents=$(dpkg-deb -c "$deb")
for path in usr/bin/thai-samples usr/lib/thai-samples/libthai-lessons.so \
    usr/share/applications/io.github.thai_samples.ThaiSamples.desktop \
    usr/share/metainfo/io.github.thai_samples.ThaiSamples.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/io.github.thai_samples.ThaiSamples.svg \
    usr/share/icons/hicolor/48x48/apps/io.github.thai_samples.ThaiSamples.png \
    usr/share/doc/thai-samples/copyright; do
    grep -q " \./$path\$" <<<"$contents" || fail "the package lacks $path"
done
# The program needs nothing to build with.
! grep -q ' \./usr/include/' <<<"$contents" || fail "the program's package holds headers"
# The packaged program loads its packaged lessons, stripped as they are: it
# writes a sample's project through them, which needs no display.
program=$out/program
dpkg-deb -x "$deb" "$program"
"$program/usr/bin/thai-samples" --save-project form8 "$out/saved" >/dev/null ||
    fail "the packaged program cannot save a project through its lessons"
[ -f "$out/saved/form8.cpp" ] || fail "the packaged program's project lacks form8.cpp"

# The platform: headers, the archive with its Qt resource, the CMake
# package, and what Debian asks of every package.
devfield() { dpkg-deb -f "$dev" "$1"; }
[ "$(devfield Section)" = libdevel ] || fail "the platform's section is not libdevel"
devfield Depends | grep -q 'qt6-base-dev' || fail "the platform does not depend on qt6-base-dev"
[ "$(devfield Description | head -1)" != "$(field Description | head -1)" ] ||
    fail "the two packages have one summary"
contents=$(dpkg-deb -c "$dev")
for path in usr/include/thai-samples/form.h usr/include/thai-samples/layout.h \
    usr/share/doc/thai-samples-dev/copyright usr/share/doc/thai-samples-dev/changelog.gz; do
    grep -q " \./$path\$" <<<"$contents" || fail "the platform's package lacks $path"
done
grep -q '/libthai-samples-platform\.a$' <<<"$contents" || fail "the platform's package lacks its archive"
grep -q '/qrc_toolkit_translations\.cpp\.o$' <<<"$contents" ||
    fail "the platform's package lacks Qt's texts in Thai"
root=$out/root
dpkg-deb -x "$dev" "$root"
package=$(dirname "$(find "$root" -name ThaiSamplesConfig.cmake)")
"$source/packaging/check-consumer.sh" "$source" "$build" "$out/consumer" "$package" \
    "$root/usr/include/thai-samples" "-DCMAKE_PREFIX_PATH=$root/usr"

# CI runs as root, which lintian warns against; only errors fail.
if ! report=$(lintian --fail-on error "$deb" "$dev" 2>&1); then
    echo "$report" >&2
    fail "lintian reports errors"
fi
grep -v 'running with root privileges' <<<"$report" || true
echo "packages $(basename "$deb") and $(basename "$dev") pass lintian"
