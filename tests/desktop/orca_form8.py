#!/usr/bin/python3
"""Hears the grade window through the Orca screen reader, driven from the
keyboard as a blind user drives it: Tab through the menu to its eighth
button and press Space, type a score of 85, Shift+Tab to "คิดเกรด" and
press Space, then Shift+Tab to "เริ่มใหม่" and press Space; then F1 for the
window's lesson, its row, places and trace put on view by their buttons,
Tab to its source and on through its trace to the chosen control's row,
and F1 again for the lesson's words.

Six things Orca has to say:
  hint     how to reach a lesson ("F1 หรือคลิกขวา: ดูบทเรียน."), after each
           sample's button in the menu and after the grade window's title;
  prompt   the score box, when the window opens, by its prompt
           ("กรอกคะแนน text.", not a bare "text.");
  grade    "Grade = A" once, when the grade is computed;
  refocus  the score box again, when "เริ่มใหม่" moves the focus back to it;
  lesson   the lesson by its title when F1 opens it, and its source view,
           by its name, with the line the caret is on;
  lesson-parts  the lesson's lists, the first control chosen in them, the
           trace, the row's fields and statements, and the glossary, each by
           its name;
  twin     the tab "Qt ล้วน", and the twin's source, the window written in Qt
           alone, reached with Tab from it as the sample's is: by its name,
           with the line the caret is on, where the chosen control is made.
Everything else (the keys reach the program, each step does what it should,
Orca hears each button the focus lands on) is checked too, so that a check
above fails only for what Orca says.

orca_form8.py PROGRAM FORM_TITLES SOURCE [--known-failures NAME,...]
A check named in --known-failures is reported and does not fail the test;
one that passes although named does, so that the list is shortened when
the program is mended. Run with orca_run.sh."""

import argparse
import os
import subprocess

from atspi_tree import (Atspi, descendants, fail, form_titles, lesson_title, menu_of, shown_window,
                        wait_for)
from orca_speech import Orca, clock

GRADE_BUTTON = "8.  โปรแกรมคำนวณเกรด"
PROMPT = "กรอกคะแนน"
GRADE = "Grade = A"
HINT = "F1 หรือคลิกขวา: ดูบทเรียน."
CHECKS = ["hint", "prompt", "grade", "refocus", "lesson", "lesson-parts", "twin", "trace", "task"]

SOURCE_VIEW = "ซอร์สโค้ด form8.cpp"
CONTROL_LIST = "ตัวควบคุมในหน้าต่าง"
SECOND_CONTROL = 'Command3  ปุ่ม "ออก"'
PLACE_LIST = "ส่วนของโค้ดที่เกี่ยวกับตัวควบคุม"
ROW_FIELDS = "ช่องของแถว"
STATEMENTS = "คำสั่ง Qt ที่สร้างตัวควบคุมเดียวกัน"
GLOSSARY = "คำศัพท์"
TWIN_TAB = "Qt ล้วน"
TWIN_VIEW = "ซอร์สโค้ด Qt ล้วน gradewindow.cpp"
# The trace's line for the press, and the exercise it does.
TRACED = 'on_Command1_clicked'
TICKED = "ทำแบบฝึกหัดแล้ว: พิมพ์คะแนนที่ได้ Grade = C"
TRACE = "เหตุการณ์"
# The buttons that put the lesson's panels beyond its first view on view.
PANEL_BUTTONS = ["แถวในตาราง", "ส่วนของโค้ด", "เหตุการณ์"]
TAB, BACKTAB, SPACE, F1, DOWN = 0xFF09, 0xFE20, 0x20, 0xFFBE, 0xFF54


def key(keysym):
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)


def type_text(text):
    Atspi.generate_keyboard_event(0, text, Atspi.KeySynthType.STRING)


def focused(window):
    for node in descendants(window):
        if node.get_state_set().contains(Atspi.StateType.FOCUSED):
            return node
    return None


def speech(said):
    return [u.text for u in said if u.kind == "speech"]


