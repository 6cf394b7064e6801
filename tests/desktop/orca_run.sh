#!/usr/bin/env bash
# orca_run.sh SCRIPT ARGS...: runs one of the Python tests that hear a
# program through the Orca screen reader, on a private X server, D-Bus
# session and accessibility bus, with a private HOME so that neither Orca's
# settings nor its other instances are the user's.
set -euo pipefail
source "$(dirname "$0")/bus_tools.sh"
if ! "$python" -c 'import orca.orca_platform, pyatspi' 2>/dev/null; then
    echo "the Orca screen reader is not installed (test.sh installs it)"
    exit 77
fi
script=$1
shift
TMPDIR=$(mktemp -d)
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT
mkdir -p "$TMPDIR/home" "$TMPDIR/runtime"
chmod 700 "$TMPDIR/runtime"
# Set before the session bus starts, so that the services it starts (the
# accessibility bus among them) keep their settings in memory too.
export HOME=$TMPDIR/home XDG_RUNTIME_DIR=$TMPDIR/runtime GSETTINGS_BACKEND=memory
# Orca says role names in the language of the environment; the checks are
# written in English ones.
export LANG=C.UTF-8 LANGUAGE=
# -noreset: by default the server resets whenever its last client leaves,
# and a program connecting just then is refused.
status=0
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" \
    dbus-run-session -- \
    env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$python" "$(dirname "$0")/$script" "$@" || status=$?
# On a failure, the end of what Orca logged says what it made of the events.
if ((status != 0 && status != 77)) && [ -f "$TMPDIR/orca-debug.log" ]; then
    echo "--- the end of Orca's debug log, its events and decisions ---"
    grep -E '^[0-9:.]+ - (EVENT MANAGER|DEFAULT|ORCA|SPEECH|QT):' "$TMPDIR/orca-debug.log" |
        grep -v -e 'Getting script' -e 'Script is' -e 'Change active script' | tail -n 40
fi
exit "$status"
