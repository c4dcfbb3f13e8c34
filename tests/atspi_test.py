#!/usr/bin/python3
"""The month view as a screen reader hears it, read from outside over AT-SPI.

Starts a session bus, the accessibility bus launcher and an X server of its
own, runs the program from a copy in a temporary folder with accessibility
switched on, presses keys with xdotool and reads the accessible tree and its
events through libatspi, the way Orca does.  Everything it starts it stops
again, and a watchdog ends the run if anything hangs.

With --german, the copy runs in German instead and only its captions are
read: the translations travel inside the executable.  With --open-with
DESKTOP_FILE, the desktop entry is validated and the copy is started by its
Exec line with a calendar file for %f, as a file manager's "Open with" does:
the import's preview shows, its Import button is pressed, and the file's
dates become non-working days in the month view.

Divisions: check, Timeout and on_alarm (the failures kept, the watchdog);
long_date, month_grid and description (what each cell should say); Bus,
start_x and start_session_bus (the buses and the X server, and their
stopping); german_captions, calendar_file and exec_line (the German
captions, the file to import, the desktop entry's Exec line);
atspi_dialogs_test.py takes the checks, the watchdog, the buses, month_grid
and calendar_file from here; main; then run, the walk itself: the
program found in the tree, the month view as a table with its headers and
weeks, the focus moved by keys, Space's selection, the two choices and a
mark, the next month, the import through the grid's menu and the holiday
list.

Usage: atspi_test.py [--german | --open-with DESKTOP_FILE] PROGRAM
"""

import datetime
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import warnings
import xml.etree.ElementTree

DEADLINE_SECONDS = 60
WEEKDAYS = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"]
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
          "September", "October", "November", "December"]

failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)
    return ok


class Timeout(Exception):
    pass


def on_alarm(signum, frame):
    raise Timeout("the test took longer than %d seconds" % DEADLINE_SECONDS)


def long_date(d):
    """A date as the program names it in the en_US locale."""
    return "%s, %s %d, %d" % (WEEKDAYS[(d.isoweekday()) % 7], MONTHS[d.month - 1], d.day, d.year)


def month_grid(first_of_month):
    """The 42 dates the month view shows for the month of `first_of_month`
    (blank cells after the last week as None)."""
    start = first_of_month - datetime.timedelta(days=first_of_month.isoweekday() % 7)
    next_month = (first_of_month.replace(day=28) + datetime.timedelta(days=4)).replace(day=1)
    last = next_month - datetime.timedelta(days=1)
    end = last + datetime.timedelta(days=(6 - last.isoweekday() % 7))
    cells = []
    for i in range(42):
        d = start + datetime.timedelta(days=i)
        cells.append(d if d <= end else None)
    return cells


def description(d, month, today=None):
    working = d.isoweekday() % 7 not in (0, 6)
    text = "working day" if working else "non-working day"
    return text + (", other month" if d.month != month else "") + (", today" if d == today else "")


class Bus:
    """The processes of one run, stopped in reverse order."""

    def __init__(self):
        self.processes = []

    def start(self, args, **kwargs):
        p = subprocess.Popen(args, stdin=subprocess.DEVNULL, **kwargs)
        self.processes.append(p)
        return p

    def stop(self):
        for p in reversed(self.processes):
            if p.poll() is None:
                p.terminate()
        for p in reversed(self.processes):
            try:
                p.wait(timeout=5)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()


def start_x(bus, env):
    read_end, write_end = os.pipe()
    bus.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "800x600x24", "-nolisten", "tcp",
               "-noreset"], pass_fds=(write_end,), env=env, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    with os.fdopen(read_end, "rb") as pipe:
        while not number.endswith(b"\n"):
            chunk = pipe.read(1)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            number += chunk
    return ":" + number.decode().strip()


def start_session_bus(bus, env, folder):
    p = bus.start(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1",
                   "--address=unix:dir=" + folder], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    address = p.stdout.readline().decode().strip()
    if not address:
        raise RuntimeError("dbus-daemon did not start")
    return address


