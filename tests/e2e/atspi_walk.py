#!/usr/bin/python3
"""The real program as a screen reader meets it.

Starts a private X server with a window manager, a private session bus and
the AT-SPI registry, runs the wizard with Qt's accessibility bridge on, and
walks it through AT-SPI alone: it reads the tree, presses the buttons and
ticks the check boxes with their actions, and fills the date with key
events that the registry generates.  The INI file must end as a mouse walk
leaves it, and the main program must have started once.

Usage: atspi_walk.py PATH-TO-VantorelWizard
"""

import configparser
import os
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time

TIMEOUT = 20.0  # seconds for any one thing to happen
DATE_MESSAGE = ("Selected date is Invalid. Please select the date when you want the Vantorel "
                "should scan.")


class Failure(Exception):
    pass


def wait_for(what, predicate, timeout=TIMEOUT):
    """Polls until predicate() gives something true; the result, or Failure."""
    deadline = time.monotonic() + timeout
    while True:
        pump()
        try:
            result = predicate()
        except Exception:  # an object that went away meanwhile: ask again
            result = None
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.05)


def pump():
    """Lets the AT-SPI library take in the events that keep its cache true."""
    if "gi.repository.GLib" in sys.modules:
        context = sys.modules["gi.repository.GLib"].MainContext.default()
        while context.pending():
            context.iteration(False)


