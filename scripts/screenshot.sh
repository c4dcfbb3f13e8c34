#!/usr/bin/env bash
# Screenshots of the DAYTAB window for the README and the AppStream metainfo,
# taken on a private virtual X server: in English one at the normal scale and
# one with Qt's scale factor 2, as on a high-density screen, and one in each
# language the program is translated into.
#
# usage: scripts/screenshot.sh [PROGRAM]
#   PROGRAM  the program to run; by default build/daytab, which is built
#            first (missing packages are installed, as by the other scripts)
#
# Writes docs/screenshot.png (1x), docs/screenshot-2x.png (2x),
# docs/screenshot-<language>.png (1x) for every translations/daytab_<language>.ts,
# docs/screenshot-week-numbers.png (German, with the week numbers shown) and
# docs/printed-year.png, the year planner as Export PDF… writes it.
# The user's own preferences are not read: each shot has a configuration
# folder of its own.
# Run it again after changing the window's look or a translation.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$ROOT/scripts/install-deps.sh" "${BUILD_PACKAGES[@]}" xvfb x11-utils imagemagick
if [ $# -ge 1 ]; then
  program=$1
else
  cmake -S "$ROOT" -B "$ROOT/build" >/dev/null
  cmake --build "$ROOT/build" -j "$JOBS" --target daytab >/dev/null
  program=$ROOT/build/daytab
fi
docs=$ROOT/docs
title=DAYTAB
timeout=10   # seconds to wait for the X server and for the window

die() {
  echo "screenshot.sh: $*" >&2
  exit 1
}

[ -x "$program" ] || die "no program at $program"
program_dir=$(cd "$(dirname "$program")" && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/daytab-shot.XXXXXX")
xvfb_pid=
program_pid=
stop_program() {
  if [ -n "$program_pid" ]; then
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=
  fi
}
cleanup() {
  stop_program
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

# Polls every tenth of a second until the command succeeds, at most $timeout
# seconds.
wait_for() {
  local tries=$((timeout * 10))
  while [ "$tries" -gt 0 ]; do
    "$@" && return 0
    tries=$((tries - 1))
    sleep 0.1
  done
  return 1
}

# The server picks a free display number and writes it to fd 3 once it
# accepts connections, so a display already in use does not get in the way.
# The screen is large enough for the window at scale 2.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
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

# shoot SCALE LOCALE OUTPUT [PREFERENCES]: starts the program with Qt's scale
# factor SCALE in the locale LOCALE (its language and its dates), from its own
# folder (where it keeps its settings file) on the X11 platform plugin,
# whatever the caller's environment asks for, with the user's preferences
# PREFERENCES (lines of its daytab.conf, none by default), and writes its
# window to OUTPUT.
shoot() {
  local scale=$1 locale=$2 output=$3 preferences=${4:-}
  rm -rf "$work/config"
  mkdir -p "$work/config/daytab"
  printf '%s\n' "$preferences" >"$work/config/daytab/daytab.conf"
  (cd "$program_dir" && QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale LANGUAGE=${locale%%.*} LC_ALL=$locale \
     XDG_CONFIG_HOME="$work/config" exec "$program") >"$work/program.log" 2>&1 &
  program_pid=$!
  wait_for window_shown || die "no window titled $title within ${timeout}s"
  # Give the program a moment to paint its first frame.
  sleep 1
  # -strip: no time stamps in the file, so an unchanged window gives an
  # unchanged file.
  import -window "$window_id" -strip "$output" || die "import failed"
  echo "wrote $output ($(xwininfo -id "$window_id" |
    awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'))"
  stop_program
}

mkdir -p "$docs"
shoot 1 en_US.UTF-8 "$docs/screenshot.png"
shoot 2 en_US.UTF-8 "$docs/screenshot-2x.png"
shoot 1 de_DE.UTF-8 "$docs/screenshot-week-numbers.png" $'[monthView]\nweekNumbers=true'
# Each translation in the locale its file names (<TS ... language="de_DE">),
# whose dates go with it.
for ts in "$ROOT"/translations/daytab_*.ts; do
  language=$(basename "$ts" .ts)
  language=${language#daytab_}
  locale=$(sed -n 's/.*<TS [^>]*language="\([A-Za-z_]*\)".*/\1/p' "$ts" | head -n 1)
  [ -n "$locale" ] || die "$ts names no locale in its TS element"
  shoot 1 "$locale.UTF-8" "$docs/screenshot-$language.png"
done

# The printed year planner, as the print tests write it through the window's
# Export PDF… (from the build tree, so only when the program is built here).
if [ $# -eq 0 ]; then
  "$ROOT/scripts/install-deps.sh" poppler-utils
  cmake --build "$ROOT/build" -j "$JOBS" --target print_tests >/dev/null
  mkdir -p "$work/printouts"
  DAYTAB_KEEP_PRINTOUTS="$work/printouts" QT_QPA_PLATFORM=offscreen \
    "$ROOT/build/tests/print_tests" --gtest_filter='PrintTest.YearPlanner*' >"$work/print.log" 2>&1 ||
    { cat "$work/print.log" >&2; die "the print tests failed"; }
  pdftoppm -png -r 80 -singlefile "$work/printouts/English.pdf" "$work/printed-year"
  convert "$work/printed-year.png" -strip "$docs/printed-year.png"
  echo "wrote $docs/printed-year.png"
fi
