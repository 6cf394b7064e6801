#!/usr/bin/python3
"""Runs the Orca screen reader beside a program and hears what it says.

Orca is started from its Python module, not /usr/bin/orca: that refuses to
start while any other process named orca runs as the same user, and its
--replace kills them by name. Its speech goes to a silent speech server
(silent_speech.py), and every utterance is read back from its debug log,
where Orca writes it as "SPEECH OUTPUT: '...'" before speaking it.

Run as a script, this is the launcher of Orca itself:
    orca_speech.py --launch DEBUG_LOG PREFERENCES_DIR
orca_run.sh provides the X server, the session bus and a private HOME."""

import datetime
import os
import re
import subprocess
import sys
import time

import silent_speech

# Orca stamps each entry with the time; an entry's further lines are
# indented by 18 spaces.
ENTRY = re.compile(r"^(\d\d:\d\d:\d\d\.\d{6}) - (.*)$")
# Key echo is written "'NAME LOCKS' VOICE", everything else "'TEXT'VOICE".
SPEECH = re.compile(r"^SPEECH OUTPUT: '(.*)'( voice=\S+)?(\{.*\})?$", re.S)
KEY_ECHO = re.compile(r"^SPEECH OUTPUT: '(.*)' (\{.*\})$", re.S)

# How long Orca takes: it answers a key or a focus change within about 50 ms
# on an idle machine. Three seconds with nothing but the echo of the key is
# taken as "says nothing", and a second of quiet after speech as "done".
QUIET = 1.0
NOTHING = 3.0


def clock():
    """The time of day in seconds, as Orca stamps its log."""
    now = datetime.datetime.now()
    return now.hour * 3600 + now.minute * 60 + now.second + now.microsecond / 1e6


class Utterance:
    """One thing Orca said: kind "speech", or "key" for the echo of a key
    pressed, or "stop" where Orca cut short whatever it was saying."""

    def __init__(self, stamp, kind, text=""):
        self.stamp = stamp
        self.kind = kind
        self.text = text

    def seconds(self):
        """The time of day it was said, in seconds."""
        hours, minutes, seconds = self.stamp.split(":")
        return int(hours) * 3600 + int(minutes) * 60 + float(seconds)

    def __repr__(self):
        if self.kind == "stop":
            return "(stop)"
        return ("key %r" if self.kind == "key" else "%r") % self.text


def classify(stamp, text):
    """The utterance an entry of Orca's debug log records, if any."""
    echo = KEY_ECHO.match(text)
    if echo:
        return Utterance(stamp, "key", echo.group(1).strip())
    said = SPEECH.match(text)
    if said:
        return Utterance(stamp, "speech", said.group(1))
    if text == silent_speech.STOP_LOG_LINE:
        return Utterance(stamp, "stop")
    return None


class SpeechLog:
    """Orca's debug log, read as it grows: every utterance in it, in order."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.partial = b""
        self.said = []
        # The entry being read, whose further lines may be still to come.
        self.entry = None

    def read(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(self.offset)
                data = log.read()
        except FileNotFoundError:
            return self.said
        self.offset += len(data)
        lines = (self.partial + data).split(b"\n")
        self.partial = lines.pop()
        for line in lines:
            self.add(line.decode("utf-8", errors="replace"))
        return self.said

    def add(self, line):
        match = ENTRY.match(line)
        if match:
            self.entry = [match.group(1), match.group(2), None]
        elif self.entry and line.startswith(" " * 18):
            self.entry[1] += "\n" + line[18:]
        else:
            return
        stamp, text, known = self.entry
        utterance = classify(stamp, text)
        if known is not None:
            self.said.remove(known)
        if utterance is not None:
            self.said.append(utterance)
        self.entry[2] = utterance


class Orca:
    """Orca running in its own process, with speech read from its log."""

    def __init__(self, workdir):
        self.log_path = os.path.join(workdir, "orca-debug.log")
        self.prefs = os.path.join(workdir, "orca-prefs")
        self.log = SpeechLog(self.log_path)
        self.process = subprocess.Popen(
            [sys.executable, os.path.abspath(__file__), "--launch",
             self.log_path, self.prefs],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.heard = 0
        # Orca's first words mean it listens to the accessibility bus.
        try:
            started = self.wait_for(
                lambda said: any(u.text == "Screen reader on." for u in said), 20)
        except RuntimeError:
            started = False
        if not started:
            self.stop()
            raise RuntimeError("Orca did not start")
        self.take()

    def all(self):
        return self.log.read()

    def take(self):
        """What Orca said since the last take."""
        said = self.all()
        new, self.heard = said[self.heard:], len(said)
        return list(new)

    def wait_for(self, enough, seconds):
        """Waits until enough(what was said since the last take) holds."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise RuntimeError("Orca exited with %s" % self.process.returncode)
            if enough(self.all()[self.heard:]):
                return True
            time.sleep(0.05)
        return False

    def listen(self, seconds=NOTHING, quiet=QUIET):
        """What Orca says from now on: waits up to seconds for it to say
        more than the echo of a key, then until it has been quiet for quiet
        seconds."""
        self.wait_for(lambda said: any(u.kind == "speech" for u in said), seconds)
        count = len(self.all())
        while True:
            time.sleep(quiet)
            now = len(self.all())
            if now == count:
                break
            count = now
        return self.take()

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def launch(log_path, prefs):
    from orca import debug
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    # Line-buffered, so that each utterance can be read as soon as it is said.
    debug.debugFile = open(log_path, "w", encoding="utf-8", buffering=1)
    from orca import orca
    manager = orca.getSettingsManager()
    manager.activate(prefs, {
        "speechServerFactory": "silent_speech",
        "speechFactoryModules": ["silent_speech"],
        "enableSound": False,
    })
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "--launch":
        sys.exit(launch(sys.argv[2], sys.argv[3]))
    print(__doc__, file=sys.stderr)
    sys.exit(2)
