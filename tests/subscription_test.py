#!/usr/bin/python3
"""Subscribed calendars from the shell, against real servers on 127.0.0.1.

    subscription_test.py DAYTAB [unittest arguments]

The tests start their own servers and end them: python3's http.server
(tests/feed_server.py, which answers If-Modified-Since and serves the faults
a published calendar meets) and Debian's xandikos, a CalDAV server that
answers If-None-Match.  The answers that count the subscribed days are
checked against numpy's busday_count.

Divisions: environment, run, event and calendar (the program's runs and the
feeds' text) and FEED, the closing days served; Server and Xandikos (the two
servers); section, days_in and value (the settings file read back);
SubscriptionTestCase, the base of the tests with a server of their own;
FirstFetchTest (the first fetch, webcal: and bad addresses, unsubscribing);
RefreshTest (Not Modified, a changed and a moved feed, bad fetches, a first
fetch of a bad feed, a gone feed, two refreshes at once); CalDavTest
(xandikos's ETag); Keyring and PasswordTest (a password asked on a terminal,
one the server refuses, none without a terminal, one in the address).
"""
import datetime
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.parse
import urllib.request
from concurrent.futures import ThreadPoolExecutor

import numpy as np

DAYTAB = None
HERE = os.path.dirname(os.path.abspath(__file__))
HEADER = "--- Subscriptions ----------"


def environment(bus="unix:path=/nonexistent/bus"):
    """The shell's environment: no display, and a session bus of the test's own, or none, so that no test meets
    the keyring of the user who runs it."""
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env.update(LC_ALL="C", LANG="C", no_proxy="127.0.0.1", NO_PROXY="127.0.0.1", DBUS_SESSION_BUS_ADDRESS=bus)
    return env


def run(*args, timeout=120, bus="unix:path=/nonexistent/bus"):
    done = subprocess.run([DAYTAB, *args], capture_output=True, text=True, env=environment(bus), timeout=timeout,
                          stdin=subprocess.DEVNULL)
    plain = str.maketrans("", "", "\u2068\u2069")
    return done.returncode, done.stdout.translate(plain), done.stderr.translate(plain)


def event(uid, start, summary, end=None, extra=()):
    lines = ["BEGIN:VEVENT", f"UID:{uid}", "DTSTAMP:20260101T000000Z",
             f"DTSTART;VALUE=DATE:{start:%Y%m%d}", f"SUMMARY:{summary}", *extra]
    if end:
        lines.insert(4, f"DTEND;VALUE=DATE:{end:%Y%m%d}")
    return lines + ["END:VEVENT"]


def calendar(*events, name=None, ttl=None):
    lines = ["BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//daytab tests//EN"]
    if name:
        lines.append(f"X-WR-CALNAME:{name}")
    if ttl:
        lines.append(f"X-PUBLISHED-TTL:{ttl}")
    for e in events:
        lines += e
    lines.append("END:VCALENDAR")
    return "".join(line + "\r\n" for line in lines).encode()


D = datetime.date
# Six closing days on weekdays in 2027, one of them two days long.
FEED = calendar(event("c1", D(2027, 1, 4), "Winter closing", D(2027, 1, 6)),
                event("c2", D(2027, 3, 17), "Founders' day"),
                event("c3", D(2027, 7, 5), "Summer closing"),
                event("c4", D(2027, 11, 26), "Thanksgiving Friday"),
                event("c5", D(2027, 12, 27), "Year-end closing"),
                name="ACME closing days", ttl="PT6H")
FEED_DAYS = {D(2027, 1, 4), D(2027, 1, 5), D(2027, 3, 17), D(2027, 7, 5), D(2027, 11, 26), D(2027, 12, 27)}


class Server:
    """A server process on 127.0.0.1 that prints its port when it listens."""

    def __init__(self, args):
        self.process = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.port = int(self.process.stdout.readline())

    def stop(self):
        self.process.kill()
        self.process.wait()


