#!/usr/bin/python3
"""Reads the running program's accessibility tree from outside: finds the
menu window and every one of its buttons by its caption, each sample's
button described by the hint that tells how to reach its lesson, presses
the first through its accessibility action, and finds the window it opens,
described by the same hint.

atspi_menu.py PROGRAM FORM_TITLES"""

import subprocess
import sys

from atspi_tree import (buttons, fail, form_titles, menu_captions, menu_of, press, shown_window,
                        wait_for)

LESSON_HINT = "F1 หรือคลิกขวา: ดูบทเรียน"


def check_description(node, expected):
    if node.get_description() != expected:
        fail("%r is described as %r, not %r" % (node.get_name(), node.get_description(), expected))


def main():
    program, form_titles_program = sys.argv[1:3]
    titles = form_titles(form_titles_program)
    captions = menu_captions(form_titles_program)
    # A button for each sample, then the one that closes the menu.
    if len(captions) != len(titles):
        fail("the menu has %d buttons for %d samples: %s"
             % (len(captions), len(titles) - 1, captions))
    first = list(titles)[1]
    process = subprocess.Popen([program])
    try:
        app, menu = menu_of(process, titles)
        found = buttons(menu)
        missing = [name for name in captions if name not in found]
        if missing or len(found) != len(captions):
            fail("menu buttons %s, missing %s" % (sorted(found), missing))
        print("menu %r shows its %d buttons" % (menu.get_name(), len(captions)))
        # The last button closes the menu and leads to no lesson.
        for caption in captions[:-1]:
            check_description(found[caption], LESSON_HINT)
        check_description(found[captions[-1]], "")
        print("the samples' buttons are described by %r" % LESSON_HINT)

        if shown_window(app, titles[first]) is not None:
            fail("the window of %s is shown before its button is pressed" % first)
        press(found[captions[0]])
        window = wait_for("the window of %s (%r)" % (first, titles[first]),
                          lambda: shown_window(app, titles[first]))
        print("pressing %r opened %r" % (captions[0], window.get_name()))
        check_description(window, LESSON_HINT)
    finally:
        process.terminate()
        process.wait(10)


if __name__ == "__main__":
    main()
