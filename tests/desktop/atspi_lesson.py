#!/usr/bin/python3
"""Opens the grade window's lesson with F1, as a keyboard user does, and
reads it over the accessibility bus as a screen reader does: the lesson is
a window named by its title, its source view is a text box whose text is
the window's file as it is in the repository, and its list of controls
names each control with its kind.

atspi_lesson.py PROGRAM FORM_TITLES SOURCE_FILE"""

import subprocess
import sys

from atspi_tree import (Atspi, buttons, descendants, fail, form_titles, lesson_title, menu_of, press,
                        shown_window, wait_for)

FORM = "form8"
MENU_BUTTON = "8.  โปรแกรมคำนวณเกรด"
SOURCE_VIEW = "ซอร์สโค้ด form8.cpp"
CONTROL_LIST = "ตัวควบคุมในหน้าต่าง"
CONTROL = "Text1  กล่องข้อความ"
F1 = 0xFFBE
WINDOW_ROLES = (Atspi.Role.FRAME, Atspi.Role.WINDOW)


def named(window, role, name):
    for node in descendants(window):
        if node.get_role() == role and node.get_name() == name:
            return node
    return None


def has_focus(window):
    return any(node.get_state_set().contains(Atspi.StateType.FOCUSED)
               for node in descendants(window)) or None


def main():
    program, form_titles_program, source_file = sys.argv[1:4]
    titles = form_titles(form_titles_program)
    with open(source_file, encoding="utf-8") as file:
        source = file.read()
    process = subprocess.Popen([program])
    try:
        app, menu = menu_of(process, titles)
        press(buttons(menu)[MENU_BUTTON])
        sample = wait_for("the grade window", lambda: shown_window(app, titles[FORM]))
        # F1 goes where the keyboard focus is: the program gives it to the
        # window it opens.
        wait_for("the focus in the grade window", lambda: has_focus(sample))
        Atspi.generate_keyboard_event(F1, None, Atspi.KeySynthType.SYM)
        title = lesson_title(source_file)
        lesson = wait_for("the lesson " + title, lambda: shown_window(app, title))

        failures = []
        if lesson.get_role() not in WINDOW_ROLES:
            failures.append("the lesson is a %s" % lesson.get_role_name())
        view = named(lesson, Atspi.Role.TEXT, SOURCE_VIEW)
        if view is None:
            failures.append("no text box named %r" % SOURCE_VIEW)
        else:
            text = view.get_text(0, -1)
            if text != source:
                failures.append("%r reads %d characters, not the %d of %s"
                                % (SOURCE_VIEW, len(text), len(source), source_file))
        controls = named(lesson, Atspi.Role.LIST, CONTROL_LIST)
        entries = [] if controls is None else [child.get_name() for child in descendants(controls)]
        if CONTROL not in entries:
            failures.append("the list %r holds %s, not %r" % (CONTROL_LIST, entries, CONTROL))
        if failures:
            fail("; ".join(failures))
        print("%s: a %s; %s reads the file whole; %s lists %s"
              % (title, lesson.get_role_name(), SOURCE_VIEW, CONTROL_LIST, CONTROL))
    finally:
        process.terminate()
        process.wait(10)


if __name__ == "__main__":
    main()
