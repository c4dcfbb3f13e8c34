# Checks shared by the install test and the package test: what an installed
# tree must hold below its prefix.  Sourced by bash scripts.

failures=0
# Records a failure and goes on.
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Ends the test unless every TOOL:PACKAGE named has its tool on the PATH.
require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "${tool%%:*}" >/dev/null 2>&1; then
      echo "FAIL: ${tool%%:*} not found (package ${tool#*:})" >&2
      exit 1
    fi
  done
}

# The sizes of the program's icon in the hicolor theme.
ICON_SIZES=(16 32 48 64 128 256)

# The languages the program is translated into, as in translations/.
TRANSLATION_LANGUAGES=()
for ts in "$(dirname "${BASH_SOURCE[0]}")"/../translations/daytab_*.ts; do
  ts=$(basename "$ts" .ts)
  TRANSLATION_LANGUAGES+=("${ts#daytab_}")
done

# window_opens PROGRAM [TITLE [ARGUMENT...]]: starts PROGRAM with the
# arguments on an X server of its own and waits (up to a minute) until a
# window whose title starts with TITLE (by default "DAYTAB") is shown; then
# ends both.  Fails with the program's messages when no such window shows.
window_opens() {
  local program=$1 title=${2:-DAYTAB} work display xvfb pid finder ended status opened=0
  shift $(($# < 2 ? $# : 2))
  require_tools Xvfb:xvfb xdotool:xdotool
  work=$(mktemp -d "${TMPDIR:-/tmp}/daytab-window.XXXXXX")
  mkfifo "$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  # Blocks until the server has chosen its display and is ready.
  read -r display <"$work/display" || true
  if [ -z "$display" ]; then
    fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  else
    env -u WAYLAND_DISPLAY DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work" HOME="$work" \
      "$program" "$@" >"$work/out.log" 2>&1 &
    pid=$!
    DISPLAY=":$display" timeout 60 xdotool search --sync --onlyvisible --name "^$title" >/dev/null 2>&1 &
    finder=$!
    # Whichever ends first: the search once the window shows, or the program.
    wait -n -p ended "$pid" "$finder" && status=0 || status=$?
    [ "$ended" = "$finder" ] && [ "$status" -eq 0 ] && opened=1
    kill "$pid" "$finder" 2>/dev/null || true
    wait "$finder" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ "$opened" -eq 1 ] || fail "$program $* showed no window \"$title\"; it said: $(cat "$work/out.log")"
  fi
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -rf "$work"
  [ "$opened" -eq 1 ]
}

# Prints the width and height of a PNG file from its IHDR chunk, or nothing
# when the file does not start like a PNG.
png_size() {
  local signature
  signature=$(od -An -tx1 -N16 "$1" | tr -d ' \n')
  # 8-byte signature, IHDR length 13, then the chunk type "IHDR".
  [ "$signature" = "89504e470d0a1a0a0000000d49484452" ] || return 0
  od -An -tu1 -j16 -N8 "$1" | awk '{
      printf "%d %d\n", (($1 * 256 + $2) * 256 + $3) * 256 + $4,
                        (($5 * 256 + $6) * 256 + $7) * 256 + $8 }'
}

