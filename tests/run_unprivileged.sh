#!/usr/bin/env bash
# Runs a GoogleTest program as the unprivileged user "nobody", for the tests
# that skip as root (file permissions do not bind root).  Fails unless at
# least one test ran and none was skipped.
#   run_unprivileged.sh PROGRAM [ARGUMENTS...]
# Exits 77 (skipped) when not run as root or when setpriv is missing: as an
# ordinary user the tests already run unprivileged in the normal suite.
set -euo pipefail
[ "$(id -u)" -eq 0 ] || { echo "not root: nothing to add"; exit 77; }
command -v setpriv >/dev/null 2>&1 || { echo "setpriv not found"; exit 77; }

program=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
# A copy in a folder that nobody may enter, as the build tree may not be.
cp "$program" "$work/program"
chmod 755 "$work" "$work/program"
mkdir "$work/tmp"
chown 65534:65534 "$work/tmp"
cd "$work"
status=0
TMPDIR="$work/tmp" setpriv --reuid=65534 --regid=65534 --clear-groups "$work/program" "$@" >"$work/out" 2>&1 || status=$?
cat "$work/out"
[ "$status" -eq 0 ] || exit "$status"
grep -q '^\[  SKIPPED \]' "$work/out" && { echo "a test skipped although it ran unprivileged"; exit 1; }
grep -q '^\[  PASSED  \] [1-9]' "$work/out" || { echo "no test ran"; exit 1; }
