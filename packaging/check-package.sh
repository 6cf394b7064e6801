#!/usr/bin/env bash
# check-package.sh BUILD: makes the Debian package with CPack and checks its
# control fields and contents, then runs lintian on it.
set -euo pipefail
build=$1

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
[ -n "$deb" ] || { echo "FAIL: cpack made no package" >&2; exit 1; }

fail() {
    echo "FAIL: $*" >&2
    dpkg-deb -I "$deb" >&2
    exit 1
}
field() { dpkg-deb -f "$deb" "$1"; }
# Computed from the binary, not written by hand.
field Depends | grep -q 'libqt6widgets6' || fail "Depends lacks libqt6widgets6"
field Depends | grep -q 'libc6' || fail "Depends lacks libc6"
[ "$(field Recommends)" = fonts-thai-tlwg ] || fail "does not recommend fonts-thai-tlwg"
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

# CI runs as root, which lintian warns against; only errors fail.
if ! report=$(lintian --fail-on error "$deb" 2>&1); then
    echo "$report" >&2
    fail "lintian reports errors"
fi
grep -v 'running with root privileges' <<<"$report" || true
echo "package $(basename "$deb") passes lintian"
