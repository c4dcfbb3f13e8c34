#!/usr/bin/env bash
# The window, which the program loads from its library, starts from the
# build folder and from a copy of the build folder's top, and imports a
# calendar file it is started with; a program without
# its library, or with a library that is broken or not the program's, says
# so and exits 1 instead of crashing.
#
# usage: window_start_test.sh BUILD_DIR
set -euo pipefail

build_dir=${1:?usage: window_start_test.sh BUILD_DIR}
source "$(dirname "${BASH_SOURCE[0]}")/installed_tree_checks.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/daytab-window-start.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 1' HUP INT TERM

window_opens "$build_dir/daytab" || true
# A calendar file named alone (as the desktop entry's %f gives it) opens the
# window and imports it: the import's preview shows.
printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\nBEGIN:VEVENT\r\nUID:x\r\nDTSTART;VALUE=DATE:20271225\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' \
  >"$work/christmas.ics"
window_opens "$build_dir/daytab" "Import holidays" "$work/christmas.ics" || true

# The files at the top of the build folder, the program and its library
# among them, copied elsewhere.
mkdir "$work/copy"
find "$build_dir" -maxdepth 1 -type f -exec cp -p {} "$work/copy/" \;
window_opens "$work/copy/daytab" || true

# without_window NAME LIBRARY TEXT...: a copy of the program beside LIBRARY
# (none when empty) must exit 1 with every TEXT in its message, and without a
# display at all.
without_window() {
  local name=$1 library=$2 folder status output text
  shift 2
  folder=$work/$name
  mkdir "$folder"
  cp -p "$build_dir/daytab" "$folder/"
  [ -z "$library" ] || cp "$library" "$folder/libdaytab-window.so"
  status=0
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb LC_ALL=C "$folder/daytab" 2>&1) || status=$?
  [ "$status" -eq 1 ] || fail "$name: exit status $status, expected 1; it said: $output"
  for text in "daytab: Cannot open the window" "$@"; do
    grep -Fq -- "$text" <<<"$output" || fail "$name: the message does not say '$text': $output"
  done
}
: >"$work/empty.so"
without_window missing "" "libdaytab-window.so is missing" "$work/missing/libdaytab-window.so"
without_window broken "$work/empty.so" "$work/broken/libdaytab-window.so" "could not be loaded" "file too short"
# A library, but not the window's: it lacks the entry.
without_window foreign "$(ldconfig -p | awk '/libm\.so\.6 .*x86-64/ { print $NF; exit }')" \
  "could not be loaded" "daytab_run_window"

if [ "$failures" -ne 0 ]; then
  echo "$failures window start check(s) failed" >&2
  exit 1
fi
echo "the window starts from the build folder and a copy of it; without its library the program says so"
