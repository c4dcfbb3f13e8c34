#!/usr/bin/env bash
# Runs lupdate over the sources into a temporary copy of the .ts files and
# fails when a file would change (a text added, changed or gone), and runs
# check_ts_files.py, which fails when a file holds a text that is not
# translated yet, an obsolete or doubled one, or a key whose letter is not in
# its translated caption.
#
# usage: check_translations.sh LUPDATE OPTION... -- SOURCE... -- TS_FILE...
set -euo pipefail

usage="usage: check_translations.sh LUPDATE OPTION... -- SOURCE... -- TS_FILE..."
lupdate=${1:?$usage}
shift
options=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do options+=("$1"); shift; done
[ $# -gt 0 ] || { echo "$usage" >&2; exit 2; }
shift
sources=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do sources+=("$1"); shift; done
[ $# -gt 0 ] || { echo "$usage" >&2; exit 2; }
shift
[ $# -gt 0 ] || { echo "$usage" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/daytab-ts.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 1' HUP INT TERM

failures=0
copies=()
for ts in "$@"; do
  if [ ! -f "$ts" ]; then
    echo "FAIL: missing $ts" >&2
    failures=$((failures + 1))
    continue
  fi
  cp "$ts" "$work/"
  copies+=("$work/$(basename "$ts")")
done
[ ${#copies[@]} -gt 0 ] || exit 1

if ! "$lupdate" -silent "${options[@]}" "${sources[@]}" -ts "${copies[@]}" >"$work/lupdate.log" 2>&1; then
  cat "$work/lupdate.log" >&2
  echo "FAIL: lupdate did not run" >&2
  exit 1
fi

for ts in "$@"; do
  [ -f "$ts" ] || continue
  name=$(basename "$ts")
  if ! diff -u "$ts" "$work/$name" >"$work/$name.diff"; then
    echo "FAIL: $name is not up to date with the sources (run scripts/update-translations.sh):" >&2
    cat "$work/$name.diff" >&2
    failures=$((failures + 1))
  fi
  if ! python3 "$(dirname "${BASH_SOURCE[0]}")/check_ts_files.py" "$ts"; then
    failures=$((failures + 1))
  fi
done

if [ "$failures" -ne 0 ]; then
  echo "$failures translation check(s) failed" >&2
  exit 1
fi
echo "translations: ${#copies[@]} files up to date, fully translated, and every key in its caption"
