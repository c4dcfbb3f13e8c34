#!/usr/bin/env bash
# Builds the Debian package from a build tree into a temporary folder and
# checks it: its file name, its exact list of files and their modes, its
# control fields (dependencies from the shared libraries, no maintainer
# scripts), the unpacked tree (desktop entry, icons, metainfo, changelog)
# and lintian's verdict, which must show no error and no warning.
#
# usage: package_test.sh BUILD_DIR CPACK VERSION
set -euo pipefail

usage="usage: package_test.sh BUILD_DIR CPACK VERSION"
build_dir=${1:?$usage}
cpack=${2:?$usage}
version=${3:?$usage}

source "$(dirname "${BASH_SOURCE[0]}")/installed_tree_checks.sh"

require_tools dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev file:file lintian:lintian appstreamcli:appstream desktop-file-validate:desktop-file-utils

work=$(mktemp -d "${TMPDIR:-/tmp}/daytab-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 1' HUP INT TERM

unset DESTDIR
if ! "$cpack" -G DEB -B "$work/out" --config "$build_dir/CPackConfig.cmake" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack -G DEB" >&2
  exit 1
fi

arch=$(dpkg --print-architecture)
deb=$work/out/daytab_${version}_${arch}.deb
if [ ! -f "$deb" ]; then
  echo "FAIL: no $(basename "$deb"); cpack wrote:" >&2
  ls "$work/out" >&2
  exit 1
fi

# Every file with its mode and owner, exactly these and nothing else.
expected_files="-rwxr-xr-x root/root ./usr/bin/daytab
-rw-r--r-- root/root ./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/daytab/libdaytab-window.so
-rw-r--r-- root/root ./usr/share/applications/daytab.desktop
-rw-r--r-- root/root ./usr/share/doc/daytab/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/daytab/copyright"
for size in "${ICON_SIZES[@]}"; do
  expected_files+="
-rw-r--r-- root/root ./usr/share/icons/hicolor/${size}x${size}/apps/daytab.png"
done
expected_files+="
-rw-r--r-- root/root ./usr/share/man/man1/daytab.1.gz
-rw-r--r-- root/root ./usr/share/metainfo/daytab.metainfo.xml"
expected_files=$(sort <<<"$expected_files")
actual_files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | sort)
if [ "$actual_files" != "$expected_files" ]; then
  fail "the package's files differ from the expected list (- expected, + packaged):"
  diff <(echo "$expected_files") <(echo "$actual_files") | grep '^[<>]' | sed 's/^</-/; s/^>/+/' >&2 || true
fi
if dpkg-deb -c "$deb" | awk '$1 ~ /^d/ && ($1 != "drwxr-xr-x" || $2 != "root/root")' | grep .; then
  fail "folders above are not drwxr-xr-x root/root"
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = daytab ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), expected $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture), expected $arch"
# dpkg-shlibdeps gives the libraries' packages with their lowest versions.
depends=$(field Depends)
depends_names=$(tr ',' '\n' <<<"$depends" | awk '{ print $1 }')
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libical3 qt6-qpa-plugins fonts-liberation; do
  grep -Fxq "$package" <<<"$depends_names" || fail "Depends does not name $package: $depends"
done
recommends_names=$(field Recommends | tr ',' '\n' | awk '{ print $1 }')
grep -Fxq qt6-translations-l10n <<<"$recommends_names" ||
  fail "Recommends does not name qt6-translations-l10n: $(field Recommends)"
# A font for the Japanese and Chinese texts: the first of the alternatives is
# the one apt installs.
grep -Fxq fonts-noto-cjk <<<"$recommends_names" ||
  fail "Recommends does not start with fonts-noto-cjk for the CJK texts: $(field Recommends)"
control_members=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's:^\./::' | grep . | sort | tr '\n' ' ')
[ "$control_members" = "control md5sums " ] ||
  fail "control archive holds more than control and md5sums (maintainer scripts?): $control_members"

root=$work/root
dpkg-deb -x "$deb" "$root"
check_installed_tree "$root/usr"
mkdir "$work/user"
check_writes_under_xdg_only "$root/usr" "$work/user"
check_metainfo "$root/usr" "$version"
changelog_head=$(gzip -dc "$root/usr/share/doc/daytab/changelog.gz" | head -n 1)
case "$changelog_head" in
  "daytab ($version) "*) ;;
  *) fail "the changelog's latest entry is not version $version: $changelog_head" ;;
esac

# lintian warns on stderr that it runs as root; its tags go to stdout.
if ! lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>"$work/lintian.err"; then
  fail "lintian reports errors or warnings:"
  cat "$work/lintian.log" "$work/lintian.err" >&2
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures package check(s) failed" >&2
  exit 1
fi
echo "$(basename "$deb"): all checks passed"
