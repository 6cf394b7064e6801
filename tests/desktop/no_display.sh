#!/usr/bin/env bash
# Started where there is no display, the program says in one sentence, in
# English and Thai, that it needs a desktop session, and exits with 1.
set -uo pipefail
program=$1

expected="thai-samples needs a desktop session to show its windows: start it from a graphical desktop, or under Xvfb (xvfb-run thai-samples).
thai-samples ต้องใช้เดสก์ท็อปในการแสดงหน้าต่าง: เปิดจากเดสก์ท็อป หรือเปิดภายใต้ Xvfb (xvfb-run thai-samples)"

# A display number with no X server behind it.
display=199
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done

failed=0
check() {
    local what=$1 output status
    shift
    output=$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$@" "$program" 2>&1)
    status=$?
    if [ "$status" -ne 1 ] || [ "$output" != "$expected" ]; then
        echo "$what: exit status $status, printed:"
        echo "$output"
        failed=1
    fi
}
check "without DISPLAY" -u DISPLAY
check "with DISPLAY=:$display" DISPLAY=":$display"
exit $failed