class Xandikos:
    def __init__(self, root):
        import socket
        with socket.socket() as s:
            s.bind(("127.0.0.1", 0))
            self.port = s.getsockname()[1]
        self.process = subprocess.Popen(["xandikos", "--defaults", "-d", root, "-l", "127.0.0.1",
                                         "-p", str(self.port)], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.base = f"http://127.0.0.1:{self.port}/user/calendars/calendar/"
        deadline = time.monotonic() + 60
        while True:
            try:
                urllib.request.urlopen(self.base, timeout=5).read()
                break
            except OSError:
                if time.monotonic() > deadline or self.process.poll() is not None:
                    raise
                time.sleep(0.1)

    def put(self, name, body):
        request = urllib.request.Request(self.base + name, data=body, method="PUT",
                                         headers={"Content-Type": "text/calendar"})
        return urllib.request.urlopen(request, timeout=30).headers.get("ETag")

    def stop(self):
        self.process.kill()
        self.process.wait()


def section(path):
    """The subscription section's lines of the settings file."""
    with open(path, newline="") as f:
        text = f.read()
    if HEADER not in text:
        return []
    return text.split(HEADER + "\r\n", 1)[1].split("\r\n")[:-1]


def days_in(path):
    lines = [line.split("\t") for line in section(path) if line.startswith("Day\t")]
    dates = [datetime.datetime.strptime(parts[1], "%m/%d/%Y").date() for parts in lines]
    return dates, {d: (parts[2] if len(parts) > 2 else "") for d, parts in zip(dates, lines)}


def value(path, key):
    found = [line.split("\t", 1)[1] for line in section(path) if line.startswith(key + "\t")]
    return found[0] if found else None


class SubscriptionTestCase(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="daytab-subscribe-")
        self.www = os.path.join(self.dir, "www")
        os.mkdir(self.www)
        self.settings = os.path.join(self.dir, "daytab.dat")
        self.server = Server(["/usr/bin/python3", os.path.join(HERE, "feed_server.py"), self.www])
        self.addCleanup(self.server.process.stdout.close)
        self.base = f"http://127.0.0.1:{self.server.port}/"

    def tearDown(self):
        self.server.stop()
        shutil.rmtree(self.dir)

    def publish(self, name, body, mtime=None):
        path = os.path.join(self.www, name)
        with open(path, "wb") as f:
            f.write(body)
        if mtime is not None:
            os.utime(path, (mtime, mtime))

    def daytab(self, *args):
        return run("--settings", self.settings, *args)

    def subscribe(self, address, *more):
        status, out, err = self.daytab("--subscribe", address, "--years", "2027-2028", *more)
        self.assertEqual(status, 0, err)
        return out

    def point_at(self, address):
        """Makes the stored subscription's address another one, as if the publisher's server had changed."""
        with open(self.settings, newline="") as f:
            text = f.read()
        text = re.sub(r"Address\t[^\r]*", "Address\t" + address, text)
        with open(self.settings, "w", newline="") as f:
            f.write(text)


class FirstFetchTest(SubscriptionTestCase):
    def test_first_fetch_counts_the_days_apart_from_the_list(self):
        self.publish("acme.ics", FEED)
        out = self.subscribe(self.base + "acme.ics")
        self.assertIn('"ACME closing days"', out)
        self.assertIn("Days: 6 (2027: 6)", out)
        listed = [line for line in out.splitlines() if re.match(r"\d{4}-", line)]
        self.assertEqual(len(listed), 6)
        self.assertIn("2027-03-17\tWednesday\tFounders' day (ACME closing days)", listed)
        dates, names = days_in(self.settings)
        self.assertEqual(set(dates), FEED_DAYS)
        self.assertEqual(names[D(2027, 7, 5)], "Summer closing")
        self.assertEqual(value(self.settings, "Interval"), str(6 * 3600))
        self.assertIsNotNone(value(self.settings, "Last-Modified"))
        # The holiday list stays empty: the days take none of its room.
        with open(self.settings, newline="") as f:
            self.assertEqual(f.read().split("\r\n")[9], "0")

        # The answers count the days as non-working days, as numpy does.
        holidays = np.array(sorted(FEED_DAYS), dtype="datetime64[D]")
        for start, end in [("2027-01-01", "2027-12-31"), ("2027-03-01", "2027-03-31"), ("2026-12-31", "2027-01-08")]:
            status, out, err = self.daytab("--count", start, end)
            self.assertEqual(status, 0, err)
            begin = np.datetime64(start) + 1
            expected = np.busday_count(begin, np.datetime64(end) + 1, holidays=holidays)
            self.assertEqual(int(out), expected, (start, end))
        status, out, _ = self.daytab("--add", "1", "2027-01-01")
        self.assertEqual(out.strip(), "2027-01-06")
        status, out, _ = self.daytab("--list", "--years", "2027-2027")
        self.assertEqual(len(out.splitlines()), 6)

    def test_webcal_and_bad_addresses(self):
        for address in ["ftp://127.0.0.1/x.ics", "not an address", "file:///etc/passwd"]:
            status, _, err = self.daytab("--subscribe", address)
            self.assertEqual(status, 2, address)
            self.assertIn("no calendar address", err)
        self.assertFalse(os.path.exists(self.settings))

    def test_unsubscribe_removes_it_and_leaves_the_file_as_before(self):
        self.publish("acme.ics", FEED)
        status, _, err = self.daytab("--import", os.devnull)   # no file yet: nothing
        with open(self.settings, "wb") as f:
            f.write(b"--- Weekends ----------\r\ntrue\r\nfalse\r\nfalse\r\nfalse\r\nfalse\r\nfalse\r\ntrue\r\n"
                    b"--- Holidays ----------\r\n1\r\n12/25/2027\r\n")
        with open(self.settings, "rb") as f:
            before = f.read()
        self.subscribe(self.base + "acme.ics")
        status, out, _ = self.daytab("--subscriptions")
        self.assertEqual(status, 0)
        fields = out.strip().split("\t")
        self.assertEqual(fields[:3], [self.base + "acme.ics", "ACME closing days", "6"])
        status, _, err = self.daytab("--unsubscribe", self.base + "acme.ics")
        self.assertEqual(status, 0, err)
        with open(self.settings, "rb") as f:
            self.assertEqual(f.read(), before)
        status, _, err = self.daytab("--unsubscribe", self.base + "acme.ics")
        self.assertEqual(status, 1)
        self.assertIn("no subscription", err)


class RefreshTest(SubscriptionTestCase):
    def test_not_modified_since_keeps_the_copy(self):
        # The file is changed but keeps its time: http.server answers 304 to
        # If-Modified-Since, so the refresh must have asked conditionally.
        self.publish("acme.ics", FEED, mtime=1_700_000_000)
        self.subscribe(self.base + "acme.ics")
        self.publish("acme.ics", calendar(event("x", D(2027, 2, 1), "Other")), mtime=1_700_000_000)
        status, out, err = self.daytab("--refresh")
        self.assertEqual(status, 0, err)
        self.assertIn("has not changed", out)
        self.assertEqual(set(days_in(self.settings)[0]), FEED_DAYS)

    def test_changed_feed_replaces_the_copy_without_duplicates(self):
        self.publish("acme.ics", FEED, mtime=1_700_000_000)
        self.subscribe(self.base + "acme.ics")
        # c3 moves, c6 is new, the others stay: matched by UID, never twice.
        changed = FEED.replace(b"20270705", b"20270712").replace(
            b"END:VCALENDAR", b"\r\n".join(map(str.encode, event("c6", D(2027, 10, 4), "Autumn closing")))
            + b"\r\nEND:VCALENDAR")
        self.publish("acme.ics", changed, mtime=1_800_000_000)
        for _ in range(2):
            status, out, err = self.daytab("--refresh")
            self.assertEqual(status, 0, err)
        dates, names = days_in(self.settings)
        self.assertEqual(len(dates), len(set(dates)))
        self.assertEqual(set(dates), FEED_DAYS - {D(2027, 7, 5)} | {D(2027, 7, 12), D(2027, 10, 4)})
        self.assertEqual(names[D(2027, 7, 12)], "Summer closing")
        status, out, _ = self.daytab("--list", "--years", "2027-2027")
        self.assertEqual(len(out.splitlines()), len(set(out.splitlines())))

    def test_moved_occurrence(self):
        rule = event("r1", D(2027, 5, 3), "Spring closing", extra=["RRULE:FREQ=YEARLY;COUNT=2"])
        self.publish("r.ics", calendar(rule), mtime=1_700_000_000)
        self.subscribe(self.base + "r.ics")
        self.assertEqual(set(days_in(self.settings)[0]), {D(2027, 5, 3), D(2028, 5, 3)})
        moved = event("r1", D(2027, 5, 10), "Spring closing (moved)", extra=["RECURRENCE-ID;VALUE=DATE:20270503"])
        self.publish("r.ics", calendar(rule, moved), mtime=1_800_000_000)
        status, _, err = self.daytab("--refresh")
        self.assertEqual(status, 0, err)
        dates, names = days_in(self.settings)
        self.assertEqual(sorted(dates), [D(2027, 5, 10), D(2028, 5, 3)])
        self.assertEqual(names[D(2027, 5, 10)], "Spring closing (moved)")

    def test_bad_fetches_keep_the_last_good_copy_and_say_so(self):
        self.publish("acme.ics", FEED)
        self.publish("few.ics", calendar(event("c2", D(2027, 3, 17), "Founders' day")), mtime=time.time() + 3600)
        cases = {
            "server error": ("x/status/500", "500"),
            "truncated body": ("x/truncated/acme.ics", ""),
            "html error page": ("x/html", ""),
            "lost most of its days": ("few.ics", "broken calendar"),
            "redirect loop": ("x/loop", "more than 5 times"),
            "5 MB body, announced": ("x/big/5242880", "larger than 4 MB"),
            "5 MB body, unannounced": ("x/unannounced/5242880", "larger than 4 MB"),
            "unknown server": ("x/status/404", "404"),
        }
        for name, (path, reason) in cases.items():
            with self.subTest(name):
                if os.path.exists(self.settings):
                    os.remove(self.settings)
                self.subscribe(self.base + "acme.ics")
                with open(self.settings, "rb") as f:
                    good = f.read()
                self.point_at(self.base + path)
                with open(self.settings, "rb") as f:
                    pointed = f.read()
                status, out, err = self.daytab("--refresh")
                self.assertEqual(status, 1, out)
                self.assertIn("last good copy", err)
                self.assertIn(reason, err)
                with open(self.settings, "rb") as f:
                    self.assertEqual(f.read(), pointed)
                self.assertEqual(set(days_in(self.settings)[0]), FEED_DAYS)
                self.assertNotEqual(good, b"")
                # The answers still count the copy, without the network.
                _, out, _ = self.daytab("--add", "1", "2027-01-01")
                self.assertEqual(out.strip(), "2027-01-06")

    def test_first_fetch_of_a_bad_feed_stores_nothing(self):
        for path in ["x/status/500", "x/html", "x/loop", "x/big/5242880"]:
            with self.subTest(path):
                status, _, err = self.daytab("--subscribe", self.base + path)
                self.assertEqual(status, 1)
                self.assertIn("could not be fetched", err)
                self.assertFalse(os.path.exists(self.settings))

    def test_gone_ends_the_subscription_after_saying_so(self):
        self.publish("acme.ics", FEED)
        self.subscribe(self.base + "acme.ics")
        self.point_at(self.base + "x/status/410")
        status, _, err = self.daytab("--refresh")
        self.assertEqual(status, 0)
        self.assertIn("no longer published", err)
        self.assertEqual(section(self.settings), [])
        _, out, _ = self.daytab("--add", "1", "2027-01-01")
        self.assertEqual(out.strip(), "2027-01-04")

    def test_two_refreshes_at_once_keep_one_good_copy(self):
        self.publish("acme.ics", FEED, mtime=1_700_000_000)
        self.subscribe(self.base + "acme.ics")
        changed = FEED.replace(b"20270705", b"20270712")
        self.publish("acme.ics", changed, mtime=1_800_000_000)
        with ThreadPoolExecutor(4) as pool:
            results = list(pool.map(lambda _: self.daytab("--refresh"), range(4)))
        for status, _, err in results:
            self.assertEqual(status, 0, err)
        lines = section(self.settings)
        self.assertEqual(sum(line.startswith("Address\t") for line in lines), 1)
        dates, _ = days_in(self.settings)
        self.assertEqual(sorted(dates), sorted(FEED_DAYS - {D(2027, 7, 5)} | {D(2027, 7, 12)}))


class CalDavTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="daytab-caldav-")
        self.settings = os.path.join(self.dir, "daytab.dat")
        self.server = Xandikos(os.path.join(self.dir, "dav"))

    def tearDown(self):
        self.server.stop()
        shutil.rmtree(self.dir)

    def test_etag_answers_not_modified_then_a_change(self):
        first = self.server.put("acme.ics", FEED)
        address = self.server.base + "acme.ics"
        status, out, err = run("--settings", self.settings, "--subscribe", address, "--years", "2027-2027")
        self.assertEqual(status, 0, err)
        self.assertEqual(value(self.settings, "ETag"), first)
        status, out, err = run("--settings", self.settings, "--refresh")
        self.assertEqual(status, 0, err)
        self.assertIn("has not changed", out)
        second = self.server.put("acme.ics", FEED.replace(b"20270317", b"20270318"))
        self.assertNotEqual(first, second)
        status, out, err = run("--settings", self.settings, "--refresh")
        self.assertEqual(status, 0, err)
        self.assertEqual(value(self.settings, "ETag"), second)
        dates, _ = days_in(self.settings)
        self.assertEqual(set(dates), FEED_DAYS - {D(2027, 3, 17)} | {D(2027, 3, 18)})


