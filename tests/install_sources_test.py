#!/usr/bin/python3
"""regions/install_sources.cmake, which installs the holiday sources once
into the build's cache folder, with a stand-in for npm that fails, is
killed, succeeds or finds another build done first.

    install_sources_test.py CMAKE REGIONS_FOLDER [unittest arguments]

A failed install stops the build with the reason and leaves nothing behind
that a later build would take for installed; a complete folder is used as
it is, without npm.
"""
import glob
import os
import stat
import subprocess
import sys
import tempfile
import unittest

CMAKE = REGIONS = None   # set from the command line

# The stand-ins for npm, run in the folder being installed.  Each writes
# some of node_modules first, as npm ci does before it fails; CALLS counts
# the runs.
NPM = {
    "fails": 'mkdir -p node_modules/date-holidays && echo "npm ERR! network" >&2 && exit 1',
    "killed": 'mkdir -p node_modules/date-holidays && kill -KILL $$',
    "works": 'mkdir -p node_modules/date-holidays && echo "{}" > node_modules/date-holidays/package.json',
    # Another build fills the cache folder while this one installs.
    "overtaken": 'mkdir -p node_modules/date-holidays "$CACHE/node_modules" '
                 '&& touch "$CACHE/node_modules/.daytab-complete" "$CACHE/node_modules/theirs"',
}


class InstallSourcesTest(unittest.TestCase):

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.cache = os.path.join(self.folder.name, "holiday-sources", "0123456789abcdef")
        self.calls = os.path.join(self.folder.name, "calls")

    def tearDown(self):
        self.folder.cleanup()

    def install(self, npm):
        script = os.path.join(self.folder.name, f"npm-{npm}")
        with open(script, "w", encoding="utf-8") as f:
            f.write(f'#!/bin/sh\necho "$@" >> "{self.calls}"\n{NPM[npm]}\n')
        os.chmod(script, os.stat(script).st_mode | stat.S_IXUSR)
        env = dict(os.environ, CACHE=self.cache)
        return subprocess.run([CMAKE, f"-DNPM={script}", f"-DSOURCE={REGIONS}", f"-DCACHE={self.cache}", "-P",
                               os.path.join(REGIONS, "install_sources.cmake")],
                              capture_output=True, text=True, env=env, timeout=120)

    def npm_runs(self):
        if not os.path.exists(self.calls):
            return []
        with open(self.calls, encoding="utf-8") as f:
            return f.read().splitlines()

    def left_over(self):
        return sorted(os.path.basename(p) for p in glob.glob(self.cache + "*"))

    def test_a_failed_install_stops_the_build_and_leaves_nothing(self):
        for npm in ("fails", "killed"):
            with self.subTest(npm):
                done = self.install(npm)
                self.assertNotEqual(done.returncode, 0)
                self.assertIn("npm ci could not install the holiday sources", done.stderr)
                self.assertEqual(self.left_over(), [])

    def test_an_install_is_made_whole_and_then_used_without_npm(self):
        done = self.install("works")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(self.npm_runs(), ["ci --ignore-scripts --prefer-offline --no-audit --no-fund --loglevel=error"])
        self.assertEqual(self.left_over(), [os.path.basename(self.cache)])
        for name in ("package.json", "package-lock.json", "node_modules/.daytab-complete",
                     "node_modules/date-holidays/package.json"):
            self.assertTrue(os.path.exists(os.path.join(self.cache, name)), name)
        # Offline afterwards: npm would fail, and is not asked.
        done = self.install("fails")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(len(self.npm_runs()), 1)

    def test_an_incomplete_folder_is_installed_again(self):
        os.makedirs(os.path.join(self.cache, "node_modules", "date-holidays"))
        done = self.install("fails")
        self.assertNotEqual(done.returncode, 0)
        # The incomplete folder is not taken for an installed one.
        done = self.install("works")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertTrue(os.path.exists(os.path.join(self.cache, "node_modules", ".daytab-complete")))
        self.assertEqual(self.left_over(), [os.path.basename(self.cache)])

    def test_a_folder_another_build_completed_meanwhile_is_kept(self):
        done = self.install("overtaken")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertTrue(os.path.exists(os.path.join(self.cache, "node_modules", "theirs")))
        self.assertEqual(self.left_over(), [os.path.basename(self.cache)])


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(f"usage: {sys.argv[0]} CMAKE REGIONS_FOLDER [unittest arguments]")
    CMAKE, REGIONS = sys.argv[1], os.path.abspath(sys.argv[2])
    unittest.main(argv=[sys.argv[0], *sys.argv[3:]], verbosity=2)