class Run:
    def __init__(self, orca, known):
        self.orca = orca
        self.known = known
        self.failures = []

    def press(self, keysym, what):
        return self.after(what, lambda: key(keysym))

    def after(self, what, act):
        """What Orca says after act, each with how long after it."""
        start = clock()
        act()
        said = self.orca.listen()
        print("%-34s Orca: %s" % (what, ", ".join(
            "%r +%d ms" % (u, (u.seconds() - start) * 1000) for u in said)))
        return said

    def check(self, name, passed, message):
        if passed and name in self.known:
            self.failures.append("%s now passes: drop it from --known-failures" % name)
            print("%s: passes (%s), though listed as failing" % (name, message))
        elif passed:
            print("%s: ok (%s)" % (name, message))
        elif name in self.known:
            print("%s: fails, as known (%s)" % (name, message))
        else:
            self.failures.append("%s: %s" % (name, message))
            print("%s: FAILS (%s)" % (name, message))

    def expect_focus(self, window, role, name, said):
        """The focus is where the keys should have put it, and Orca said so."""
        node = wait_for("the focus on %s %r" % (role, name),
                        lambda: self.focused_is(window, role, name), 5)
        if role == Atspi.Role.PUSH_BUTTON and "%s push button." % name not in speech(said):
            fail("Orca did not say the button %r as the focus reached it: %s" % (name, said))
        return node

    @staticmethod
    def focused_is(window, role, name=None):
        node = focused(window)
        if node is not None and node.get_role() == role and \
                (name is None or node.get_name() == name):
            return node
        return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("form_titles")
    parser.add_argument("source", help="form8.cpp, which the lesson shows")
    parser.add_argument("--known-failures", default="")
    args = parser.parse_args()
    known = {name for name in args.known_failures.split(",") if name}
    if known - set(CHECKS):
        fail("no such checks: %s" % sorted(known - set(CHECKS)))
    titles = form_titles(args.form_titles)

    orca = Orca(os.environ["TMPDIR"])
    process = None
    try:
        process = subprocess.Popen([args.program])
        run = Run(orca, known)
        app, menu = menu_of(process, titles)
        # The menu opens with its first button focused, and Orca says so.
        if not orca.wait_for(
                lambda said: any(t.endswith(" push button.") for t in speech(said)), 20):
            fail("Orca said nothing of the menu's focused button: %s" % orca.take())
        said = orca.listen()
        print("%-34s Orca: %s" % ("the menu opens", said))
        # What Orca said as the focus reached each of the menu's buttons.
        buttons_said = [speech(said)]

        for _ in range(12):
            if Run.focused_is(menu, Atspi.Role.PUSH_BUTTON, GRADE_BUTTON):
                break
            said = run.press(TAB, "Tab")
            node = focused(menu)
            if node is None or "%s push button." % node.get_name() not in speech(said):
                fail("Orca did not follow Tab through the menu: %s" % said)
            buttons_said.append(speech(said))
        else:
            fail("Tab never reached %r" % GRADE_BUTTON)

        said = run.press(SPACE, "Space on %r" % GRADE_BUTTON)
        form8 = wait_for("the grade window", lambda: shown_window(app, titles["form8"]))
        box = wait_for("the focus in the score box",
                       lambda: Run.focused_is(form8, Atspi.Role.TEXT), 5)
        # Orca says a filler window by its title alone, a frame with its role.
        title = [t for t in speech(said) if t in (titles["form8"] + ".",
                                                   titles["form8"] + " frame.")]
        if not title:
            fail("Orca did not say the grade window's title %r: %s" % (titles["form8"], said))
        spoken = speech(said)
        run.check("hint", spoken[spoken.index(title[0]) + 1:][:1] == [HINT] and
                  all(spoken_there[-1:] == [HINT] for spoken_there in buttons_said),
                  "the menu's buttons with %s, the window with %s" % (buttons_said, spoken))
        run.check("prompt", [t for t in spoken if t != HINT] == [title[0], "%s text." % PROMPT],
                  "the window opened with %s" % spoken)

        run.after("type 85", lambda: type_text("85"))
        wait_for("85 in the score box",
                 lambda: True if Atspi.Text.get_text(box, 0, -1) == "85" else None, 5)

        said = run.press(BACKTAB, "Shift+Tab")
        run.expect_focus(form8, Atspi.Role.PUSH_BUTTON, "คิดเกรด", said)
        said = run.press(SPACE, "Space on 'คิดเกรด'")
        wait_for("the grade in the window",
                 lambda: True if any(node.get_name() == GRADE
                                     for node in descendants(form8)) else None, 5)
        run.check("grade", len(speech(said)) == 1 and GRADE in speech(said)[0],
                  "Orca said %s" % speech(said))

        said = run.press(BACKTAB, "Shift+Tab")
        run.expect_focus(form8, Atspi.Role.PUSH_BUTTON, "ออก", said)
        said = run.press(BACKTAB, "Shift+Tab")
        run.expect_focus(form8, Atspi.Role.PUSH_BUTTON, "เริ่มใหม่", said)
        said = run.press(SPACE, "Space on 'เริ่มใหม่'")
        wait_for("the focus back in the score box",
                 lambda: Run.focused_is(form8, Atspi.Role.TEXT), 5)
        if Atspi.Text.get_text(box, 0, -1) != "":
            fail("the score box still holds %r" % Atspi.Text.get_text(box, 0, -1))
        spoken = speech(said)
        run.check("refocus", len(spoken) == 1 and spoken[0].split()[-1] == "text.",
                  "after the focus moved back, Orca said %s" % spoken)

        said = run.press(F1, "F1")
        title = lesson_title(args.source)
        lesson = wait_for("the lesson", lambda: shown_window(app, title))
        opened = speech(said)
        for name in PANEL_BUTTONS:
            button = wait_for("the button %r" % name, lambda: next(
                (node for node in descendants(lesson)
                 if node.get_name() == name and node.get_role() in
                 (Atspi.Role.CHECK_BOX, Atspi.Role.TOGGLE_BUTTON, Atspi.Role.PUSH_BUTTON)),
                None))
            run.after("show %r" % name, lambda: Atspi.Action.do_action(button, 0))
        places = []
        # Heard, rather than looked up: a list the focus has left keeps the
        # focused state on its current entry in what the bus shows.
        for _ in range(8):
            said = run.press(TAB, "Tab")
            places += speech(said)
            if any(SOURCE_VIEW in heard for heard in speech(said)):
                break
        else:
            fail("Tab never reached %r" % SOURCE_VIEW)
        with open(args.source, encoding="utf-8") as source:
            first_line = source.readline()
        heard = speech(said)
        run.check("lesson", title + " frame." in opened
                  and "%s read only text." % SOURCE_VIEW in heard
                  and first_line.strip() + "." in heard,
                  "F1 gave %s, and Tab to the source %s" % (opened, heard))

        # On from the source, through the trace under it, to the chosen
        # control's row and the statements that build it; then F1 again,
        # for the lesson's words.
        row = []
        for _ in range(9):
            row += speech(run.press(TAB, "Tab"))
            if any(STATEMENTS in said for said in row):
                break
        else:
            fail("Tab never reached %r" % STATEMENTS)
        words = speech(run.press(F1, "F1 in the lesson"))
        # Round again to the list of controls, past the explanation, the
        # exercises, the panels' buttons and the pick, and down it to the next
        # one.
        for _ in range(16):
            if any(CONTROL_LIST in said for said in speech(run.press(TAB, "Tab"))):
                break
        chosen = speech(run.press(DOWN, "Down in the list of controls"))
        said_all = " ".join(opened + places + row + words + chosen)
        run.check("lesson-parts",
                  all(name in said_all for name in
                      (CONTROL_LIST, PLACE_LIST, TRACE, ROW_FIELDS, STATEMENTS, GLOSSARY,
                       SECOND_CONTROL)),
                  "the lists, the trace, the row, the glossary and a control chosen: %s"
                  % (opened + places + row + words + chosen))

        # The tab of the window written in Qt alone, chosen as a click would,
        # then Tab from its tab bar to its source, which puts its caret where
        # the chosen control is made.
        tab = next(node for node in descendants(lesson)
                   if node.get_role() == Atspi.Role.PAGE_TAB and node.get_name() == TWIN_TAB)
        opened_twin = speech(run.after("choose the tab %r" % TWIN_TAB,
                                       lambda: Atspi.Action.do_action(tab, 0)))
        # From the list of controls: past the save, the places, the files' tab
        # bar, the editing and building buttons and the twin's own tab bar.
        twin_heard = []
        for _ in range(10):
            twin_heard += speech(run.press(TAB, "Tab"))
            if any(TWIN_VIEW in heard for heard in twin_heard):
                break
        run.check("twin", any(TWIN_TAB in heard for heard in opened_twin + twin_heard)
                  and "%s read only text." % TWIN_VIEW in twin_heard
                  and any("Command3 = new" in heard for heard in twin_heard),
                  "choosing the tab gave %s, and Tab to its source %s" % (opened_twin, twin_heard))

        # With the lesson in front, the grade window is used from the bus,
        # as a learner beside it would click: 65 in the box, then the button.
        Atspi.EditableText.set_text_contents(box, "65")
        grade_button = next(node for node in descendants(form8)
                            if node.get_role() == Atspi.Role.PUSH_BUTTON
                            and node.get_name() == "คิดเกรด")
        said = speech(run.after("press 'คิดเกรด' beside the lesson",
                                lambda: Atspi.Action.do_action(grade_button, 0)))
        run.check("trace", any(TRACED in heard for heard in said),
                  "Orca said %s" % said)
        run.check("task", any(TICKED in heard for heard in said), "Orca said %s" % said)
    finally:
        if process is not None:
            process.terminate()
            process.wait(10)
        orca.stop()

    if run.failures:
        fail("; ".join(run.failures))


if __name__ == "__main__":
    main()
