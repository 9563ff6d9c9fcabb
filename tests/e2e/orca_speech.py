#!/usr/bin/python3
"""What Debian's Orca screen reader speaks of the real program.

Starts a private X server with a window manager, a private session bus with
the AT-SPI bus, speech-dispatcher with its espeak-ng module writing to a
null sound device, and Orca with a settings folder of its own and a debug
file, which holds a "SPEECH OUTPUT: '...'" line for everything Orca says.
Then it starts the wizard, drives it with keys alone and waits, with
generous deadlines, for Orca to say what a blind user needs to hear: the
window and its welcome text at start, each page's title once on a page
change, the schedule row's labels, the pickers empty and filled, and the
message box's alert; then, in a German run, the German title of a page.

Fails, never passes, when Orca or speech-dispatcher is missing.

Usage: orca_speech.py PATH-TO-VantorelWizard
"""

import fcntl
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# The walk's helpers, without writing compiled copies into the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_walk import Failure, Session, program_folder, run_check  # noqa: E402

ORCA = "/usr/bin/orca"
WRAPPER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_linebuffered.py")
# Orca and the wizard share two busy cores with other work: a thing that
# takes a second on a quiet machine may take many here.
DEADLINE = 90.0
# The spoken text, then the voice: "SPEECH OUTPUT: 'tab ' {'established': False}".
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(?:voice=\S+ ?)?\{'")
DATE_MESSAGE = "Selected date is Invalid."
# What Orca says of the keys themselves.
KEY_ECHOES = {"left shift", "shift", "tab", "left alt", "alt", "space", "return"}
# One Orca per user: a second refuses to start, and --replace would kill
# the first.  Runs of this test wait for each other.
LOCK = "/tmp/vantorel-orca-speech.lock"


class Speech:
    """The lines that Orca has spoken, read from its debug file as it writes them."""

    def __init__(self, path):
        self.path = path
        self.lines = []
        self.offset = 0
        self.seen = 0  # lines before this one are answered already

    def read(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                log.seek(self.offset)
                text = log.read()
        except FileNotFoundError:
            return
        # Only whole lines; the rest comes with the next read.
        end = text.rfind("\n") + 1
        self.offset += len(text[:end].encode("utf-8", errors="replace"))
        for line in text[:end].splitlines():
            match = SPOKEN.search(line)
            if match:
                self.lines.append(match.group(1))

    def mark(self):
        self.read()
        self.seen = len(self.lines)

    def since_mark(self):
        self.read()
        return self.lines[self.seen:]

    def settle(self, quiet=3.0):
        """Waits until Orca has said something and then nothing for `quiet` seconds.

        Returns the last line since the mark that is not the echo of a key.
        """
        deadline = time.monotonic() + DEADLINE
        count, since = len(self.lines), time.monotonic()
        while time.monotonic() < deadline:
            self.read()
            if len(self.lines) != count:
                count, since = len(self.lines), time.monotonic()
            spoken = [line for line in self.lines[self.seen:] if line.strip() not in KEY_ECHOES]
            if spoken and time.monotonic() - since > quiet:
                self.seen = len(self.lines)
                return spoken[-1]
            time.sleep(0.1)
        raise Failure("Orca did not fall quiet; it said %r" % self.lines[self.seen:])

    def expect(self, what, *parts):
        """Waits until the lines spoken since the mark hold every part, in order; returns them.

        Orca speaks one thing in pieces at its pauses ("Run Scan on combo
        box.", "Monday."), so the parts may be in lines that follow each other.
        """
        deadline = time.monotonic() + DEADLINE
        while True:
            self.read()
            for i in range(self.seen, len(self.lines)):
                if contains_in_order(" ".join(self.lines[self.seen:i + 1]), parts):
                    heard = self.lines[self.seen:i + 1]
                    self.seen = i + 1
                    return heard
            if time.monotonic() > deadline:
                raise Failure("Orca did not say %s %r; it said %r" % (what, parts, self.lines[self.seen:]))
            time.sleep(0.1)


def contains_in_order(line, parts):
    at = 0
    for part in parts:
        found = line.find(part, at)
        if found < 0:
            return False
        at = found + len(part)
    return True


def orca_pids():
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True)
    return [int(pid) for pid in found.stdout.split()]


def speak(executable):
    for needed in (ORCA, "/usr/bin/speech-dispatcher", "/usr/lib/speech-dispatcher-modules/sd_espeak-ng"):
        if not os.path.exists(needed):
            raise Failure(needed + " is missing: install orca and speech-dispatcher-espeak-ng")

    lock = open(LOCK, "a")
    fcntl.flock(lock, fcntl.LOCK_EX)
    deadline = time.monotonic() + DEADLINE
    while orca_pids():
        if time.monotonic() > deadline:
            raise Failure("another Orca of this user runs (%r) and a second one would not start" % orca_pids())
        time.sleep(1)

    session = Session()
    base = tempfile.mkdtemp(prefix="vantorel-orca-")
    orca = None
    try:
        session.start_x()
        session.start_buses()

        home = os.path.join(base, "home")
        os.makedirs(home)
        with open(os.path.join(home, ".asoundrc"), "w") as sound:
            sound.write("pcm.!default { type null }\n")
        runtime = os.path.join(base, "runtime")
        os.makedirs(runtime, mode=0o700)
        env = dict(session.env, HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   LC_ALL="en_US.UTF-8")

        # Debian's speech-dispatcher plays through PulseAudio, which is not
        # here, and then answers no request; ALSA's null device takes the
        # sound of its espeak-ng module instead.
        speechd_config = os.path.join(base, "speech-dispatcher")
        shutil.copytree("/etc/speech-dispatcher", speechd_config)
        with open(os.path.join(speechd_config, "speechd.conf"), "a") as conf:
            conf.write('\nAudioOutputMethod "alsa"\nDefaultModule espeak-ng\n')
        session.start(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", speechd_config],
                      env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        log = os.path.join(base, "orca-debug.txt")
        prefs = os.path.join(base, "orca-settings")
        os.makedirs(prefs)
        orca_output = open(os.path.join(base, "orca-output.txt"), "w")
        orca = session.start(["/usr/bin/python3", WRAPPER, "--debug-file=" + log, "-u", prefs], env=env,
                             stdout=orca_output, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + DEADLINE
        while not (os.path.exists(log) and "Startup complete" in open(log, errors="replace").read()):
            if orca.poll() is not None or time.monotonic() > deadline:
                raise Failure("Orca did not start: " + open(orca_output.name, errors="replace").read()[-2000:])
            time.sleep(0.2)
        speech = Speech(log)
        speech.mark()

        folder = program_folder(base, executable)
        config = os.path.join(base, "config")
        os.makedirs(config)
        wizard = session.start([os.path.join(folder, "VantorelWizard")],
                               env=dict(env, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_CONFIG_HOME=config),
                               cwd=base)

        def key(*names):
            for name in names:
                subprocess.run(["xdotool", "key", "--clearmodifiers", name], env=session.env, check=True)

        # At start: the window's name and the welcome text.
        speech.expect("the window at start", "Vantorel Wizard")
        speech.expect("the welcome text at start", "Welcome to the Vantorel Wizard.")

        # Back does nothing on the welcome page and is read so.  The first
        # focus is on the strip, then the banner, then Back.
        speech.mark()
        key("Tab", "Tab")
        speech.expect("Back, unavailable", "Back", "push button", "grayed")

        # Each page change by key reads the new page's title, once.
        titles = ["Internet Explorer Shields", "Windows Messaging and Memory Shield", "Windows Host File Shield",
                  "Windows Programs Startup Shield", "Vantorel Settings", "Vantorel Auto Scan / Schedule Settings"]
        for title in titles:
            speech.mark()
            key("alt+n")
            heard = speech.expect("the page's title", title, "panel")
            # What follows the title, its page's text, comes in the next line.
            time.sleep(1)
            heard += speech.since_mark()
            if sum(line.count(title) for line in heard) != 1:
                raise Failure("the title %r was read other than once: %r" % (title, heard))
            if any("Welcome to the Vantorel Wizard" in line for line in heard):
                raise Failure("the hidden welcome text was read on %r: %r" % (title, heard))

        # The schedule row, each field with its label: a key, then what Orca
        # says of where it has put the focus.
        row = [
            ("Tab", "the check box", ("Enable auto scan", "check box", "not checked")),
            ("space", "the check box checked", ("checked",)),
            ("Tab", "the day list with its label and entry", ("Run Scan on", "combo box", "Monday")),
            ("alt+Down", "the open day list", ("List",)),
            ("End", "the last entry", ("Dated",)),
            ("Return", "the day list with its new entry", ("Run Scan on", "combo box", "Dated")),
            ("Tab", "the date's check box", ("Date set", "check box", "not checked")),
            ("Tab", "the empty date with its label", ("dated", "not set", "spin button")),
            ("Tab", "the time's check box", ("Time set", "check box", "checked")),
            ("Tab", "the time with its label and value", ("at", "12:00:00", "spin button")),
        ]
        speech.mark()
        for name, what, parts in row:
            key(name)
            speech.expect(what, *parts)

        # Next with no date: the alert, then back to the page.
        key("alt+n")
        speech.expect("the alert", "alert", DATE_MESSAGE)
        speech.expect("OK", "OK", "push button")
        speech.mark()
        key("Return")
        speech.expect("the window again", "Vantorel Wizard")
        speech.settle()

        # The date given with its check box, then read with its value.
        # Back from wherever the focus returned to, the date's check box.
        for _ in range(4):
            speech.mark()
            key("shift+Tab")
            if "Date set" in speech.settle():
                break
        else:
            raise Failure("Shift+Tab did not reach the date's check box")
        key("space")
        speech.expect("the date's check box checked", "checked")
        key("Tab")
        speech.expect("the date with its value", "dated", "16/05/2002", "spin button")

        speech.mark()
        key("Return")
        speech.expect("the final page", "Vantorel Wizard completed", "panel")
        key("Return")
        try:
            wizard.wait(timeout=DEADLINE)
        except subprocess.TimeoutExpired:
            raise Failure("the wizard did not end")
        if wizard.returncode != 0:
            raise Failure("the wizard ended with %d" % wizard.returncode)

        # In German: the window by its German name, and the German title of
        # the page a page change brings.  Orca itself stays in English.
        speech.mark()
        wizard = session.start([os.path.join(folder, "VantorelWizard")],
                               env=dict(env, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_CONFIG_HOME=config,
                                        LANGUAGE="de"),
                               cwd=base)
        speech.expect("the German window at start", "Vantorel-Assistent")
        speech.settle()
        speech.mark()
        # Next's German caption is "Weiter >", its access key Alt+W.
        key("alt+w")
        speech.expect("the German page's title", "Internet-Explorer-Schutz", "panel")
        key("Escape")
        try:
            wizard.wait(timeout=DEADLINE)
        except subprocess.TimeoutExpired:
            raise Failure("the German wizard did not end")
    except Failure:
        kept = os.path.join(tempfile.gettempdir(), "vantorel-orca-debug-%d.txt" % os.getpid())
        if os.path.exists(os.path.join(base, "orca-debug.txt")):
            shutil.copy(os.path.join(base, "orca-debug.txt"), kept)
            print("Orca's debug file is kept as " + kept, file=sys.stderr)
        raise
    finally:
        # Orca does not end on SIGTERM: a grace period, then SIGKILL.
        if orca is not None and orca.poll() is None:
            os.killpg(orca.pid, signal.SIGTERM)
            try:
                orca.wait(timeout=3)
            except subprocess.TimeoutExpired:
                os.killpg(orca.pid, signal.SIGKILL)
                orca.wait()
        session.stop()
        shutil.rmtree(base, ignore_errors=True)
        lock.close()


def main():
    return run_check(speak, __doc__, "Orca read the wizard")


if __name__ == "__main__":
    sys.exit(main())
