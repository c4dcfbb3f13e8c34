#!/bin/sh
# Takes a screenshot of the DAYTAB window on a private virtual X server.
#
# usage: scripts/screenshot.sh [PROGRAM [OUTPUT]]
#   PROGRAM  the program to run (default: build/daytab in the source tree)
#   OUTPUT   the PNG file to write (default: docs/screenshot.png)
#
# Needs Xvfb (package xvfb), xwininfo (x11-utils) and import (imagemagick).
set -u

root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/daytab}
output=${2:-$root/docs/screenshot.png}
title=DAYTAB
timeout=10   # seconds to wait for the X server and for the window

die() {
    echo "screenshot.sh: $*" >&2
    exit 1
}

for tool in Xvfb xwininfo import; do
    command -v "$tool" >/dev/null 2>&1 || die "$tool not found"
done
[ -x "$program" ] || die "no program at $program (build it first)"

work=$(mktemp -d "${TMPDIR:-/tmp}/daytab-shot.XXXXXX") || exit 1
xvfb_pid=
program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    [ -n "$program_pid" ] && wait "$program_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

# Polls every tenth of a second until the command succeeds, at most $timeout
# seconds.
wait_for() {
    tries=$((timeout * 10))
    while [ "$tries" -gt 0 ]; do
        "$@" && return 0
        tries=$((tries - 1))
        sleep 0.1
    done
    return 1
}

# The server picks a free display number and writes it to fd 3 once it
# accepts connections, so a display already in use does not get in the way.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display_ready() {
    [ -s "$work/display" ] && return 0
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; die "Xvfb did not start"; }
    return 1
}
wait_for display_ready || die "Xvfb gave no display within ${timeout}s"
DISPLAY=:$(tr -d ' \n' <"$work/display")
export DISPLAY

# Run from the program's directory (where it keeps its data file) with the
# X11 platform plugin, whatever the caller's environment asks for.
program_dir=$(cd "$(dirname "$program")" && pwd)
(cd "$program_dir" && QT_QPA_PLATFORM=xcb exec "$program") \
    >"$work/program.log" 2>&1 &
program_pid=$!

window_id=
window_shown() {
    if ! kill -0 "$program_pid" 2>/dev/null; then
        cat "$work/program.log" >&2
        die "$program ended before its window appeared"
    fi
    window_id=$(xwininfo -root -tree 2>/dev/null |
        awk -v name="\"$title\":" '$2 == name { print $1; exit }')
    [ -n "$window_id" ] &&
        xwininfo -id "$window_id" 2>/dev/null | grep -q 'Map State: IsViewable'
}
wait_for window_shown || die "no window titled $title within ${timeout}s"

# Give the program a moment to paint its first frame.
sleep 1

mkdir -p "$(dirname "$output")" || die "cannot create the directory of $output"
import -window "$window_id" "$output" || die "import failed"
echo "wrote $output ($(xwininfo -id "$window_id" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'))"
