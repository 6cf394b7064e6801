#!/usr/bin/env bash
# snapshot_scale.sh SNAPSHOT: the snapshot tool at --scale 2 writes each
# window with exactly twice the width and height it has at scale 1.
set -euo pipefail
snapshot=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Width and height from a PNG file's header.
size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4, $7 * 256 + $8 }'; }

"$snapshot" "$out/1" Form_menu 2>/dev/null
"$snapshot" --scale 2 "$out/2" Form_menu 2>/dev/null
read -r width height < <(size "$out/1/Form_menu.png")
read -r width2 height2 < <(size "$out/2/Form_menu.png")
echo "scale 1: ${width}x${height}, scale 2: ${width2}x${height2}"
[ "$width2" -eq $((2 * width)) ] && [ "$height2" -eq $((2 * height)) ]