class Keyring:
    """A session bus and gnome-keyring's Secret Service on it, in a home of their own, unlocked without a prompt."""

    def __init__(self, home):
        self.env = dict(os.environ, HOME=home, XDG_DATA_HOME=os.path.join(home, "data"), XDG_RUNTIME_DIR=home)
        self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=self.env)
        self.address = self.bus.stdout.readline().strip()
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.address
        subprocess.run(["gnome-keyring-daemon", "--unlock", "--components=secrets"], input="test keyring",
                       text=True, env=self.env, check=True, capture_output=True, timeout=60)

    def lookup(self, address):
        """The password kept for `address`, or None."""
        done = subprocess.run(["secret-tool", "lookup", "address", address], capture_output=True, text=True,
                              env=self.env, timeout=60)
        return done.stdout if done.returncode == 0 else None

    def stop(self):
        self.bus.kill()
        self.bus.wait()
        self.bus.stdout.close()


class PasswordTest(unittest.TestCase):
    """A calendar behind basic authentication: the password is asked on a terminal, or taken from the address,
    and kept in the desktop's keyring, never in the settings file."""

    USER, PASSWORD = "ann", "s3cret:pw!"

    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="daytab-password-")
        www = os.path.join(self.dir, "www")
        os.mkdir(www)
        with open(os.path.join(www, "team.ics"), "wb") as f:
            f.write(FEED)
        self.settings = os.path.join(self.dir, "daytab.dat")
        self.server = Server(["/usr/bin/python3", os.path.join(HERE, "feed_server.py"), www,
                              "--user", f"{self.USER}:{self.PASSWORD}"])
        self.address = f"http://127.0.0.1:{self.server.port}/x/auth/team.ics"
        home = os.path.join(self.dir, "home")
        os.mkdir(home)
        self.keyring = Keyring(home)

    def tearDown(self):
        self.keyring.stop()
        self.server.stop()
        self.server.process.stdout.close()
        # gnome-keyring ends with its bus, and may still write its files into
        # the home while it does.
        for _ in range(100):
            shutil.rmtree(self.dir, ignore_errors=True)
            if not os.path.exists(self.dir):
                break
            time.sleep(0.1)

    def daytab(self, *args):
        return run("--settings", self.settings, *args, bus=self.keyring.address)

    def on_terminal(self, answers, *args):
        """Runs the shell with a terminal for its input, answering each prompt on standard error in turn; returns
        the status, standard error, and what the terminal showed (its echo)."""
        import pty
        import select
        master, slave = pty.openpty()
        process = subprocess.Popen([DAYTAB, "--settings", self.settings, *args], stdin=slave,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                   env=environment(self.keyring.address))
        os.close(slave)
        err, shown = b"", b""
        pending = list(answers)
        deadline = time.monotonic() + 120
        while process.poll() is None and time.monotonic() < deadline:
            ready, _, _ = select.select([process.stderr, master], [], [], 1)
            if process.stderr in ready:
                err += os.read(process.stderr.fileno(), 4096)
            if master in ready:
                try:
                    shown += os.read(master, 4096)
                except OSError:
                    pass
            # An answer once its prompt is there: the password's prompt flushes what was typed ahead.
            if pending and err.rstrip().endswith(pending[0][0].encode()):
                os.write(master, pending.pop(0)[1].encode() + b"\n")
        if process.poll() is None:
            process.kill()
        err += process.stderr.read()
        process.stderr.close()
        os.close(master)
        return process.wait(timeout=60), err.decode(), shown.decode()

    def test_the_password_asked_on_a_terminal_is_kept_in_the_keyring_only(self):
        status, err, shown = self.on_terminal([("User name:", self.USER), ("Password:", self.PASSWORD)],
                                              "--subscribe", self.address, "--years", "2027-2027")
        self.assertEqual(status, 0, err)
        self.assertIn("asks for a user name and password", err)
        self.assertIn(self.USER, shown)
        self.assertNotIn(self.PASSWORD, shown)
        self.assertEqual(self.keyring.lookup(self.address), self.PASSWORD)
        with open(self.settings, encoding="utf-8") as f:
            self.assertNotIn(self.PASSWORD, f.read())
        # Later fetches take it from the keyring, with no terminal to ask on.
        status, out, err = self.daytab("--refresh")
        self.assertEqual(status, 0, err)
        # Ending the subscription forgets it.
        status, out, err = self.daytab("--unsubscribe", self.address)
        self.assertEqual(status, 0, err)
        self.assertIsNone(self.keyring.lookup(self.address))

    def test_a_password_the_server_refuses_is_not_kept(self):
        status, err, _ = self.on_terminal([("User name:", self.USER), ("Password:", "wrong")],
                                          "--subscribe", self.address)
        self.assertEqual(status, 1)
        self.assertIn("user name and password", err)
        self.assertIsNone(self.keyring.lookup(self.address))
        self.assertFalse(os.path.exists(self.settings))

    def test_without_a_terminal_the_user_is_told_how_to_give_it(self):
        status, out, err = self.daytab("--subscribe", self.address)
        self.assertEqual(status, 1)
        self.assertIn("asks for a user name and password", err)
        self.assertIn("on a terminal", err)
        self.assertFalse(os.path.exists(self.settings))

    def test_a_password_in_the_address_goes_to_the_keyring_not_the_file(self):
        given = self.address.replace("http://", f"http://{self.USER}:{urllib.parse.quote(self.PASSWORD)}@")
        status, out, err = self.daytab("--subscribe", given, "--years", "2027-2027")
        self.assertEqual(status, 0, err)
        self.assertEqual(value(self.settings, "Address"), self.address)
        with open(self.settings, encoding="utf-8") as f:
            text = f.read()
        self.assertNotIn(self.PASSWORD, text)
        self.assertNotIn(urllib.parse.quote(self.PASSWORD), text)
        self.assertEqual(self.keyring.lookup(self.address), self.PASSWORD)
        status, out, err = self.daytab("--refresh")
        self.assertEqual(status, 0, err)


if __name__ == "__main__":
    DAYTAB = os.path.abspath(sys.argv.pop(1))
    unittest.main()
