#!/usr/bin/env bash
# Installs what is missing, builds the program, and starts it. The program's
# target brings the lessons' library it loads; test.sh builds the tests and
# tools as well.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh --target thai-samples

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "thai-samples shows its windows on a desktop, and no desktop session was found." >&2
    echo "Run ./run.sh inside a graphical desktop, or start Xvfb first (Xvfb :1 & DISPLAY=:1 ./run.sh)." >&2
    exit 1
fi
exec build/thai-samples