# The captions of the window's buttons and choices, as the German
# translation gives them.
CAPTIONS = ["Done", "Save", "Read", "Working Day", "Non-Working Day"]


def german_captions():
    ts = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "translations", "daytab_de.ts")
    found = {}
    for message in xml.etree.ElementTree.parse(ts).iter("message"):
        source = message.findtext("source")
        if source in CAPTIONS and message.findtext("translation"):
            found[source] = message.findtext("translation")
    return [found.get(c, "(%s untranslated)" % c) for c in CAPTIONS]


def calendar_file(dates):
    """An iCalendar file with a whole-day event on each date."""
    lines = ["BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Test//Test//EN"]
    for d in dates:
        lines += ["BEGIN:VEVENT", "UID:closed-%s" % d.isoformat(), "DTSTAMP:20260101T000000Z", "SUMMARY:Closed",
                  "DTSTART;VALUE=DATE:" + d.strftime("%Y%m%d"), "END:VEVENT"]
    lines.append("END:VCALENDAR")
    return "\r\n".join(lines) + "\r\n"


def exec_line(desktop_file):
    with open(desktop_file, encoding="utf-8") as f:
        for line in f:
            if line.startswith("Exec="):
                return line[len("Exec="):].split()
    return []


def main(program, german=False, desktop_file=None):
    signal.signal(signal.SIGALRM, on_alarm)
    signal.alarm(DEADLINE_SECONDS)
    folder = tempfile.mkdtemp(prefix="daytab-atspi-")
    bus = Bus()
    try:
        run(program, folder, bus, german, desktop_file)
    except Timeout as e:
        check(False, str(e))
    finally:
        bus.stop()
        shutil.rmtree(folder, ignore_errors=True)
        signal.alarm(0)
    if failures:
        print("%d check(s) failed" % len(failures))
        return 1
    return 0


