#!/usr/bin/python3
"""Hears a learner's build of the times-table window through the Orca
screen reader, driven from the keyboard as a blind learner drives it: the
window's lesson opened from the command line, Ctrl+E to edit its code, the
find bar to reach the loop's bound, 24 typed over it and a stray letter
after the loop's brace; F5, Shift+Tab back to the compiler's messages and
Enter on the first, BackSpace on the stray letter, and F5 again.

Four things Orca has to say:
  failed    the build's outcome, "สร้างไม่สำเร็จ" with its count of errors;
  message   the first compiler's message, once the focus reaches the list:
            its line, the Thai explanation and the compiler's own text;
  built     the build's outcome once the code is mended, "สร้างสำเร็จ";
  task      the code exercise ticked, once the check of the build passed it.
The learner's program, another process, is also read from the bus: its
window, named as the sample's, with the sample's controls by their names.

orca_learner.py PROGRAM FORM_TITLES SOURCE [--known-failures NAME,...]
SOURCE is form10.cpp. Run with orca_run.sh."""

import argparse
import os
import shutil
import subprocess
import sys

from atspi_tree import Atspi, application, children, descendants, fail, form_titles, lesson_title, \
    shown_window, wait_for
from orca_speech import Orca, clock

CHECKS = ["failed", "message", "built", "task"]
FAILED = "สร้างไม่สำเร็จ: ข้อผิดพลาด"
BUILT = "สร้างสำเร็จ"
MESSAGES = "ข้อความของคอมไพเลอร์"
# The first error, on the loop's line, of the letter left after its brace.
MESSAGE_PARTS = ["ข้อผิดพลาด บรรทัด %d", "ขาดเครื่องหมาย ; ก่อน const", "expected ‘;’ before ‘const’"]
TICKED = "ทำแบบฝึกหัดแล้ว: ให้ตารางไปถึง x 24"
BOUND = "<= 12"
BACKTAB, RETURN, ESCAPE, END, BACKSPACE, F5 = 0xFE20, 0xFF0D, 0xFF1B, 0xFF57, 0xFF08, 0xFFC2
CONTROL_MASK = 1 << 2
# A build from scratch takes some 10 s on one idle core; on a loaded
# machine several times that.
BUILD_SECONDS = 120


def key(keysym):
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)


def control_key(keysym):
    """keysym with Ctrl held down."""
    Atspi.generate_keyboard_event(CONTROL_MASK, None, Atspi.KeySynthType.LOCKMODIFIERS)
    try:
        key(keysym)
    finally:
        Atspi.generate_keyboard_event(CONTROL_MASK, None, Atspi.KeySynthType.UNLOCKMODIFIERS)


def type_text(text):
    Atspi.generate_keyboard_event(0, text, Atspi.KeySynthType.STRING)


def speech(said):
    return [u.text for u in said if u.kind == "speech"]


def focused(window):
    for node in descendants(window):
        if node.get_state_set().contains(Atspi.StateType.FOCUSED):
            return node
    return None


def named(node, name, role):
    return next((child for child in descendants(node)
                 if child.get_name() == name and child.get_role() == role), None)


class Run:
    def __init__(self, orca, known):
        self.orca = orca
        self.known = known
        self.failures = []

    def after(self, what, act, seconds=None, until=None):
        """What Orca says after act, each with how long after it; with until,
        waits up to seconds for something said to hold it first."""
        start = clock()
        act()
        if until is not None:
            self.orca.wait_for(lambda said: any(until(t) for t in speech(said)), seconds)
        said = self.orca.listen()
        print("%-34s Orca: %s" % (what, ", ".join(
            "%r +%d ms" % (u, (u.seconds() - start) * 1000) for u in said)))
        return speech(said)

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


def loop_line(source):
    """The 1-based number of the line that holds the loop's bound."""
    for number, line in enumerate(source.splitlines(), 1):
        if BOUND in line:
            return number
    fail("no %r in the source" % BOUND)


