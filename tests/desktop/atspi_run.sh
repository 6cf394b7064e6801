#!/usr/bin/env bash
# atspi_run.sh SCRIPT ARGS...: runs one of the Python tests that read a
# program over the accessibility bus, on a private X server and D-Bus
# session, with Qt's accessibility bridge on.
set -euo pipefail
# Debian's own python3, which has gi; another on PATH may not.
python=/usr/bin/python3
for tool in xvfb-run dbus-run-session xauth; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed (test.sh installs it)"
        exit 77
    fi
done
if ! [ -x /usr/libexec/at-spi-bus-launcher ] ||
    ! "$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
    echo "at-spi2-core, python3-gi or gir1.2-atspi-2.0 is not installed (test.sh installs them)"
    exit 77
fi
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