def run(program, folder, bus, german, desktop_file):
    runtime = os.path.join(folder, "runtime")
    os.mkdir(runtime, 0o700)
    env = {
        "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
        "HOME": folder,
        "XDG_RUNTIME_DIR": runtime,
        "XDG_DATA_HOME": os.path.join(folder, "data"),
        "XDG_CONFIG_HOME": os.path.join(folder, "config"),
        "LANG": "en_US.UTF-8",
        "LC_ALL": "en_US.UTF-8",
    }
    if german:
        env.update(LANGUAGE="de", LANG="de_DE.UTF-8", LC_ALL="de_DE.UTF-8")
    env["DISPLAY"] = start_x(bus, env)
    env["DBUS_SESSION_BUS_ADDRESS"] = start_session_bus(bus, env, runtime)
    bus.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env,
              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    # libatspi finds the buses through the environment when it is loaded.
    os.environ.clear()
    os.environ.update(env)
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib

    # The program runs from a copy, so that its settings file stays in the folder.
    # Its window library goes with it.
    copy = os.path.join(folder, "daytab")
    shutil.copy(program, copy)
    shutil.copy(os.path.join(os.path.dirname(program), "libdaytab-window.so"), folder)
    app_env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    arguments = [copy]
    closed = []   # the dates of the calendar file opened with the program
    if desktop_file:
        validation = subprocess.run(["desktop-file-validate", desktop_file], capture_output=True, text=True)
        check(validation.returncode == 0 and not validation.stdout.strip(),
              "desktop-file-validate passes the entry (%s)" % (validation.stdout + validation.stderr).strip())
        # Three working days of this month, shown when the window opens.
        day = datetime.date.today().replace(day=1)
        while len(closed) < 3:
            if day.isoweekday() % 7 not in (0, 6):
                closed.append(day)
            day += datetime.timedelta(days=1)
        path = os.path.join(folder, "closing days.ics")
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write(calendar_file(closed))
        command = exec_line(desktop_file)
        check(command[:1] == ["daytab"] and "%f" in command, "the entry runs daytab with %%f (%r)" % command)
        arguments = [copy if word == "daytab" else path if word == "%f" else word for word in command]
    bus.start(arguments, cwd=folder, env=app_env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    focused = []     # names of the objects that gained the focus, in order
    selected = []    # (name, 1 or 0) of the objects selected or no longer selected
    renamed = []     # names given to objects
    described = []   # (name, description) of objects given a new description

    def on_event(event):
        try:
            name = event.source.get_name()
            if event.type == "object:state-changed:focused" and event.detail1 == 1:
                focused.append(name)
            elif event.type == "object:state-changed:selected":
                selected.append((name, event.detail1))
            elif event.type == "object:property-change:accessible-name":
                renamed.append(name)
            elif event.type == "object:property-change:accessible-description":
                described.append((name, event.source.get_description()))
        except GLib.Error:
            pass

    listener = Atspi.EventListener.new(on_event)
    events = ["object:state-changed:focused", "object:state-changed:selected",
              "object:property-change:accessible-name", "object:property-change:accessible-description"]
    for e in events:
        listener.register(e)

    def pump(seconds, until=lambda: False):
        end = time.monotonic() + seconds
        context = GLib.MainContext.default()
        while time.monotonic() < end and not until():
            while context.iteration(False):
                pass
            if until():
                break
            time.sleep(0.02)

    def find_app():
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            a = desktop.get_child_at_index(i)
            if a is not None and a.get_name() == "daytab":
                return a
        return None

    app = None
    end = time.monotonic() + 20
    while app is None and time.monotonic() < end:
        pump(0.2)
        app = find_app()
    if not check(app is not None, "the program shows in the accessibility tree"):
        return

    def find(acc, wanted, depth=0):
        """The first object below `acc` for which `wanted` holds, the table's
        cells left out."""
        if wanted(acc):
            return acc
        if depth > 8 or acc.get_role() == Atspi.Role.TABLE:
            return None
        for i in range(acc.get_child_count()):
            found = find(acc.get_child_at_index(i), wanted, depth + 1)
            if found is not None:
                return found
        return None

    def find_named(acc, name):
        return find(acc, lambda a: a.get_name() == name)

    if german:
        names = []

        def collect(acc, depth=0):
            if depth > 8:
                return
            if acc.get_role() in (Atspi.Role.PUSH_BUTTON, Atspi.Role.LABEL):
                names.append(acc.get_name())
            for i in range(acc.get_child_count()):
                collect(acc.get_child_at_index(i), depth + 1)

        wanted = german_captions()
        pump(1, lambda: find_named(app, wanted[0]) is not None)
        collect(app)
        missing = [c for c in wanted if c not in names]
        check(not missing, "the copy alone shows its captions in German (missing %r of %r)" % (missing, names[:12]))
        return

    table = find(app, lambda a: a.get_role() == Atspi.Role.TABLE)
    if not check(table is not None, "the month view is a table"):
        return
    check(table.get_name() == "Month view", "the table is named Month view (%r)" % table.get_name())
    check(table.get_n_rows() == 6 and table.get_n_columns() == 7,
          "the table has 6 rows and 7 columns (%d x %d)" % (table.get_n_rows(), table.get_n_columns()))
    check(table.get_child_count() == 49, "the table has 49 children (%d)" % table.get_child_count())

    headers = [table.get_column_header(c) for c in range(7)]
    names = [h.get_name() if h is not None else None for h in headers]
    check(names == WEEKDAYS, "the column headers are the weekdays (%r)" % names)
    roles = [h.get_role() if h is not None else None for h in headers]
    check(all(r in (Atspi.Role.COLUMN_HEADER, Atspi.Role.TABLE_COLUMN_HEADER) for r in roles),
          "the column headers have the column header role (%r)" % roles[:1])

    today = datetime.date.today()
    first = today.replace(day=1)

    def expect_month(first_of_month, what):
        dates = month_grid(first_of_month)
        wrong = []
        for i, d in enumerate(dates):
            cell = table.get_accessible_at(i // 7, i % 7)
            name = cell.get_name()
            want = long_date(d) if d else "No date"
            if name != want:
                wrong.append("%d: %r, not %r" % (i, name, want))
            if d and cell.get_description() != description(d, first_of_month.month, today):
                wrong.append("%d: described %r" % (i, cell.get_description()))
            # The place a reader reads for a child: its row and column.
            extents = table.get_row_column_extents_at_index(i)
            if tuple(extents[1:3]) != (i // 7, i % 7):
                wrong.append("%d: at %r" % (i, tuple(extents[1:3])))
        check(not wrong, what + ("" if not wrong else ": " + "; ".join(wrong[:4])))

    if desktop_file:
        def import_button():
            return find(app, lambda a: a.get_role() == Atspi.Role.PUSH_BUTTON and a.get_name() == "Import"
                        and a.get_state_set().contains(Atspi.StateType.ENABLED))

        pump(15, lambda: import_button() is not None)
        button = import_button()
        if not check(button is not None, "the file opened with the program shows the import's preview"):
            return
        button.do_action(0)

        def closed_descriptions():
            return [cell_description(d) for d in closed]

        def cell_description(d):
            i = month_grid(first).index(d)
            return table.get_accessible_at(i // 7, i % 7).get_description()

        # Each with the name the file gives it, after the date its name gives.
        wanted = ["non-working day; Closed" + (", today" if d == today else "") for d in closed]
        pump(10, lambda: closed_descriptions() == wanted)
        check(closed_descriptions() == wanted,
              "the file's dates are non-working days named in the month view (%r)" % closed_descriptions())
        return

    expect_month(first, "the cells name and describe the days of this month")
    # Each week row tells its ISO week, by its Monday.
    grid = month_grid(first)
    weeks = [table.get_row_description(r) for r in range(6)]
    wanted = ["Week %d" % grid[r * 7 + 1].isocalendar()[1] if grid[r * 7 + 1] else "" for r in range(6)]
    check(weeks == wanted, "the rows tell their weeks (%r, not %r)" % (weeks, wanted))
    # The children past the day cells are the headers; asking the table for
    # their place must not break it.
    check(table.get_row_column_extents_at_index(48) is not None and table.get_n_rows() == 6,
          "the table answers for a header's index")

    def cell_at(d, first_of_month):
        i = month_grid(first_of_month).index(d)
        return table.get_accessible_at(i // 7, i % 7)

    def states(acc):
        return acc.get_state_set()

    window = subprocess.run(["xdotool", "search", "--sync", "--name", "^DAYTAB$"], env=env,
                            capture_output=True, text=True, timeout=15).stdout.split()
    if not check(len(window) >= 1, "the window is on the X server"):
        return
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], env=env, timeout=15)

    def key(*keys):
        subprocess.run(["xdotool", "key", "--delay", "30"] + list(keys), env=env, timeout=15)

    pump(0.5)
    focused.clear()
    key("shift+Tab")
    pump(5, lambda: long_date(today) in focused)
    check(long_date(today) in focused, "Shift+Tab into the grid announces today's cell (%r)" % focused[-3:])
    check(states(cell_at(today, first)).contains(Atspi.StateType.FOCUSED), "today's cell is focused")

    key("Home")
    pump(5, lambda: focused and focused[-1] == long_date(first))
    check(focused and focused[-1] == long_date(first), "Home announces the 1st (%r)" % focused[-1:])

    # The first working day after the 1st, reached with Right.
    day = first
    while day == first or day.isoweekday() % 7 in (0, 6):
        key("Right")
        day += datetime.timedelta(days=1)
    pump(5, lambda: focused and focused[-1] == long_date(day))
    check(focused and focused[-1] == long_date(day), "Right announces the next day (%r)" % focused[-1:])
    cell = cell_at(day, first)
    check(not states(cell).contains(Atspi.StateType.SELECTED), "the day is not selected yet")

    selected.clear()
    key("space")
    pump(5, lambda: (long_date(day), 1) in selected)
    check((long_date(day), 1) in selected, "Space announces the focus cell selected (%r)" % selected[-2:])
    check(states(cell_at(day, first)).contains(Atspi.StateType.SELECTED), "Space selects the focus cell")
    working = find_named(app, "Working Day")
    check(working is not None and working.get_description() == "Current status of the selection",
          "the marked choice says it is the status of the selection")

    # The two choices are buttons to a reader, with a press action and the
    # key that presses them.
    for name, keys in (("Working Day", "Alt+W"), ("Non-Working Day", "Alt+N")):
        choice = find_named(app, name)
        if not check(choice is not None, "%s is in the tree" % name):
            continue
        check(choice.get_role() == Atspi.Role.PUSH_BUTTON, "%s is a button (%s)" % (name, choice.get_role_name()))
        if not check("Action" in choice.get_interfaces(), "%s has actions" % name):
            continue
        count = Atspi.Action.get_n_actions(choice)
        with warnings.catch_warnings():
            # get_action_name is deprecated for atspi_action_get_name, which
            # the bindings cannot name beside Accessible.get_name.
            warnings.simplefilter("ignore", DeprecationWarning)
            names = [Atspi.Action.get_action_name(choice, i).lower() for i in range(count)]
        bindings = [Atspi.Action.get_key_binding(choice, i) for i in range(count)]
        check(names == ["press"], "%s has the one action press (%r)" % (name, names))
        check(bindings == [keys], "%s is pressed with %s (%r)" % (name, keys, bindings))

    # Today's cell says so after its status.
    on_today = ", today" if day == today else ""
    described.clear()
    key("alt+n")
    pump(5, lambda: (long_date(day), "non-working day" + on_today) in described)
    check((long_date(day), "non-working day" + on_today) in described,
          "Alt+N announces the cell's new description (%r)" % described[-2:])
    check(cell_at(day, first).get_description() == "non-working day" + on_today,
          "Alt+N makes the day a non-working day")
    non_working = find_named(app, "Non-Working Day")
    check(non_working is not None and non_working.get_description() == "Current status of the selection",
          "the marker moved to Non-Working Day")
    key("alt+w")
    pump(5, lambda: cell_at(day, first).get_description() == "working day" + on_today)
    check(cell_at(day, first).get_description() == "working day" + on_today, "Alt+W makes it a working day again")
    selected.clear()
    key("space")
    pump(5, lambda: (long_date(day), 0) in selected)
    check((long_date(day), 0) in selected, "Space again announces the selection cleared (%r)" % selected[-2:])

    renamed.clear()
    key("Next")
    next_first = (first.replace(day=28) + datetime.timedelta(days=4)).replace(day=1)
    target = next_first.replace(day=day.day)
    pump(5, lambda: focused and focused[-1] == long_date(target))
    check(focused and focused[-1] == long_date(target),
          "PageDown announces the same day of the next month (%r)" % focused[-1:])
    expect_month(next_first, "the cells name and describe the days of the next month")
    new_names = set(long_date(d) for d in month_grid(next_first) if d) - set(
        long_date(d) for d in month_grid(first) if d)
    check(new_names <= set(renamed), "the new month announces the cells' new names (%d of %d)"
          % (len(new_names & set(renamed)), len(new_names)))
    check(table.get_description() == "%s %d" % (MONTHS[next_first.month - 1], next_first.year),
          "the table describes the month shown (%r)" % table.get_description())

    focused.clear()
    key("Tab")
    pump(5, lambda: "Previous year" in focused)
    check("Previous year" in focused, "Tab goes on to the button named Previous year (%r)" % focused[-2:])
    check(not states(cell_at(target, next_first)).contains(Atspi.StateType.FOCUSED),
          "the cell is no longer focused")

    # A calendar file imported through the grid's menu reaches the reader as
    # a mark does: the day it lists is told it is a non-working day now.
    imported = next_first.replace(day=8)
    while imported.isoweekday() % 7 in (0, 6):
        imported += datetime.timedelta(days=1)
    ics = os.path.join(folder, "closed.ics")
    with open(ics, "w", newline="") as f:
        f.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//EN\r\nBEGIN:VEVENT\r\nUID:c\r\n"
                "SUMMARY:Closed\r\nDTSTART;VALUE=DATE:%s\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"
                % imported.strftime("%Y%m%d"))

    def wait_for(what, seconds=10):
        found = []
        pump(seconds, lambda: found.append(find(app, what)) or found[-1] is not None)
        return found[-1] if found else None

    # Each dialog is answered with Return, once its button is there to take
    # it: an action called over AT-SPI would wait for the next dialog to close.
    def answer(button_name):
        button = wait_for(lambda a: a.get_role() == Atspi.Role.PUSH_BUTTON and a.get_name() == button_name
                          and states(a).contains(Atspi.StateType.ENABLED)
                          and states(a).contains(Atspi.StateType.SHOWING))
        if check(button is not None, "the dialog shows its button %s" % button_name):
            key("Return")

    focused.clear()
    key("shift+Tab")
    pump(5, lambda: focused and focused[-1] == long_date(target))
    # The menu is a popup, outside the tree: its entries are read as they
    # get the focus.
    key("shift+F10")
    chosen = lambda: focused and (focused[-1] or "").startswith("Import holidays from calendar file")
    for _ in range(6):
        key("Down")
        pump(2, chosen)
        if chosen():
            break
    if check(chosen(), "Shift+F10 opens the grid's menu with the import (%r)" % focused[-2:]):
        key("Return")
        name_box = wait_for(lambda a: a.get_role() == Atspi.Role.TEXT
                            and states(a).contains(Atspi.StateType.EDITABLE) and states(a).contains(Atspi.StateType.FOCUSED))
        if check(name_box is not None, "the file dialog asks for the file"):
            name_box.set_text_contents(ics)
            described.clear()
            answer("Open")
            answer("Import")
            told = (long_date(imported), "non-working day; Closed")
            pump(10, lambda: told in described)
            check(told in described, "the import announces the listed day's new description, its name with it (%r)"
                  % described[-2:])

    # The holiday list, Ctrl+L: Qt's own accessible table over its model.
    # Without a window manager the closed message box leaves the keyboard
    # nowhere: back to the window first.
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], env=env, timeout=15)
    pump(0.5)
    focused.clear()
    key("ctrl+l")
    holidays = wait_for(lambda a: a.get_role() == Atspi.Role.TABLE and a.get_name() == "Holidays")
    if check(holidays is not None, "Ctrl+L opens the holiday list, a table named Holidays"):
        rows, columns = holidays.get_n_rows(), holidays.get_n_columns()
        headers = [holidays.get_column_header(c).get_name() for c in range(columns)]
        check(headers == ["Date", "Weekday", "Name"], "the table's columns are Date, Weekday, Name (%r)" % headers)
        cells = [[holidays.get_accessible_at(r, c).get_name() for c in range(columns)] for r in range(rows)]
        check(["%d/%d/%d" % (imported.month, imported.day, imported.year), imported.strftime("%A"), "Closed"] in cells,
              "the imported day is a row with its weekday and name (%r)" % cells)
        count = find(app, lambda a: a.get_role() == Atspi.Role.LABEL and (a.get_name() or "").endswith("listed"))
        check(count is not None and count.get_name() == "%d of 100 holidays listed" % rows,
              "the count line says how many rows the table has (%r)" % (count.get_name() if count else None))
        first_cell = "%d/%d/%d" % (imported.month, imported.day, imported.year)
        pump(5, lambda: first_cell in focused)
        check(first_cell in focused, "the table's first cell takes the focus as the list opens (%r)" % focused[-3:])
        key("Escape")
        pump(5, lambda: find(app, lambda a: a.get_role() == Atspi.Role.TABLE and a.get_name() == "Holidays") is None)
    for e in events:
        listener.deregister(e)


if __name__ == "__main__":
    arguments = sys.argv[1:]
    german = arguments[:1] == ["--german"]
    if german:
        arguments = arguments[1:]
    desktop = None
    if arguments[:1] == ["--open-with"] and len(arguments) >= 2:
        desktop = os.path.abspath(arguments[1])
        arguments = arguments[2:]
    if len(arguments) != 1:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(os.path.abspath(arguments[0]), german, desktop))
