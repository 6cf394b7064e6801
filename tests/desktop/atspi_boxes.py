#!/usr/bin/python3
"""Reads message boxes from outside as a screen reader is told of them: a
warning box and the error box each appear as an alert named by its title,
with its text as a label and its button reading "ตกลง"; the window carries
on once each is dismissed.

atspi_boxes.py BOX_FIXTURE"""

import subprocess
import sys

from atspi_tree import (Atspi, application, buttons, descendants, fail, press,
                        shown_window, wait_for)

WINDOW = "กล่องแจ้งข้อความ"
CASES = [
    ("เตือน", "คำเตือน", "กรุณากรอกคะแนน"),
    ("ผิดพลาด", "เกิดข้อผิดพลาด", "หารด้วยศูนย์ไม่ได้"),
]


def main():
    process = subprocess.Popen([sys.argv[1]])
    try:
        app = wait_for("the fixture on the accessibility bus",
                       lambda: application(process.pid))
        window = wait_for("its window", lambda: shown_window(app, WINDOW))
        for button, title, text in CASES:
            press(buttons(window)[button])
            alert = wait_for("the alert %r" % title,
                             lambda: shown_window(app, title, Atspi.Role.ALERT))
            labels = [node.get_name() for node in descendants(alert)
                      if node.get_role() == Atspi.Role.LABEL and node.get_name()]
            if labels != [text]:
                fail("alert %r says %s, not %r" % (title, labels, text))
            ok = buttons(alert)
            if list(ok) != ["ตกลง"]:
                fail("alert %r has the buttons %s" % (title, list(ok)))
            press(ok["ตกลง"])
            wait_for("the alert %r to close" % title,
                     lambda: True if shown_window(app, title) is None else None)
            print("%r: alert %r saying %r, dismissed" % (button, title, text))
        if shown_window(app, WINDOW) is None:
            fail("the window closed with the boxes")
    finally:
        process.terminate()
        process.wait(10)


if __name__ == "__main__":
    main()
