#!/usr/bin/python3
"""The dialogs as a screen reader hears them: walked by keyboard alone, read
from outside over AT-SPI.

Runs the program as atspi_test.py does (a session bus, the accessibility
bus, an X server of its own, a copy of the program in a temporary folder),
presses keys with xdotool and follows the focus and the announcements through
libatspi, the way Orca does.  It starts on a damaged settings file (the
window's notice of it), walks Read, the holiday list (Delete, the name
editor, Remove Before and its question, Show), the calculator, a mark, Read's
question, Save's question, a damaged file, Public Holidays with a search and
the import's preview.  At each step the focused object's role and name are
checked against what the screen shows (the texts of the labels, buttons and
tables in the same tree), and each result against the announcement it
makes: a notification named by the result.

With --language he the same walk runs in Hebrew, laid out right to left; the
expected texts come from the Hebrew catalogue.  Without a window manager no
one gives the window back the keyboard when a dialog closes: the test does
it, as a window manager would.

Divisions: Catalogue (the program's texts in the walk's language);
weekdays_of and settings_text (the days and the settings file the walk
starts on); main; then Walk, in three parts: starting (the program and its
buses, keys and the event pump), reading the tree (finding objects, the
focus and the announcements, and the checks on them) and the walk, one
method for each stop in the order run takes them: walk_start_notice,
walk_read, walk_holiday_list, walk_calculator_and_mark,
walk_save_and_damaged_file, walk_public_holidays and walk_import.

Usage: atspi_dialogs_test.py [--language LANG] PROGRAM
"""

import datetime
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_test as base  # noqa: E402

check = base.check
DEADLINE_SECONDS = 240
DEBUG_EVENTS = bool(os.environ.get("DEBUG_EVENTS"))


class Catalogue:
    """The program's texts in one language, as its catalogue gives them."""

    def __init__(self, language):
        self.language = language
        self.messages = {}
        if language == "en":
            return
        ts = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "translations",
                          "daytab_%s.ts" % language)
        for context in xml.etree.ElementTree.parse(ts).iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                translation = message.find("translation")
                forms = [f.text or "" for f in translation.iter("numerusform")]
                self.messages[(name, message.findtext("source"))] = forms or (translation.text or "")

    def tr(self, context, source):
        return self.messages.get((context, source), source) if self.language != "en" else source

    def tr_n(self, context, source, n):
        """A %Ln text for n, by the plural rule of the language (English and
        Hebrew: one, other)."""
        forms = self.messages.get((context, source)) if self.language != "en" else None
        text = forms[0 if n == 1 else 1] if forms else source
        return text.replace("%Ln", str(n))


def weekdays_of(first, count, step=1):
    """`count` working weekdays (Monday to Friday) from `first` on, `step`
    days apart at least."""
    days, d = [], first
    while len(days) < count:
        if d.isoweekday() <= 5:
            days.append(d)
            d += datetime.timedelta(days=step)
        else:
            d += datetime.timedelta(days=1)
    return days


def settings_text(holidays, names=()):
    """daytab.dat with Saturday and Sunday off and the holidays."""
    lines = ["--- Weekends ----------", "true", "false", "false", "false", "false", "false", "true",
             "--- Holidays ----------", str(len(holidays))]
    lines += ["%d/%d/%d" % (d.month, d.day, d.year) for d in sorted(holidays)]
    return "\r\n".join(lines) + "\r\n"


def main(program, language):
    signal.signal(signal.SIGALRM, base.on_alarm)
    signal.alarm(DEADLINE_SECONDS)
    base.DEADLINE_SECONDS = DEADLINE_SECONDS
    folder = tempfile.mkdtemp(prefix="daytab-atspi-dialogs-")
    bus = base.Bus()
    try:
        Walk(program, folder, bus, Catalogue(language)).run()
    except base.Timeout as e:
        check(False, str(e))
    finally:
        bus.stop()
        shutil.rmtree(folder, ignore_errors=True)
        signal.alarm(0)
    if base.failures:
        print("%d check(s) failed" % len(base.failures))
        return 1
    return 0


