#!/usr/bin/env bash
# The window, which the program loads from its library, starts from the
# build folder and from a copy of the build folder's top, and imports a
# calendar file it is started with, and a second window opens a step from the
# first; a program without
# its library, or with a library that is broken or not the program's, says
# so and exits 1 instead of crashing.  Started with --settings FILE, the
# window's title names the file.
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
# --settings FILE opens the window on a settings file of the user's choosing,
# which its title names; a file not there yet is one that Save will create.
mkdir "$work/team folder"
window_opens "$build_dir/daytab" 'DAYTAB – team\.dat$' --settings "$work/team folder/team.dat" || true
window_opens "$build_dir/daytab" 'DAYTAB – team\.dat$' "--settings=$work/team folder/team.dat" || true

# Windows of the same user cascade: a second program's window opens a step
# below and to the right of the first; once the first is killed, the next
# takes its place.  Positions as the X server has them (no window manager).
cascade_positions() {
  local display pid positions=() window
  require_tools Xvfb:xvfb xdotool:xdotool
  mkdir -m 700 "$work/runtime" "$work/cascade"
  mkfifo "$work/cascade/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/cascade/display" 2>/dev/null &
  local xvfb=$!
  read -r display <"$work/cascade/display" || true
  [ -n "$display" ] || { fail "Xvfb did not start for the cascade"; return; }
  local pids=()
  for n in 1 2 3; do
    if [ "$n" -eq 3 ]; then kill -9 "${pids[0]}"; wait "${pids[0]}" 2>/dev/null || true; fi
    env -u WAYLAND_DISPLAY DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
      HOME="$work/cascade" "$build_dir/daytab" >/dev/null 2>&1 &
    pids+=($!)
    window=$(DISPLAY=":$display" timeout 60 xdotool search --all --sync --onlyvisible --pid "$!" --name '^DAYTAB' | head -1)
    positions+=("$(DISPLAY=":$display" xdotool getwindowgeometry "$window" | awk '/Position/ { print $2 }')")
  done
  kill "${pids[@]}" "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  echo "${positions[@]}"
}
read -r first second third <<<"$(cascade_positions)"
IFS=, read -r x1 y1 <<<"$first"
IFS=, read -r x2 y2 <<<"$second"
[ -n "$x1" ] && [ "$((x2 - x1))" -eq 28 ] && [ "$((y2 - y1))" -eq 28 ] ||
  fail "the second window opened at $second, not a step from the first at $first"
[ "$third" = "$first" ] || fail "the window after a killed first one opened at $third, not at $first"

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
