#!/usr/bin/python3
"""Reads the running program's accessibility tree from outside, as a screen
reader does: finds the menu window and its twelve buttons by name, presses
the first through its accessibility action, and finds the window it opens.

atspi_menu.py PROGRAM FORM_TITLES (run inside an X server and a D-Bus
session; atspi_menu.sh sets both up)."""

import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# Debian 12's Atspi marks get_action_name deprecated but has no replacement
# yet (atspi_action_get_name arrived later).
warnings.filterwarnings("ignore", category=DeprecationWarning)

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


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, find, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    fail("timed out waiting for " + what)


def children(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child


def descendants(node):
    for child in children(node):
        yield child
        yield from descendants(child)


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def application(pid):
    for app in children(Atspi.get_desktop(0)):
        if app.get_process_id() == pid:
            return app
    return None


def shown_window(app, title):
    for window in children(app):
        if window.get_name() == title and showing(window):
            return window
    return None


def main():
    program, form_titles = sys.argv[1:3]
    titles = dict(
        line.split("\t", 1)
        for line in subprocess.run(
            [form_titles], check=True, capture_output=True, text=True
        ).stdout.splitlines()
    )
    process = subprocess.Popen([program])
    try:
        app = wait_for("the program on the accessibility bus",
                       lambda: application(process.pid))
        menu = wait_for("the menu window",
                        lambda: shown_window(app, titles["Form_menu"]))
        buttons = {
            node.get_name(): node
            for node in descendants(menu)
            if node.get_role() == Atspi.Role.PUSH_BUTTON
        }
        missing = [name for name in MENU_BUTTONS if name not in buttons]
        if missing or len(buttons) != len(MENU_BUTTONS):
            fail("menu buttons %s, missing %s" % (sorted(buttons), missing))
        print("menu %r shows its twelve buttons" % menu.get_name())

        if shown_window(app, titles["form1"]) is not None:
            fail("the window of form1 is shown before its button is pressed")
        first = buttons[MENU_BUTTONS[0]]
        names = [first.get_action_name(i) for i in range(first.get_n_actions())]
        if "Press" not in names:
            fail("the first menu button's actions are %s" % names)
        first.do_action(names.index("Press"))
        window = wait_for("the window of form1 (%r)" % titles["form1"],
                          lambda: shown_window(app, titles["form1"]))
        print("pressing %r opened %r" % (first.get_name(), window.get_name()))
    finally:
        process.terminate()
        process.wait(10)


if __name__ == "__main__":
    main()
