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

# check_installed_tree PREFIX: the program in bin/, its translations in
# share/daytab/translations, its icon at every size in share/icons/hicolor,
# and a valid desktop entry in share/applications whose command and icon are
# the installed ones.
check_installed_tree() {
  local prefix=$1 size file actual entry exec_line command_name icon_name language
  if ! { [ -f "$prefix/bin/daytab" ] && [ -x "$prefix/bin/daytab" ]; }; then
    fail "missing or not executable: $prefix/bin/daytab"
  fi
  [ ${#TRANSLATION_LANGUAGES[@]} -gt 0 ] || fail "no translations/daytab_*.ts beside the tests"
  for language in "${TRANSLATION_LANGUAGES[@]}"; do
    file=$prefix/share/daytab/translations/daytab_$language.qm
    # A .qm file starts with the magic number 3c b8 64 18.
    if [ "$(od -An -tx1 -N4 "$file" 2>/dev/null | tr -d ' \n')" != 3cb86418 ]; then
      fail "missing or not a Qt translation: $file"
    fi
  done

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