class Walk:
    def __init__(self, program, folder, bus, catalogue):
        self.program, self.folder, self.bus, self.c = program, folder, bus, catalogue
        self.events = []   # (kind, role, name) in order: "focus", "name", "shown"
        self.region_name = ""   # the region chosen in Public Holidays, as its list names it

    # --- Starting -----------------------------------------------------------

    def start(self):
        runtime = os.path.join(self.folder, "runtime")
        os.mkdir(runtime, 0o700)
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.folder,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_DATA_HOME": os.path.join(self.folder, "data"),
            "XDG_CONFIG_HOME": os.path.join(self.folder, "config"),
            "LANG": "en_US.UTF-8",
            "LC_ALL": "en_US.UTF-8",
        }
        if self.c.language == "he":
            env.update(LANGUAGE="he", LANG="he_IL.UTF-8", LC_ALL="he_IL.UTF-8")
        env["DISPLAY"] = base.start_x(self.bus, env)
        env["DBUS_SESSION_BUS_ADDRESS"] = base.start_session_bus(self.bus, env, runtime)
        self.bus.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.environ.clear()
        os.environ.update(env)
        self.env = env
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, GLib
        self.Atspi, self.GLib = Atspi, GLib

        copy = os.path.join(self.folder, "daytab")
        shutil.copy(self.program, copy)
        shutil.copy(os.path.join(os.path.dirname(self.program), "libdaytab-window.so"), self.folder)
        self.settings = os.path.join(self.folder, "daytab.dat")
        # A damaged file, read at start-up: the window says so in a notice.
        with open(self.settings, "wb") as f:
            f.write(b"--- Weekends ----------\r\nmaybe\r\n")
        app_env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        self.bus.start([copy], cwd=self.folder, env=app_env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def on_event(event):
            try:
                source = event.source
                kind = {"object:state-changed:focused": "focus", "object:property-change:accessible-name": "name",
                        "object:state-changed:showing": "shown"}.get(event.type)
                if kind in ("focus", "shown") and event.detail1 != 1:
                    return
                # A new name is read from the event: the object may have
                # another by the time the event is read.
                name = event.any_data if kind == "name" and isinstance(event.any_data, str) else source.get_name()
                if DEBUG_EVENTS:
                    print("event", kind, source.get_role_name(), repr(name), type(event.any_data), flush=True)
                self.events.append((kind, source.get_role(), name))
            except self.GLib.Error:
                pass

        self.listener = Atspi.EventListener.new(on_event)
        for e in ("object:state-changed:focused", "object:property-change:accessible-name",
                  "object:state-changed:showing"):
            self.listener.register(e)

    def pump(self, seconds, until=lambda: False):
        end = time.monotonic() + seconds
        context = self.GLib.MainContext.default()
        while time.monotonic() < end:
            while context.iteration(False):
                pass
            if until():
                return True
            time.sleep(0.02)
        return until()

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "40"] + list(keys), env=self.env, timeout=15)

    def alt(self, letter):
        """Alt and a letter of a caption: a letter that the keyboard has not
        is typed by its Unicode key symbol, as a keyboard of that language
        types it."""
        self.key("alt+" + (letter if letter.isascii() else "U%04X" % ord(letter)))

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "60", text], env=self.env, timeout=15)

    def activate_window(self):
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window], env=self.env, timeout=15)

    # --- Reading the tree -----------------------------------------------------

    def find(self, acc, wanted, depth=0):
        """The first object below `acc` for which `wanted` holds, tables'
        cells left out."""
        try:
            if wanted(acc):
                return acc
            if depth > 12 or acc.get_role() in (self.Atspi.Role.TABLE, self.Atspi.Role.TREE_TABLE, self.Atspi.Role.TREE):
                return None
            for i in range(acc.get_child_count()):
                child = acc.get_child_at_index(i)
                found = self.find(child, wanted, depth + 1) if child is not None else None
                if found is not None:
                    return found
        except self.GLib.Error:
            return None
        return None

    def find_all(self, acc, wanted, depth=0, found=None):
        found = [] if found is None else found
        try:
            if wanted(acc):
                found.append(acc)
            if depth <= 12 and acc.get_role() not in (self.Atspi.Role.TABLE, self.Atspi.Role.TREE_TABLE, self.Atspi.Role.TREE):
                for i in range(acc.get_child_count()):
                    child = acc.get_child_at_index(i)
                    if child is not None:
                        self.find_all(child, wanted, depth + 1, found)
        except self.GLib.Error:
            pass
        return found

    def wait_for(self, wanted, seconds=15):
        found = []
        self.pump(seconds, lambda: found.append(self.find(self.app, wanted)) or found[-1] is not None)
        return found[-1] if found else None

    def showing(self, acc):
        s = acc.get_state_set()
        return s.contains(self.Atspi.StateType.SHOWING) and s.contains(self.Atspi.StateType.VISIBLE)

    def window_named(self, role, name=None):
        """A top-level window of the program: a frame, a dialog or an alert."""
        for i in range(self.app.get_child_count()):
            w = self.app.get_child_at_index(i)
            if w is not None and w.get_role() == role and (name is None or w.get_name() == name):
                return w
        return None

    def dialog(self, name=None):
        roles = (self.Atspi.Role.DIALOG, self.Atspi.Role.ALERT, self.Atspi.Role.FILE_CHOOSER)
        found = []
        self.pump(15, lambda: found.append([w for w in (self.app.get_child_at_index(i)
                                                         for i in range(self.app.get_child_count()))
                                            if w is not None and w.get_role() in roles
                                            and (name is None or w.get_name() == name)
                                            and self.showing(w)]) or bool(found[-1]))
        return found[-1][-1] if found and found[-1] else None

    def focused(self):
        names = [(role, name) for kind, role, name in self.events if kind == "focus"]
        return names[-1] if names else (None, None)

    def focus_events(self, since):
        return [(role, name) for kind, role, name in self.events[since:] if kind == "focus"]

    def announcements(self, since=0):
        return [name for kind, role, name in self.events[since:]
                if role == self.Atspi.Role.NOTIFICATION and kind in ("name", "shown") and name]

    def wait_focus(self, role, name=None, seconds=10):
        def hit():
            r, n = self.focused()
            return r == role and (name is None or n == name)
        return self.pump(seconds, hit)

    def expect_focus(self, role, name, what):
        self.wait_focus(role, name)
        r, n = self.focused()
        check(r == role and n == name, "%s: the focus is on the %s %r (%s %r)"
              % (what, role.value_nick if role else role, name, r.value_nick if r else r, n))

    def announced(self, text, since=0):
        """Whether `text` was announced, alone or with the results it came
        with (one line each)."""
        return any(text == a or text in a.split("\n") or ("\n" in text and text in a)
                   for a in self.announcements(since))

    def expect_announced(self, text, since, what):
        self.pump(10, lambda: self.announced(text, since))
        check(self.announced(text, since), "%s is announced: %r (%r)" % (what, text, self.announcements(since)[-3:]))

    def text_of(self, acc):
        if "Text" in acc.get_interfaces():
            return self.Atspi.Text.get_text(acc, 0, -1)
        return acc.get_name()

    def mark(self):
        return len(self.events)

    def expect_all_named(self, window, what):
        """Every control a user can reach there has a name (a container that
        passes the focus on to a control, such as a tab widget to its tabs,
        is none)."""
        A = self.Atspi
        unnamed = ["%s in %s %r" % (a.get_role_name(), a.get_parent().get_role_name(), a.get_parent().get_name())
                   for a in self.find_all(
            window, lambda a: a.get_state_set().contains(A.StateType.FOCUSABLE) and self.showing(a)
            and a.get_role() not in (A.Role.TABLE_CELL, A.Role.LIST_ITEM, A.Role.MENU_ITEM, A.Role.FILLER, A.Role.PANEL)
            and not a.get_name())]
        check(not unnamed, "every control of %s has a name (unnamed: %r)" % (what, unnamed))

    # --- The walk -------------------------------------------------------------

    def run(self):
        self.start()
        A = self.Atspi
        end = time.monotonic() + 20
        self.app = None
        while self.app is None and time.monotonic() < end:
            self.pump(0.2)
            desktop = A.get_desktop(0)
            for i in range(desktop.get_child_count()):
                a = desktop.get_child_at_index(i)
                if a is not None and a.get_name() == "daytab":
                    self.app = a
        if not check(self.app is not None, "the program shows in the accessibility tree"):
            return
        title = self.c.tr("daytab::F_Calendar", "DAYTAB")
        self.frame = None
        self.pump(10, lambda: self.window_named(A.Role.FRAME) is not None)
        self.frame = self.window_named(A.Role.FRAME)
        check(self.frame is not None and self.frame.get_name() == title,
              "the window is a frame named %r (%r)" % (title, [self.app.get_child_at_index(i).get_role_name()
                                                               for i in range(self.app.get_child_count())]))
        self.window = subprocess.run(["xdotool", "search", "--sync", "--name", "^%s$" % title], env=self.env,
                                     capture_output=True, text=True, timeout=15).stdout.split()[0]
        self.table = self.find(self.frame, lambda a: a.get_role() == A.Role.TABLE)
        self.expect_all_named(self.frame, "the window")
        self.walk_start_notice()
        self.activate_window()
        self.pump(0.5)

        today = datetime.date.today()
        first = today.replace(day=1)
        month_before_last = (first - datetime.timedelta(days=40)).replace(day=1)
        self.next_first = (first.replace(day=28) + datetime.timedelta(days=4)).replace(day=1)
        self.past = weekdays_of(month_before_last, 3, 2)
        self.future = weekdays_of(self.next_first + datetime.timedelta(days=7), 3, 2)
        with open(self.settings, "w", newline="") as f:
            f.write(settings_text(self.past + self.future))

        self.walk_read()
        self.walk_holiday_list()
        self.walk_calculator_and_mark()
        self.walk_save_and_damaged_file()
        self.walk_public_holidays()
        self.walk_import()

    def walk_start_notice(self):
        """The notice of a damaged file at start-up is announced with its
        text, as it shows."""
        A, c = self.Atspi, self.c
        notice = self.wait_for(lambda a: a.get_name() == c.tr("daytab::SettingsFileNotice", "Settings file notice")
                               and self.showing(a))
        if not check(notice is not None, "the start-up notice of the damaged file shows"):
            return
        texts = [a.get_name() for a in self.find_all(notice, lambda a: a.get_role() == A.Role.LABEL)]
        text = next((t for t in texts if "daytab.dat" in t), None)
        if check(text is not None, "the notice names the file (%r)" % texts):
            self.expect_announced(text, 0, "the start-up notice")

    def walk_read(self):
        A = self.Atspi
        # From "<<", where the window opens, Shift+Tab goes back to the grid
        # and on to the notice's Dismiss and to Read.
        read = self.c.tr("daytab::F_Calendar", "Read")
        for _ in range(4):
            self.key("shift+Tab")
            if self.wait_focus(A.Role.PUSH_BUTTON, read, 3):
                break
        self.expect_focus(A.Role.PUSH_BUTTON, read, "Shift+Tab")
        since = self.mark()
        self.key("space")
        self.expect_announced(self.c.tr("daytab::SettingsFileActions", "The file was read."), since, "Read")
        notice = self.c.tr("daytab::SettingsFileNotice", "Settings file notice")
        self.pump(5, lambda: self.find(self.frame, lambda a: a.get_name() == notice and self.showing(a)) is None)
        check(self.find(self.frame, lambda a: a.get_name() == notice and self.showing(a)) is None,
              "the notice goes once the file is read")

    def walk_holiday_list(self):
        A, c = self.Atspi, self.c
        context = "daytab::HolidayListDialog"
        since = self.mark()
        self.key("ctrl+l")
        dialog = self.dialog(c.tr(context, "Holidays"))
        if not check(dialog is not None, "Ctrl+L opens the holiday list"):
            return
        self.expect_all_named(dialog, "the holiday list")
        table = self.find(dialog, lambda a: a.get_role() == A.Role.TABLE)
        count = self.find(dialog, lambda a: a.get_role() == A.Role.LABEL and "100" in (a.get_name() or ""))
        rows = [table.get_accessible_at(r, 0).get_name() for r in range(table.get_n_rows())]
        check(len(rows) == 6, "the list shows the file's six holidays (%r)" % rows)
        # Qt tells of the table after its cell: the cell must be among them.
        self.pump(10, lambda: (A.Role.TABLE_CELL, rows[0]) in self.focus_events(since))
        check((A.Role.TABLE_CELL, rows[0]) in self.focus_events(since),
              "the list opens with the focus on its first cell (%r)" % self.focus_events(since))

        # Delete on the second row: the focus moves once, to the row after it.
        self.key("Down")
        self.expect_focus(A.Role.TABLE_CELL, rows[1], "Down")
        since = self.mark()
        self.key("Delete")
        removed_text = lambda: c.tr(context, "1 holiday removed. %1").replace("%1", count.get_name())
        self.pump(10, lambda: table.get_n_rows() == 5 and self.announced(removed_text(), since))
        check(self.focus_events(since) == [(A.Role.TABLE_CELL, rows[2])],
              "Delete moves the focus once, to the next row (%r)" % self.focus_events(since))
        self.expect_announced(removed_text(), since, "Delete")

        # The name editor: End goes to the name column, F2 opens it.
        self.key("End")
        self.pump(2)
        since = self.mark()
        self.key("F2")
        name_header = table.get_column_header(2).get_name()
        self.wait_focus(A.Role.TEXT)
        role, name = self.focused()
        check(role == A.Role.TEXT and name == name_header,
              "F2 opens the name editor, named %r as its column (%r %r)" % (name_header, role, name))
        self.key("Escape")
        self.key("Home")
        self.expect_focus(A.Role.TABLE_CELL, rows[2], "Escape and Home")

        # Remove Before: its date box, then its question.
        mnemonic = c.tr(context, "Remove &Before…").split("&")[1][0].lower()
        since = self.mark()
        self.alt(mnemonic)
        ask = self.dialog(c.tr(context, "Remove Before"))
        label = c.tr(context, "Remove every holiday &before:").replace("&", "")
        # A text box: the date is typed as the calculator's start box reads it.
        self.wait_focus(A.Role.TEXT)
        role, name = self.focused()
        check(role == A.Role.TEXT and name == label,
              "Remove Before opens on its date box, named by its label (%r %r)" % (role, name))
        box = self.find(ask, lambda a: a.get_role() == A.Role.TEXT) if ask else None
        if ask is not None:
            self.expect_all_named(ask, "Remove Before")
        if check(box is not None, "the date box is in the dialog"):
            check("Value" not in box.get_interfaces(), "the date box reports no number (%r)" % box.get_interfaces())
            shown = self.text_of(box)
            check(shown.strip() != "" and any(ch.isdigit() for ch in shown), "the date box reads its date (%r)" % shown)
            labels = [r.get_target(0).get_name() for r in box.get_relation_set()
                      if r.get_relation_type() == A.RelationType.LABELLED_BY]
            check(labels == [label], "the date box is labelled by its label (%r)" % labels)
        self.key("Return")
        question = self.dialog(self.c.tr("daytab::F_Calendar", "DAYTAB"))
        if check(question is not None, "Remove Before asks, titled DAYTAB"):
            buttons = self.find_all(question, lambda a: a.get_role() == A.Role.PUSH_BUTTON and self.showing(a))
            self.pump(5, lambda: self.focused()[0] == A.Role.PUSH_BUTTON)
            role, default = self.focused()
            check(role == A.Role.PUSH_BUTTON and default in [b.get_name() for b in buttons],
                  "the question opens on its default button (%r of %r)" % (default, [b.get_name() for b in buttons]))
            other = [b.get_name() for b in buttons if b.get_name() != default]
            self.key("Tab")
            self.expect_focus(A.Role.PUSH_BUTTON, other[0] if other else None, "Tab in the question")
            since = self.mark()
            self.key("Return")
            # The two that are left of the three past ones go.
            two = lambda: c.tr_n(context, "%Ln holidays removed. %1", 2).replace("%1", count.get_name())
            self.pump(10, lambda: table.get_n_rows() == 3 and self.announced(two(), since))
            self.expect_announced(two(), since, "Remove Before")
            check(count.get_name() == c.tr("daytab::HolidayListModel", "%1 of %2 holidays listed").replace(
                "%1", "3").replace("%2", "100"), "the count line reads %r" % count.get_name())

        # Show: the dialog closes, and the shown day's cell has the focus.
        shown_date = self.future[0]
        self.wait_focus(A.Role.TABLE_CELL)
        since = self.mark()
        self.key("Home", "Return")
        self.pump(10, lambda: self.window_named(A.Role.DIALOG) is None)
        self.activate_window()
        i = base.month_grid(self.next_first).index(shown_date)
        cell = self.table.get_accessible_at(i // 7, i % 7)
        self.expect_focus(A.Role.TABLE_CELL, cell.get_name(), "Show")
        states = cell.get_state_set()
        check(states.contains(A.StateType.FOCUSED) and states.contains(A.StateType.SELECTED),
              "the shown day's cell is focused and selected")
        check(self.frame.get_name() == self.c.tr("daytab::F_Calendar", "DAYTAB") + "*",
              "the title is marked (%r)" % self.frame.get_name())
        check(self.announced(self.c.tr("daytab::WindowAnnouncements", "Unsaved changes")),
              "the title's mark is announced")
        self.shown_cell = cell

    def walk_calculator_and_mark(self):
        A, c = self.Atspi, self.c
        answer = self.find(self.frame, lambda a: a.get_role() == A.Role.TEXT
                           and a.get_name() == c.tr("daytab::F_Calendar", "Resulting date"))
        if not check(answer is not None, "the answer box is in the tree"):
            return
        states = answer.get_state_set()
        check(states.contains(A.StateType.READ_ONLY) and not states.contains(A.StateType.EDITABLE),
              "the answer box is read-only")
        said = c.tr("daytab::WindowAnnouncements", "Resulting date: %1").replace("%1", self.text_of(answer))
        check(self.announced(said), "Show announces the answer for 0 (%r)" % said)

        # Seven Tabs from the grid reach the count box.
        self.key(*["Tab"] * 7)
        self.expect_focus(A.Role.TEXT, c.tr("daytab::F_Calendar", "Number of working days"), "Tab to the count")
        since = self.mark()
        self.key("ctrl+a")
        self.type("5")
        self.key("Return")
        self.pump(10, lambda: any(a.startswith(said.split("%")[0][:3]) for a in self.announcements(since))
                  and self.text_of(answer) != said)
        said = c.tr("daytab::WindowAnnouncements", "Resulting date: %1").replace("%1", self.text_of(answer))
        self.expect_announced(said, since, "Enter in the count box")

        # A mark made from the count box: the selected day is told its status.
        since = self.mark()
        self.alt(c.tr("daytab::F_Calendar", "Alt+W").split("+")[-1].lower())
        cell = self.shown_cell
        told = lambda: c.tr("MonthViewAccessible", "%1: %2").replace("%1", cell.get_name()).replace(
            "%2", cell.get_description())
        self.pump(10, lambda: self.announced(told(), since))
        self.expect_announced(told(), since, "Alt+W")
        check(cell.get_description() == c.tr("MonthViewAccessible", "working day"),
              "the day is a working day now (%r)" % cell.get_description())

    def walk_save_and_damaged_file(self):
        A, c = self.Atspi, self.c
        # Another program adds a holiday meanwhile: Save asks.
        with open(self.settings, "w", newline="") as f:
            f.write(settings_text(self.past + self.future + [self.next_first + datetime.timedelta(days=30)]))
        # Read with unsaved changes asks first, on Cancel, which keeps them.
        self.key("Tab", "Tab", "Tab")
        self.expect_focus(A.Role.PUSH_BUTTON, c.tr("daytab::F_Calendar", "Read"), "Tab to Read")
        self.key("space")
        question = self.dialog(c.tr("daytab::FileQuestions", "DAYTAB"))
        if check(question is not None, "Read asks, titled DAYTAB"):
            asked = c.tr("daytab::FileQuestions", "Discard the unsaved changes and read the file?")
            texts = [a.get_name() for a in self.find_all(question, lambda a: a.get_role() == A.Role.LABEL)]
            check(asked in texts, "the question reads %r (%r)" % (asked, texts))
            buttons = [b.get_name() for b in self.find_all(question, lambda a: a.get_role() == A.Role.PUSH_BUTTON)]
            self.pump(5, lambda: self.focused()[0] == A.Role.PUSH_BUTTON)
            role, name = self.focused()
            check(role == A.Role.PUSH_BUTTON and name in buttons and name != c.tr("daytab::FileQuestions", "Read"),
                  "the question opens on Cancel, not Read (%r of %r)" % (name, buttons))
            self.key("Escape")
        self.pump(10, lambda: self.dialog_gone())
        self.activate_window()
        check(self.frame.get_name().endswith("*"), "the marks are kept (%r)" % self.frame.get_name())
        self.key("shift+Tab")
        self.expect_focus(A.Role.PUSH_BUTTON, c.tr("daytab::F_Calendar", "Save"), "Shift+Tab to Save")
        self.key("space")
        question = self.dialog(c.tr("daytab::FileQuestions", "DAYTAB"))
        if check(question is not None, "Save asks, titled DAYTAB"):
            self.expect_focus(A.Role.PUSH_BUTTON, c.tr("daytab::FileQuestions", "Merge and Save"),
                              "the Save question opens")
            since = self.mark()
            self.key("Return")
            self.expect_announced(c.tr("daytab::SettingsFileActions",
                                       "The file's changes were merged in, and all is saved."), since, "Merge and Save")
            self.expect_announced(c.tr("daytab::WindowAnnouncements", "No unsaved changes"), since, "the title's mark gone")
            self.pump(5, lambda: self.frame.get_name() == c.tr("daytab::F_Calendar", "DAYTAB"))
            check(self.frame.get_name() == c.tr("daytab::F_Calendar", "DAYTAB"),
                  "the title is unmarked (%r)" % self.frame.get_name())
        self.activate_window()

        # A damaged file: Read says so in a box titled as every question is.
        with open(self.settings, "wb") as f:
            f.write(b"\x00\x01 not a settings file\r\n")
        self.key("Tab")
        self.expect_focus(A.Role.PUSH_BUTTON, c.tr("daytab::F_Calendar", "Read"), "Tab to Read")
        since = self.mark()
        self.key("space")
        box = self.dialog(c.tr("daytab::F_Calendar", "DAYTAB"))
        if check(box is not None, "Read of a damaged file opens a box titled DAYTAB"):
            texts = [a.get_name() for a in self.find_all(box, lambda a: a.get_role() == A.Role.LABEL)]
            check(any("daytab.dat" in t for t in texts), "the box names the file (%r)" % texts)
            self.wait_focus(A.Role.PUSH_BUTTON)
            role, name = self.focused()
            buttons = [b.get_name() for b in self.find_all(box, lambda a: a.get_role() == A.Role.PUSH_BUTTON)]
            check(role == A.Role.PUSH_BUTTON and name in buttons, "the box opens on its button (%r)" % name)
            self.key("Return")
        self.pump(10, lambda: self.dialog_gone())
        self.activate_window()

    def dialog_gone(self):
        return all(self.app.get_child_at_index(i).get_role() == self.Atspi.Role.FRAME
                   or not self.showing(self.app.get_child_at_index(i)) for i in range(self.app.get_child_count()))

    def open_menu_on(self, context, entry_source, first=None):
        """From Read, Tab to the grid and open its menu with Shift+F10: it
        opens on its first entry that can be used, `first` (by default Today,
        while there is nothing to undo).  Then Down goes to the entry
        `entry_source` (translated in `context`), which is chosen."""
        A, c = self.Atspi, self.c
        self.key("Tab")
        self.wait_focus(A.Role.TABLE_CELL)
        since = self.mark()
        self.key("shift+F10")
        self.pump(5, lambda: any(r == A.Role.MENU_ITEM for r, n in self.focus_events(since)))
        first = first or c.tr("daytab::MonthViewActions", "&Today").replace("&", "")
        check(self.focus_events(since)[:1] == [(A.Role.MENU_ITEM, first)],
              "Shift+F10 opens the menu on its first entry (%r)" % self.focus_events(since))
        target = (A.Role.MENU_ITEM, c.tr(context, entry_source))
        for _ in range(12):
            if self.focused() == target:
                break
            since = self.mark()
            self.key("Down")
            self.pump(3, lambda: self.focus_events(since))
        self.expect_focus(*target, "the menu")
        self.key("Return")

    def walk_public_holidays(self):
        A, c = self.Atspi, self.c
        context = "daytab::RegionDialog"
        # Save's merge is there to undo.  Up from the first entry goes round
        # to the last: Export PDF…, then Print… and Public Holidays….
        undo = c.tr("daytab::SettingsUndoActions", "Undo %1").replace(
            "%1", c.tr("daytab::SettingsFileActions", "Merge Changes from the Settings File"))
        self.open_menu_on("daytab::RegionDialog", "Public Holidays…", first=undo)
        dialog = self.dialog(c.tr(context, "Public Holidays"))
        if not check(dialog is not None, "the menu opens Public Holidays"):
            return
        self.expect_focus(A.Role.TEXT, c.tr(context, "Search"), "Public Holidays opens")
        clear = self.find(dialog, lambda a: a.get_role() == A.Role.PUSH_BUTTON
                          and a.get_name() == c.tr(context, "Clear the search"))
        check(clear is not None, "the search box's clear button is named")
        regions = self.find(dialog, lambda a: a.get_role() == A.Role.LIST)
        self.expect_all_named(dialog, "Public Holidays")
        since = self.mark()
        self.type("bavaria")
        # Bavaria and its regions (DE-BY-A and the like), which lie in it.
        in_bavaria = lambda: [regions.get_child_at_index(i).get_name() for i in range(regions.get_child_count())]
        self.pump(10, lambda: len(in_bavaria()) >= 2 and all("(DE-BY" in n for n in in_bavaria()[1:]))
        names = in_bavaria()
        check(len(names) >= 2 and names[0] == c.tr(context, "None") and names[1].endswith("(DE-BY)")
              and all("(DE-BY-" in n for n in names[2:]),
              "the list holds what it shows: None, Bavaria and its regions (%r)" % names[:5])
        check(self.focus_events(since) == [], "the focus stays in Search while typing (%r)" % self.focus_events(since))
        years = self.find(dialog, lambda a: a.get_role() == A.Role.LABEL
                          and (a.get_name() or "").startswith(c.tr(context, "Years with data: %1–%2").split("%")[0]))
        weekend = self.find(dialog, lambda a: a.get_role() == A.Role.LABEL
                            and (a.get_name() or "").startswith(c.tr(context, "Its weekend days: %1").split("%")[0]))
        if check(years is not None and weekend is not None, "the years and weekend lines show"):
            told = years.get_name() + "\n" + weekend.get_name()
            self.expect_announced(told, since, "the choice of Bavaria")

        self.key("Tab")
        self.expect_focus(A.Role.LIST_ITEM, names[1] if len(names) >= 2 else None, "Tab to the list")
        self.key("Tab")
        preview = self.find(dialog, lambda a: a.get_role() in (A.Role.TREE_TABLE, A.Role.TABLE, A.Role.TREE))
        title = self.find(dialog, lambda a: a.get_role() == A.Role.LABEL
                          and (a.get_name() or "").startswith(c.tr(context, "Public holidays in %1:").split("%")[0]))
        if check(preview is not None and title is not None, "the preview and its title show"):
            check(preview.get_name() == title.get_name(), "the preview is named by its title (%r)" % preview.get_name())
            date, name = preview.get_accessible_at(0, 0).get_name(), preview.get_accessible_at(0, 1).get_name()
            self.wait_focus(A.Role.TABLE_CELL)
            role, focused = self.focused()
            check(role == A.Role.TABLE_CELL and date in (focused or "") and name in (focused or ""),
                  "the focus on the preview reads the date and the name (%r, shown %r %r)" % (focused, date, name))
        since = self.mark()
        self.key("Return")
        self.region_name = names[1] if len(names) >= 2 else ""
        said = c.tr(context, "Public holidays of %1 are counted now.").replace("%1", self.region_name)
        self.expect_announced(said, since, "OK in Public Holidays")
        self.pump(10, lambda: self.dialog_gone())
        self.activate_window()

    def walk_import(self):
        A, c = self.Atspi, self.c
        context = "daytab::ImportPreviewDialog"
        # Two working days in each of the years shown, the month's and the next.
        year = self.next_first.year
        dates = weekdays_of(datetime.date(year, 5, 4), 2, 7) + weekdays_of(datetime.date(year + 1, 5, 3), 2, 7)
        ics = os.path.join(self.folder, "closed.ics")
        with open(ics, "w", encoding="utf-8", newline="") as f:
            f.write(base.calendar_file(dates))
        self.wait_focus(A.Role.TABLE_CELL)
        self.key("shift+Tab")   # to Read, from which open_menu_on starts
        # The region's choice is there to undo; Redo is not, and the keys pass
        # it by, then Today, Week Numbers, Count Working Days and the holiday
        # list.
        undo = c.tr("daytab::SettingsUndoActions", "Undo %1").replace(
            "%1", c.tr("daytab::RegionDialog", "Count Public Holidays of %1").replace("%1", self.region_name))
        self.open_menu_on("daytab::HolidayCalendarActions", "Import holidays from calendar file…", first=undo)
        name_box = self.wait_for(lambda a: a.get_role() == A.Role.TEXT
                                 and a.get_state_set().contains(A.StateType.EDITABLE)
                                 and a.get_state_set().contains(A.StateType.FOCUSED))
        if not check(name_box is not None, "the file dialog asks for the file"):
            return
        name_box.set_text_contents(ics)
        self.key("Return")
        preview = self.dialog(c.tr(context, "Import holidays"))
        if not check(preview is not None, "the import's preview opens"):
            return
        counts = self.find(preview, lambda a: a.get_role() == A.Role.LABEL
                           and (a.get_name() or "").startswith(c.tr(context, "New: %1, already listed: %2, on weekend days: %3, outside %4: %5").split("%")[0]))
        self.pump(10, lambda: counts is not None or bool(self.find(preview, lambda a: False)))
        self.pump(10, lambda: self.find(preview, lambda a: a.get_role() == A.Role.LABEL and (a.get_name() or "")
                                        .startswith(c.tr(context, "New: %1, already listed: %2, on weekend days: %3, outside %4: %5").split("%")[0])) is not None)
        lines = lambda: [a.get_name() for a in self.find_all(preview, lambda a: a.get_role() == A.Role.LABEL and self.showing(a))]
        new = c.tr(context, "New: %1, already listed: %2, on weekend days: %3, outside %4: %5").split("%")[0]
        room = c.tr(context, "Room left in the holiday list: %1 of %2.").split("%")[0]
        told = lambda: "\n".join([t for t in lines() if t.startswith(new)] + [t for t in lines() if t.startswith(room)])
        self.pump(10, lambda: self.announced(told()))
        check(self.announced(told()), "the preview's counts are announced (%r, %r)"
              % (told(), self.announcements()[-2:]))
        self.expect_all_named(preview, "the import's preview")
        listed = self.find(preview, lambda a: a.get_role() == A.Role.LIST)
        check(listed is not None and listed.get_name() == c.tr(context, "Dates in the file"),
              "the list of dates is named (%r)" % (listed.get_name() if listed else None))
        bar = self.find(preview, lambda a: a.get_role() == A.Role.PROGRESS_BAR)
        check(bar is not None and bar.get_name() == c.tr(context, "Reading the calendar file"),
              "the progress bar is named (%r)" % (bar.get_name() if bar else None))
        self.expect_focus(A.Role.SPIN_BUTTON, c.tr(context, "From"), "the preview opens")
        before = told()
        since = self.mark()
        self.key("Up")
        self.pump(10, lambda: told() != before and self.announced(told(), since))
        check(told() != before and self.announced(told(), since),
              "a new year announces the new counts (%r)" % self.announcements(since)[-1:])
        since = self.mark()
        self.key("Return")
        self.pump(10, lambda: self.dialog_gone())
        self.activate_window()
        added = c.tr_n("daytab::HolidayCalendarActions", "%Ln holidays added.", 2)
        self.expect_announced(added, since, "Import")
        self.wait_focus(A.Role.TABLE_CELL)
        role, name = self.focused()
        check(role == A.Role.TABLE_CELL, "after Import the focus is on the grid (%r %r)" % (role, name))


if __name__ == "__main__":
    arguments = sys.argv[1:]
    language = "en"
    if arguments[:1] == ["--language"] and len(arguments) >= 2:
        language, arguments = arguments[1], arguments[2:]
    if len(arguments) != 1:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(os.path.abspath(arguments[0]), language))