def learner_program(lesson_pid, title):
    """The window of a program other than the lesson's, titled as the sample."""
    for app in children(Atspi.get_desktop(0)):
        if app.get_process_id() != lesson_pid:
            window = shown_window(app, title)
            if window is not None:
                return app, window
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("form_titles")
    parser.add_argument("source", help="form10.cpp, which the lesson shows")
    parser.add_argument("--known-failures", default="")
    args = parser.parse_args()
    known = {name for name in args.known_failures.split(",") if name}
    if known - set(CHECKS):
        fail("no such checks: %s" % sorted(known - set(CHECKS)))
    missing = [tool for tool in ("g++", "cmake", "ninja") if shutil.which(tool) is None]
    if missing:
        print("the learner's build needs %s" % ", ".join(missing))
        sys.exit(77)
    titles = form_titles(args.form_titles)
    with open(args.source, encoding="utf-8") as source:
        line = loop_line(source.read())

    orca = Orca(os.environ["TMPDIR"])
    process = None
    try:
        process = subprocess.Popen([args.program, "--lesson", "form10"])
        run = Run(orca, known)
        app = wait_for("the program on the bus", lambda: application(process.pid))
        lesson = wait_for("the lesson", lambda: shown_window(app, lesson_title(args.source)))
        sample = wait_for("the sample", lambda: shown_window(app, titles["form10"]))
        if not orca.wait_for(lambda said: speech(said), 20):
            fail("Orca said nothing as the lesson opened")
        print("%-34s Orca: %s" % ("the lesson opens", speech(orca.listen())))

        said = run.after("Ctrl+E", lambda: control_key(ord("e")))
        view = wait_for("the focus in the editable source",
                        lambda: (lambda node: node if node is not None and
                                 node.get_role() == Atspi.Role.TEXT and
                                 node.get_state_set().contains(Atspi.StateType.EDITABLE)
                                 else None)(focused(lesson)), 10)
        run.after("Ctrl+F", lambda: control_key(ord("f")))
        run.after("type %r" % BOUND, lambda: type_text(BOUND))
        run.after("Enter", lambda: key(RETURN))
        run.after("Escape", lambda: key(ESCAPE))
        wait_for("the focus back in the source", lambda: view if focused(lesson) == view else None, 5)
        run.after("type '<= 24'", lambda: type_text("<= 24"))
        run.after("End", lambda: key(END))
        run.after("type 'x'", lambda: type_text("x"))
        text = Atspi.Text.get_text(view, 0, -1)
        if "i <= 24; ++i) {x\n" not in text:
            fail("the loop was not typed as meant: %r" % [l for l in text.splitlines() if "++i" in l])

        said = run.after("F5", lambda: key(F5), BUILD_SECONDS, lambda t: FAILED in t)
        run.check("failed", sum(FAILED in t for t in said) == 1,
                  "F5 gave %s" % said)
        heard = []
        for _ in range(30):
            heard += run.after("Shift+Tab", lambda: key(BACKTAB))
            if any(MESSAGES in t for t in heard[-3:]):
                break
        else:
            fail("Shift+Tab never reached %r" % MESSAGES)
        parts = [MESSAGE_PARTS[0] % line] + MESSAGE_PARTS[1:]
        run.check("message", any(all(part in t for part in parts) for t in heard[-3:]),
                  "the list said %s" % heard[-3:])

        run.after("Enter on the message", lambda: key(RETURN))
        wait_for("the focus on the message's place",
                 lambda: view if focused(lesson) == view else None, 5)
        run.after("BackSpace", lambda: key(BACKSPACE))
        text = Atspi.Text.get_text(view, 0, -1)
        if "i <= 24; ++i) {\n" not in text:
            fail("BackSpace did not take the stray letter: %r"
                 % [l for l in text.splitlines() if "++i" in l])
        said = run.after("F5 again", lambda: key(F5), BUILD_SECONDS, lambda t: BUILT in t)
        if not any(TICKED in t for t in said):
            said += run.after("the check", lambda: None, BUILD_SECONDS, lambda t: TICKED in t)
        run.check("built", sum(BUILT in t for t in said) == 1, "F5 gave %s" % said)
        run.check("task", sum(TICKED in t for t in said) == 1, "F5 gave %s" % said)

        # The learner's program, a process of its own, named as the sample
        # is, with the sample's controls by their names.
        learner, window = wait_for("the learner's program on the bus",
                                   lambda: learner_program(process.pid, titles["form10"]))
        for control in descendants(sample):
            name, role = control.get_name(), control.get_role()
            if name and named(window, name, role) is None:
                fail("the learner's window has no %s %r" % (role.value_nick, name))
    finally:
        if process is not None:
            process.terminate()
            process.wait(10)
        orca.stop()

    if run.failures:
        fail("; ".join(run.failures))


if __name__ == "__main__":
    main()
