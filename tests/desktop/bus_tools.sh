# Sourced by the scripts that read or hear the running program from
# outside: sets python to Debian's own python3, which has gi (another on
# PATH may not), and skips the test (exit 77) where the X server, the
# session bus or the accessibility bus is missing.
python=/usr/bin/python3
# The scripts run from the source tree; no compiled modules are left in it.
export PYTHONDONTWRITEBYTECODE=1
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
