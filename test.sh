#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"

# What the tests need beyond the build: the validators of the desktop entry,
# the metainfo and the Debian package, the tools that make the package, and
# an X server with the accessibility bus for reading the running program
# from outside.
test_packages=(
    desktop-file-utils appstream lintian dpkg-dev file
    xvfb xauth dbus dbus-x11 at-spi2-core python3-gi gir1.2-atspi-2.0
)
scripts/setup.sh "${test_packages[@]}"

ctest --test-dir build --output-on-failure --parallel "$(nproc)"
