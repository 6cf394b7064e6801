#!/bin/bash
# checked_answers.sh PROGRAM ANSWERS: PROGRAM --check over the right answer,
# the near miss and the answer that does not build of four code exercises
# (ANSWERS/FORM-right.cpp, -near.cpp, -broken.cpp), each with the status and
# a line it must print. Needs no display: the check runs its program
# offscreen whatever the environment says.
set -uo pipefail
program=$1
answers=$2

failed=0
# expect FORM KIND STATUS LINE
expect() {
    local output status
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        "$program" --check "$1" "$answers/$1-$2.cpp" 2>&1)
    status=$?
    if [ "$status" != "$3" ] || ! grep -qxF -- "$4" <<<"$output"; then
        echo "FAIL: --check $1 $1-$2.cpp gave status $status, wanted $3 and the line" >&2
        echo "  $4" >&2
        echo "$output" | sed 's/^/  | /' >&2
        failed=1
    fi
}

expect form10 right 0 "ผ่าน: ให้ตารางไปถึง x 24"
expect form10 near 1 "ไม่ผ่าน: ให้ตารางไปถึง x 24: Text2 มี 23 บรรทัด ไม่ใช่ 24"
expect form10 broken 3 "    ข้อความของคอมไพเลอร์: expected ‘)’ before ‘{’ token"
expect form1 right 0 "ผ่าน 1 จาก 1 ข้อ"
expect form1 near 1 "ไม่ผ่าน: ทักทายด้วย สวัสดี คุณ แทน ยินดีต้อนรับ คุณ: เรียก ShowMessageBox ด้วย \"สวัสดี คุณ สมชาย  ใจดี\" ซึ่งไม่ได้ขึ้นต้นด้วย \"สวัสดี คุณสมชาย\""
expect form1 broken 3 "    ข้อความของคอมไพเลอร์: ‘class QLineEdit’ has no member named ‘txt’; did you mean ‘text’?"
expect Form11 right 0 "ผ่าน: ปัดภาษีเป็นสตางค์ ให้ภาษีแสดงทศนิยมสองตำแหน่งเสมอ"
expect Form11 near 1 "ไม่ผ่าน: ปัดภาษีเป็นสตางค์ ให้ภาษีแสดงทศนิยมสองตำแหน่งเสมอ: Text3 text เป็น \"1.4\" ไม่ใช่ \"1.40\""
expect Form11 broken 3 "    ข้อความของคอมไพเลอร์: expected ‘;’ before ‘const’"
expect form3 right 0 "ผ่าน 1 จาก 1 ข้อ"
expect form3 near 1 "ไม่ผ่าน: เชื่อม Check1 เอง ให้การคลิกกล่องกาเครื่องหมาย \"ตัวหนา\" ทำให้ป้ายเป็นตัวหนา ด้วยตัวจัดการเหตุการณ์ที่เชื่อมสัญญาณกับ connectHandler ในโค้ดที่แก้: ไม่มีตัวจัดการเหตุการณ์ใดเปลี่ยน Label1 font.bold"
expect form3 broken 3 "    ข้อความของคอมไพเลอร์: ‘Check1’ was not declared in this scope"
exit $failed