# check_installed_tree PREFIX: the program in bin/, showing its window with
# the window library in lib/<triplet>/daytab, with its translations
# built in (no folder of them installed), its icon at every size in
# share/icons/hicolor, and a valid desktop entry in share/applications whose
# command and icon are the installed ones.
check_installed_tree() {
  local prefix=$1 size file files actual entry exec_line command_name icon_name help english language key value
  if ! { [ -f "$prefix/bin/daytab" ] && [ -x "$prefix/bin/daytab" ]; }; then
    fail "missing or not executable: $prefix/bin/daytab"
  fi
  # The window library in the program's private folder, lib/<triplet>/daytab.
  files=("$prefix"/lib/*/daytab/libdaytab-window.so)
  [ -f "${files[0]}" ] || fail "missing $prefix/lib/<triplet>/daytab/libdaytab-window.so"
  window_opens "$prefix/bin/daytab" || true
  [ ! -e "$prefix/share/daytab" ] || fail "$prefix/share/daytab is installed; the translations are in the program"
  # The help's second line, the program's own description, in German.
  help=$(LANGUAGE=de LC_ALL=de_DE.UTF-8 "$prefix/bin/daytab" --help 2>&1 | sed -n 2p) || true
  english=$(LANGUAGE=en LC_ALL=C.UTF-8 "$prefix/bin/daytab" --help 2>&1 | sed -n 2p) || true
  [ -n "$english" ] && [ -n "$help" ] && [ "$help" != "$english" ] ||
    fail "the installed program's help is not translated with LANGUAGE=de: '$help'"

  for size in "${ICON_SIZES[@]}"; do
    file=$prefix/share/icons/hicolor/${size}x${size}/apps/daytab.png
    if [ ! -f "$file" ]; then
      fail "missing $file"
      continue
    fi
    actual=$(png_size "$file")
    if [ "$actual" != "$size $size" ]; then
      fail "$file is not a ${size}x${size} PNG (read: '${actual:-not a PNG}')"
    fi
  done

  entry=$prefix/share/applications/daytab.desktop
  if [ ! -f "$entry" ]; then
    fail "missing $entry"
    return
  fi
  if ! desktop-file-validate "$entry"; then
    fail "desktop-file-validate rejects $entry"
  fi
  # The entry must start the installed program and name the installed icon.
  exec_line=$(sed -n 's/^Exec=//p' "$entry")
  command_name=${exec_line%% *}
  if ! { [ -n "$command_name" ] && [ -x "$prefix/bin/$command_name" ]; }; then
    fail "Exec=$exec_line does not name a program in bin/"
  fi
  # A calendar file opened with the program from a file manager comes as its
  # one argument.
  [ "$exec_line" = "daytab %f" ] || fail "Exec=$exec_line, not 'daytab %f'"
  grep -qx 'MimeType=\(.*;\)\?text/calendar;.*' "$entry" ||
    fail "the entry does not offer to open text/calendar: $(grep '^MimeType=' "$entry")"
  # The menu's texts and search words in every language the program speaks;
  # the comment in the language's own words.
  [ ${#TRANSLATION_LANGUAGES[@]} -gt 0 ] || fail "no translations/daytab_*.ts beside the tests"
  for language in "${TRANSLATION_LANGUAGES[@]}"; do
    for key in Name GenericName Keywords Comment; do
      value=$(sed -n "s/^$key\[$language\]=//p" "$entry")
      [ -n "$value" ] || fail "the desktop entry has no $key[$language]"
    done
    # $value is the comment, the last key read.
    [ "$value" != "$(sed -n 's/^Comment=//p' "$entry")" ] || fail "Comment[$language] is the English one"
  done
  icon_name=$(sed -n 's/^Icon=//p' "$entry")
  for size in "${ICON_SIZES[@]}"; do
    if ! { [ -n "$icon_name" ] &&
           [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/$icon_name.png" ]; }; then
      fail "Icon=$icon_name does not name the installed ${size}x${size} icon"
    fi
  done
}

# check_metainfo PREFIX VERSION: the AppStream metainfo validates, launches
# the installed desktop entry and names VERSION as its latest release.
check_metainfo() {
  local prefix=$1 version=$2 file desktop_id release
  file=$prefix/share/metainfo/daytab.metainfo.xml
  if [ ! -f "$file" ]; then
    fail "missing $file"
    return
  fi
  if ! appstreamcli validate --no-net "$file"; then
    fail "appstreamcli validate --no-net rejects $file"
  fi
  desktop_id=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$file")
  if ! { [ -n "$desktop_id" ] && [ -f "$prefix/share/applications/$desktop_id" ]; }; then
    fail "the metainfo's desktop id '$desktop_id' is not an installed desktop entry"
  fi
  release=$(sed -n 's:.*<release version="\([^"]*\)".*:\1:p' "$file" | head -n 1)
  if [ "$release" != "$version" ]; then
    fail "the metainfo's latest release is '$release', the program's version $version"
  fi
}

# check_writes_under_xdg_only PREFIX WORK: the installed program, run from
# PREFIX/bin by whoever runs the test (root too, who may write anywhere),
# saves its settings into the user's file under XDG_DATA_HOME and never
# beside itself.  WORK is an empty folder for the user's home.
check_writes_under_xdg_only() {
  local prefix=$1 work=$2 data out
  data=$work/xdg-data
  mkdir -p "$work/home"
  printf '%s\r\n' BEGIN:VCALENDAR VERSION:2.0 PRODID:-//Test//Test//EN BEGIN:VEVENT UID:closed \
    DTSTAMP:20260101T000000Z SUMMARY:Closed 'DTSTART;VALUE=DATE:20271224' END:VEVENT END:VCALENDAR \
    >"$work/closed.ics"
  if ! out=$(cd "$work" && env -u XDG_CONFIG_HOME HOME="$work/home" XDG_DATA_HOME="$data" LANGUAGE=en \
               "$prefix/bin/daytab" --import "$work/closed.ics" 2>&1); then
    fail "the installed program's --import failed (uid $(id -u)): $out"
  fi
  [ -f "$data/daytab/daytab.dat" ] && grep -q '^12/24/2027' "$data/daytab/daytab.dat" ||
    fail "the installed program (uid $(id -u)) did not save to \$XDG_DATA_HOME/daytab/daytab.dat: $out"
  if find "$prefix" -name daytab.dat | grep .; then
    fail "the installed program (uid $(id -u)) wrote the file(s) above beside itself"
  fi
  if find "$work/home" -mindepth 1 | grep .; then
    fail "the installed program wrote the above into the home folder instead of XDG_DATA_HOME"
  fi
}
