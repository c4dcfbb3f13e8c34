#!/usr/bin/env bash
# Installs a build tree into a temporary prefix and checks what lands there:
# the program, its desktop entry, its icons in the hicolor theme, the
# AppStream metainfo, the manual page and the copyright file.
#
# usage: install_test.sh BUILD_DIR CMAKE VERSION
set -euo pipefail

build_dir=${1:?usage: install_test.sh BUILD_DIR CMAKE VERSION}
cmake=${2:?usage: install_test.sh BUILD_DIR CMAKE VERSION}
version=${3:?usage: install_test.sh BUILD_DIR CMAKE VERSION}

source "$(dirname "${BASH_SOURCE[0]}")/installed_tree_checks.sh"

require_tools desktop-file-validate:desktop-file-utils appstreamcli:appstream

prefix=$(mktemp -d "${TMPDIR:-/tmp}/daytab-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
trap 'exit 1' HUP INT TERM

# A DESTDIR from the caller's environment would move everything below it.
unset DESTDIR
if ! "$cmake" --install "$build_dir" --prefix "$prefix"; then
  echo "FAIL: cmake --install $build_dir --prefix $prefix" >&2
  exit 1
fi

check_installed_tree "$prefix"
user=$(mktemp -d "${TMPDIR:-/tmp}/daytab-install-user.XXXXXX")
trap 'rm -rf "$prefix" "$user"' EXIT
check_writes_under_xdg_only "$prefix" "$user"
check_metainfo "$prefix" "$version"
for file in share/man/man1/daytab.1.gz share/doc/daytab/copyright share/doc/daytab/changelog.gz; do
  [ -s "$prefix/$file" ] || fail "missing or empty: $prefix/$file"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures install check(s) failed; installed files:" >&2
  (cd "$prefix" && find . -type f | sort) >&2
  exit 1
fi
echo "install into a temporary prefix: all checks passed"
