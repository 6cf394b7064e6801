"""What the accessibility bus shows of a running program, as a screen reader
reads it: helpers for the tests that drive the program from outside."""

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
    """The program of that process, once it has put a window on the bus."""
    for app in children(Atspi.get_desktop(0)):
        if app.get_process_id() == pid and app.get_child_count() > 0:
            return app
    return None


def shown_window(app, title, role=None):
    for window in children(app):
        if window.get_name() == title and showing(window):
            if role is None or window.get_role() == role:
                return window
    return None


def buttons(node):
    return {
        child.get_name(): child
        for child in descendants(node)
        if child.get_role() == Atspi.Role.PUSH_BUTTON
    }


def press(button):
    """Presses a button through its Press action, as a screen reader does."""
    names = [button.get_action_name(i) for i in range(button.get_n_actions())]
    if "Press" not in names:
        fail("%r offers the actions %s, not Press" % (button.get_name(), names))
    button.do_action(names.index("Press"))


def form_titles(form_titles_program):
    """Each form's window title, by form name, as form-titles prints them:
    the menu first, then the samples in the order of the menu's buttons."""
    return dict(
        line.split("\t", 1)
        for line in subprocess.run(
            [form_titles_program], check=True, capture_output=True, text=True
        ).stdout.splitlines()
    )


def lesson_title(source_file):
    """The title of a sample's lesson window: "บทเรียน: " and the first line
    of the comment that opens the sample's .cpp."""
    with open(source_file, encoding="utf-8") as source:
        return "บทเรียน: " + source.readline().lstrip("/").strip()


def menu_captions(form_titles_program):
    """The captions of the menu's buttons, Command1 first, as the menu built
    in form-titles shows them."""
    return subprocess.run(
        [form_titles_program, "--menu-buttons"], check=True, capture_output=True, text=True
    ).stdout.splitlines()


def menu_of(process, titles):
    """The running program and its menu window, once both are on the bus."""
    app = wait_for("the program on the accessibility bus", lambda: application(process.pid))
    menu = wait_for("the menu window", lambda: shown_window(app, titles["Form_menu"]))
    return app, menu
