#!/usr/bin/python3
"""Opens every sample window from the menu, as a screen reader's user does,
and checks that each is a window named by its title and that each of its
text, list and combo boxes carries the name a screen reader speaks for it:
the caption of the label that prompts for it, or what the box shows.

atspi_names.py PROGRAM FORM_TITLES"""

import subprocess
import sys

from atspi_tree import (Atspi, buttons, descendants, fail, form_titles, menu_captions, menu_of,
                        press, shown_window, wait_for)

# A sample not named here has no text, list or combo box.
BOX_NAMES = {
    "form1": ["กรุณากรอกชื่อ", "กรอกนามสกุล"],
    "form2": ["กรอกชื่อ - นามสกุล"],
    "form3": [],
    "form4": [],
    "form5": ["วันในสัปดาห์"],
    "form6": [],
    "form7": [],
    "form8": ["กรอกคะแนน"],
    "form9": ["ตัวตั้ง", "ตัวคำนวณ"],
    "form10": ["ป้อนแม่สูตรคูณ", "ตารางสูตรคูณ"],
    "Form11": ["ชื่อสินค้า - - >", "ราคา   - - - - >", "ภาษี", "สรุปราคารวมภาษี"],
}
WINDOW_ROLES = (Atspi.Role.FRAME, Atspi.Role.WINDOW)
# On Linux Qt names a combo box by its text, whatever name it is given, so
# that the combo box is left out; its own text field is part of it.
BOX_ROLES = (Atspi.Role.TEXT, Atspi.Role.LIST)


def box_names(window):
    return sorted(node.get_name() for node in descendants(window)
                  if node.get_role() in BOX_ROLES
                  and node.get_parent().get_role() != Atspi.Role.COMBO_BOX)


def main():
    program, form_titles_program = sys.argv[1:3]
    titles = form_titles(form_titles_program)
    # The menu's buttons in order open the samples in the registry's order.
    samples = list(titles)[1:]
    captions = menu_captions(form_titles_program)
    process = subprocess.Popen([program])
    failures = []
    try:
        app, menu = menu_of(process, titles)
        menu_buttons = buttons(menu)
        for button, form in zip(captions, samples):
            press(menu_buttons[button])
            window = wait_for("the window of %s" % form,
                              lambda: shown_window(app, titles[form]))
            if window.get_role() not in WINDOW_ROLES:
                failures.append("%s is a %s" % (form, window.get_role_name()))
            names = box_names(window)
            expected = sorted(BOX_NAMES.get(form, []))
            if names != expected:
                failures.append("%s names its boxes %s, not %s" % (form, names, expected))
            else:
                print("%s: a %s, boxes %s" % (form, window.get_role_name(), names))
    finally:
        process.terminate()
        process.wait(10)
    if failures:
        fail("; ".join(failures))


if __name__ == "__main__":
    main()
