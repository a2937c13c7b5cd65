"""The built program, driven from outside as a user would: its controls are found by their accessible names, and
clicked and typed into through the X server."""

import os
import re
import sqlite3
import subprocess
from contextlib import closing
from pathlib import Path

from desktop import run, wait_for

EXECUTABLE = Path(os.environ["VANTREL_PROGRAM"])
TRAY_ICON = (12, 984)


def load_texts(language):
    lines = (EXECUTABLE.parent / "i18n" / f"{language}.yml").read_text(encoding="utf-8")
    return dict(re.findall(r'^([^#\s][^:]*): "(.*)"$', lines, re.MULTILINE))


class Control:
    """Something on the screen."""

    def __init__(self, node):
        self._node = node

    def walk(self):
        """This control and the visible ones inside it."""
        import pyatspi  # It connects when it is imported, so the desktop has to be there first.

        yield self
        for child in self._node:
            if child is not None and child.getState().contains(pyatspi.STATE_SHOWING):
                yield from Control(child).walk()

    @property
    def name(self):
        return self._node.name

    @property
    def role(self):
        return self._node.getRoleName()

    @property
    def text(self):
        """What an input holds."""
        return self._node.queryText().getText(0, -1)

    def has_state(self, state):
        import pyatspi

        return self._node.getState().contains(getattr(pyatspi, "STATE_" + state))

    def look_for(self, name, role=None):
        """The first visible control whose name is `name`, or matches it if that is a pattern; None without one."""
        from gi.repository import GLib

        def fits(control):
            if role not in (None, control.role):
                return False
            return name.search(control.name) if isinstance(name, re.Pattern) else control.name == name

        try:
            return next(filter(fits, self.walk()), None)
        except (GLib.Error, IndexError):  # A control went away during the walk.
            return None

    def find(self, name, role=None):
        return wait_for(lambda: self.look_for(name, role), f"{role or 'a control'} named {name!r}")

    def find_containing(self, piece, role=None):
        return self.find(re.compile(re.escape(piece)), role)

    def click(self, at=0.5):
        """Clicks at this share of the control's width, once the control has come to rest."""
        places = []

        def resting():
            box = self._node.queryComponent().getExtents(0)
            places.append((box.x + int(box.width * at), box.y + box.height // 2))
            return places[-3:].count(places[-1]) == 3 and self.has_state("ENABLED")

        wait_for(resting, f"{self.name!r} to be ready")
        run("xdotool", "mousemove", *places[-1], "click", 1)

    def press(self, name):
        self.find(name, "push button").click()

    def tick(self, name):
        box = self.find(name, "check box")
        box.click(at=0.03)
        wait_for(lambda: box.has_state("CHECKED"), f"{name!r} to be ticked")

    def focus(self):
        # Asked anew each time, because a window that has just opened takes the focus a moment later.
        def has_focus():
            self._node.queryComponent().grabFocus()
            return self.has_state("FOCUSED")

        wait_for(has_focus, f"{self.name!r} to have the focus")

    def fill(self, name, text, role="text"):
        """Replaces what an input holds, by typing."""
        field = self.find(name, role)
        field.focus()
        run("xdotool", "key", "ctrl+a", "Delete", "type", "--", text.replace("\n", "\r"))
        if role != "password text":
            wait_for(lambda: field.text == text, f"{name!r} to hold what was typed")

    def choose(self, current, entry):
        """Picks an entry of a combo box, which goes by the name of its current one."""
        box = self.find(current, "combo box")
        box.click()
        box.find(entry, "list item").click()
        wait_for(lambda: box.name == entry, f"{entry!r} to be chosen")

    def describe(self):
        return "\n".join(f"{control.role}: {control.name!r}" for control in self.walk() if control.name)


class Program(Control):
    def __init__(self, folder, environment=()):
        self._output_file = folder / "console"
        with self._output_file.open("w") as output:
            self.process = subprocess.Popen([EXECUTABLE], cwd=folder, stdout=output, stderr=subprocess.STDOUT,
                                            env={**os.environ, **dict(environment)})
        super().__init__(wait_for(self._application, "the program to appear"))

    def _application(self):
        import pyatspi
        from gi.repository import GLib

        assert self.process.poll() is None, f"The program ended at once:\n{self.console}"
        for application in pyatspi.Registry.getDesktop(0):
            try:
                if application is not None and application.get_process_id() == self.process.pid:
                    return application
            except GLib.Error:  # An earlier run that is still listed.
                pass
        return None

    @property
    def console(self):
        return self._output_file.read_text(encoding="utf-8", errors="replace")

    def open_tab(self, title):
        self.find(title, "page tab").click()

    def use_menu(self, open_menu, *keys):
        """Qt doesn't list pop-up menus for the accessibility bus, so their entries are chosen by keyboard."""
        before = self._windows()
        open_menu()
        wait_for(lambda: self._windows() - before, "the menu")
        run("xdotool", "key", *keys, "Return")

    def exit_from_tray(self):
        self.use_menu(lambda: run("xdotool", "mousemove", *TRAY_ICON, "click", 3), "Up")

    def _windows(self):
        search = ["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)]
        return set(subprocess.run(search, capture_output=True).stdout.split())

    def is_running(self):
        return self.process.poll() is None

    def kill(self):
        self.process.kill()
        self.process.wait()


def database_file():
    return Path(os.environ["LOCALAPPDATA"]) / "tevo-vantrel" / "check_history.db"


def query(sql, *values):
    with closing(sqlite3.connect(database_file(), timeout=30)) as database, database:
        return database.execute(sql, values).fetchall()
