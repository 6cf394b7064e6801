#!/usr/bin/env bash
# check-install.sh BUILD SOURCE: installs the build into a fresh prefix and
# checks what lands there: the program, the desktop entry, the AppStream
# metainfo and the icon, each valid by Debian's own validators; and the
# window platform, which a project of its own builds a window with, from
# the prefix and from the build tree.
set -euo pipefail
build=$1
source=$2
id=io.github.thai_samples.ThaiSamples

for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed (scripts/setup.sh installs it)"
        exit 77
    fi
done

prefix=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$prefix" "$work"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
icon=$prefix/share/icons/hicolor/scalable/apps/$id.svg
for file in "$prefix/bin/thai-samples" "$prefix/lib/thai-samples/libthai-lessons.so" \
    "$desktop" "$metainfo" "$icon" \
    "$prefix/share/icons/hicolor/48x48/apps/$id.png"; do
    [ -f "$file" ] || fail "not installed: ${file#"$prefix"/}"
done
[ -x "$prefix/bin/thai-samples" ] || fail "bin/thai-samples is not executable"

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
appstreamcli validate --no-net --strict "$metainfo" || fail "appstreamcli rejects the metainfo"

# What the entries name must be there.
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = thai-samples ] || fail "Exec is not thai-samples"
[ "$(entry Icon)" = "$id" ] || fail "Icon is not $id"
entry 'Name\[th\]' | grep -q . || fail "no Thai Name"
entry 'Comment\[th\]' | grep -q . || fail "no Thai Comment"
entry Categories | grep -q '^Education;' || fail "not in the Education category"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch the desktop entry"

# Every screenshot the metainfo offers is a picture in docs/screenshots.
pictures=$(sed -n 's|.*<image>.*/\([^/]*\.png\)</image>.*|\1|p' "$metainfo")
[ -n "$pictures" ] || fail "the metainfo offers no screenshot"
for picture in $pictures; do
    [ -f "$source/docs/screenshots/$picture" ] || fail "no docs/screenshots/$picture"
done
# The platform's archive and package land where the system's libraries go,
# lib or lib/MULTIARCH as the prefix asks.
archive=$(find "$prefix/lib" -name libthai-samples-platform.a)
[ -n "$archive" ] || fail "the platform's archive is not installed"
package=$(dirname "$archive")/cmake/ThaiSamples
[ -f "$package/ThaiSamplesConfig.cmake" ] || fail "no ThaiSamplesConfig.cmake beside the archive"
"$source/packaging/check-consumer.sh" "$source" "$build" "$work/installed" "$package" \
    "$prefix/include/thai-samples" "-DCMAKE_PREFIX_PATH=$prefix"
"$source/packaging/check-consumer.sh" "$source" "$build" "$work/tree" "$build/ThaiSamples" \
    "$build/ThaiSamples/include" "-DThaiSamples_DIR=$build/ThaiSamples"
echo "installed and valid: $(cd "$prefix" && find . -type f | sort | tr '\n' ' ')"