class Session:
    """Xvfb, openbox, a session bus and the AT-SPI bus, all stopped at the end."""

    def __init__(self):
        self.processes = []
        self.env = dict(os.environ)

    def start(self, args, env=None, **kwargs):
        process = subprocess.Popen(args, env=env or self.env, start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()

    def start_x(self):
        # A free display number of our own; Xvfb writes it to the pipe once
        # it takes connections, and closes the pipe if it cannot start.
        for number in range(160, 200):
            if os.path.exists("/tmp/.X%d-lock" % number) or os.path.exists("/tmp/.X11-unix/X%d" % number):
                continue
            read_end, write_end = os.pipe()
            server = self.start(["Xvfb", ":%d" % number, "-screen", "0", "1024x768x24", "-noreset",
                                 "-nolisten", "tcp", "-displayfd", str(write_end)],
                                pass_fds=(write_end,), stderr=subprocess.DEVNULL)
            os.close(write_end)
            with os.fdopen(read_end) as pipe:
                answer = pipe.readline().strip()
            if answer == str(number):
                self.env["DISPLAY"] = ":%d" % number
                break
            server.wait()
            self.processes.remove(server)
        else:
            raise Failure("no free X display")
        self.start(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("the window manager", lambda: b"window id" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
            capture_output=True).stdout)

    def start_buses(self):
        read_end, write_end = os.pipe()
        self.start(["dbus-daemon", "--session", "--nofork", "--print-address=%d" % write_end],
                   pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            address = pipe.readline().strip()
        if not address:
            raise Failure("no session bus")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        # The AT-SPI bus: asking for its address starts Debian's bus launcher
        # (/usr/libexec/at-spi-bus-launcher), which starts the registry
        # (at-spi2-registryd) as soon as a client looks for it.
        wait_for("the AT-SPI bus", lambda: subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True).returncode == 0)


def program_folder(base, executable):
    folder = os.path.join(base, "Program Files")
    os.makedirs(folder)
    shutil.copy(executable, os.path.join(folder, "VantorelWizard"))
    stand_in = os.path.join(folder, "Vantorel.exe")
    with open(stand_in, "w") as script:
        script.write('#!/bin/sh\n{ pwd; echo "$#"; } >> "$(dirname "$0")/ran.txt"\n')
    os.chmod(stand_in, stat.S_IRWXU)
    return folder


def walk(executable):
    session = Session()
    base = tempfile.mkdtemp(prefix="vantorel-atspi-")
    try:
        session.start_x()
        session.start_buses()
        os.environ.update(session.env)
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import GLib  # noqa: F401  (pump() uses it)
        import pyatspi

        folder = program_folder(base, executable)
        config = os.path.join(base, "config")
        os.makedirs(config)
        env = dict(session.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   XDG_CONFIG_HOME=config, XDG_RUNTIME_DIR=base, LC_ALL="en_US.UTF-8")
        wizard = session.start([os.path.join(folder, "VantorelWizard")], env=env, cwd=base)

        desktop = pyatspi.Registry.getDesktop(0)

        def application():
            for app in desktop:
                if app is not None and app.get_process_id() == wizard.pid:
                    return app
            return None

        app = wait_for("the wizard on the AT-SPI bus", application)

        def fresh():
            app.clear_cache()
            return app

        def descendants(root):
            found = []
            for child in root:
                if child is not None:
                    found.append(child)
                    found.extend(descendants(child))
            return found

        def top_level(role):
            for window in fresh():
                if window is not None and window.getRole() == role and \
                        window.getState().contains(pyatspi.STATE_SHOWING):
                    return window
            return None

        frame = wait_for("the wizard window", lambda: top_level(pyatspi.ROLE_FRAME))
        if frame.name != "Vantorel Wizard":
            raise Failure("the window reads %r" % frame.name)

        def find(role, name, root=None):
            matches = [a for a in descendants(root or frame) if a.getRole() == role and a.name == name]
            if len(matches) != 1:
                raise Failure("%d x %s %r" % (len(matches), role, name))
            return matches[0]

        # Each button once, and nothing else that claims to be one of them.
        buttons = [a.name for a in descendants(frame) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name]
        if sorted(buttons) != ["Back", "Cancel", "Next"]:
            raise Failure("push buttons: %r" % buttons)

        def do(accessible, action_name):
            action = accessible.queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            for i, name in enumerate(names):
                if name.lower() == action_name:
                    return action.doAction(i)
            raise Failure("%r offers %r, not %r" % (accessible.name, names, action_name))

        next_button = find(pyatspi.ROLE_PUSH_BUTTON, "Next")
        binding = next_button.queryAction().getKeyBinding(0)
        if "Alt+N" not in binding:
            raise Failure("Next carries the key binding %r" % binding)

        def showing_page():
            pages = [a.name for a in frame if a is not None and a.getRole() == pyatspi.ROLE_PANEL
                     and a.getState().contains(pyatspi.STATE_SHOWING)]
            return pages[0] if len(pages) == 1 else None

        def next_page(title):
            do(next_button, "press")
            wait_for("the page " + title, lambda: fresh() and showing_page() == title)
            # The welcome page lies beneath and is not read.
            if any(a.name.startswith("Welcome to the Vantorel Wizard") for a in descendants(frame)):
                raise Failure("the welcome text is read on the page " + title)

        def tick(name):
            box = find(pyatspi.ROLE_CHECK_BOX, name)
            do(box, "toggle")
            wait_for(name + " ticked", lambda: fresh() and box.getState().contains(pyatspi.STATE_CHECKED))

        def key(keysym):
            pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)

        def focus(accessible):
            accessible.queryComponent().grabFocus()
            wait_for(accessible.name + " focused",
                     lambda: fresh() and accessible.getState().contains(pyatspi.STATE_FOCUSED))

        next_page("Internet Explorer Shields")
        tick("Internet Explorer Favorites Shield")
        next_page("Windows Messaging and Memory Shield")
        next_page("Windows Host File Shield")
        next_page("Windows Programs Startup Shield")
        next_page("Vantorel Settings")
        tick("View News at startup")
        next_page("Vantorel Auto Scan / Schedule Settings")
        tick("Enable auto scan")

        # "Dated" from the day list, as a reader's user chooses it: open the
        # list with its action, End to the last entry, Enter to choose it.
        # (The list is named by its label and reads its entry as its text.)
        days = find(pyatspi.ROLE_COMBO_BOX, "Run Scan on")
        do(days, "press")
        wait_for("the day list open", lambda: fresh() and any(
            a.getRole() == pyatspi.ROLE_LIST and a.getState().contains(pyatspi.STATE_SHOWING)
            for a in descendants(days)))
        key(0xFF57)  # End
        key(0xFF0D)  # Return
        date_picker = [a for a in descendants(frame) if a.name == "dated" and a.getRole() != pyatspi.ROLE_LABEL]
        if len(date_picker) != 1:
            raise Failure("date pickers: %r" % [(a.name, a.getRoleName()) for a in date_picker])
        date_picker = date_picker[0]
        wait_for("the date picker shown", lambda: fresh() and date_picker.getState().contains(pyatspi.STATE_SHOWING))

        # Next with no date: the alert, its message, OK with the focus.
        do(next_button, "press")
        alert = wait_for("the alert", lambda: top_level(pyatspi.ROLE_ALERT))
        if alert.name != DATE_MESSAGE:
            raise Failure("the alert reads %r" % alert.name)
        ok = find(pyatspi.ROLE_PUSH_BUTTON, "OK", alert)
        wait_for("the focus on OK", lambda: fresh() and ok.getState().contains(pyatspi.STATE_FOCUSED))
        do(ok, "press")
        wait_for("the alert gone", lambda: top_level(pyatspi.ROLE_ALERT) is None)
        if showing_page() != "Vantorel Auto Scan / Schedule Settings":
            raise Failure("after the alert the page is %r" % showing_page())

        # The date with keys: focus the picker, Space ticks its value.
        focus(date_picker)
        boxes = [find(pyatspi.ROLE_CHECK_BOX, "Date set")]
        key(0x20)  # space
        wait_for("the date given", lambda: fresh() and boxes[0].getState().contains(pyatspi.STATE_CHECKED))

        next_page("Vantorel Wizard completed")
        do(next_button, "press")
        try:
            wizard.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("the wizard did not end")
        if wizard.returncode != 0:
            raise Failure("the wizard ended with %d" % wizard.returncode)

        ran_file = os.path.join(folder, "ran.txt")
        lines = wait_for("the main program started", lambda: open(ran_file).read().split())
        time.sleep(0.2)  # a second start, were there one, would have written by now
        lines = open(ran_file).read().split("\n")
        lines = [line for line in lines if line]
        if len(lines) != 2 or os.path.realpath(lines[0]) != os.path.realpath(folder) or lines[1] != "0":
            raise Failure("the main program ran as %r" % lines)

        ini = configparser.ConfigParser()
        ini.optionxform = str
        ini.read(os.path.join(config, "Vantorel", "Vantorel.ini"))
        written = dict(ini["UserSettings"])
        # What a mouse walk with the same choices writes.
        expected = {name: "0" for name in [
            "chkIEFavSheild", "chkIETrackingCookieShiled", "chkIEHijackSheild", "ChkTimelyScanMemorySheild",
            "chkSpyInstallationSheild", "chkWindowsMessagingService", "chkHostFileSheild", "chkStartupGaurd",
            "chkAutomaticUpdate", "chkRunAtStartup", "chkDisableSplashScreen", "chkVeiwNews"]}
        expected.update({"chkIEFavSheild": "1", "chkVeiwNews": "1", "chkAutomaticScanYesOrNo": "1",
                         "Day": "8", "Time": "5/16/2002", "Date": "5/16/2002", "ShowWizardScreen": "NO"})
        if written != expected:
            raise Failure("the INI file holds %r" % written)
    finally:
        session.stop()
        shutil.rmtree(base, ignore_errors=True)


def run_check(check, usage, passed):
    """Runs check on the wizard's executable, the one argument: the exit
    status for ctest, 0 when it passed."""
    if len(sys.argv) != 2:
        print(usage, file=sys.stderr)
        return 2
    try:
        check(os.path.abspath(sys.argv[1]))
    except Failure as failure:
        print("FAIL:", failure, file=sys.stderr)
        return 1
    print("PASS:", passed)
    return 0


def main():
    return run_check(walk, __doc__, "the wizard walked through AT-SPI")


if __name__ == "__main__":
    sys.exit(main())
