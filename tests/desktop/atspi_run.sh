#!/usr/bin/env bash
# atspi_run.sh SCRIPT ARGS...: runs one of the Python tests that read a
# program over the accessibility bus, on a private X server and D-Bus
# session, with Qt's accessibility bridge on.
set -euo pipefail
source "$(dirname "$0")/bus_tools.sh"
script=$1
shift
TMPDIR=$(mktemp -d)
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT
# -noreset: by default the server resets whenever its last client leaves,
# and a program connecting just then is refused.
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" \
    dbus-run-session -- \
    env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=C.UTF-8 \
    "$python" "$(dirname "$0")/$script" "$@"
