#!/usr/bin/python3
"""Reads the running program's accessibility tree from outside: finds the
menu window and its twelve buttons by name, presses the first through its
accessibility action, and finds the window it opens.

atspi_menu.py PROGRAM FORM_TITLES"""

import subprocess
import sys

from atspi_tree import buttons, fail, form_titles, menu_of, press, shown_window, wait_for

MENU_BUTTONS = [
    "1.  โปรแกรมเข้าสู่ระบบ",
    "2. โปรแกรมแสดงชื่อในป้าย",
    "3. โปรแกรมออฟชั่น",
    "4.  โปรแกรมเช็คบ็อกซ์",
    "5.  โปรแกรมคอมโบ+ลิสต์",
    "6. โปรแกรมแสดงเวลา",
    "7. โปรแกรมแสดง Msgbox",
    "8.  โปรแกรมคำนวณเกรด",
    "9.  โปรแกรมคิดเลข",
    "10.  โปรแกรมสูตรคูณ",
    "11. โปรแกรมคำนวณภาษี",
    "< ออกจากโปรแกรม >",
]


def main():
    program, form_titles_program = sys.argv[1:3]
    titles = form_titles(form_titles_program)
    process = subprocess.Popen([program])
    try:
        app, menu = menu_of(process, titles)
        found = buttons(menu)
        missing = [name for name in MENU_BUTTONS if name not in found]
        if missing or len(found) != len(MENU_BUTTONS):
            fail("menu buttons %s, missing %s" % (sorted(found), missing))
        print("menu %r shows its twelve buttons" % menu.get_name())

        if shown_window(app, titles["form1"]) is not None:
            fail("the window of form1 is shown before its button is pressed")
        press(found[MENU_BUTTONS[0]])
        window = wait_for("the window of form1 (%r)" % titles["form1"],
                          lambda: shown_window(app, titles["form1"]))
        print("pressing %r opened %r" % (MENU_BUTTONS[0], window.get_name()))
    finally:
        process.terminate()
        process.wait(10)


if __name__ == "__main__":
    main()
