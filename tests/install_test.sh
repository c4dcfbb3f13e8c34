#!/bin/sh
# Installs a build tree into a temporary prefix and checks what lands there:
# the program, its desktop entry and its icons in the hicolor theme.
#
# usage: install_test.sh BUILD_DIR [CMAKE]
set -u

build_dir=${1:?usage: install_test.sh BUILD_DIR [CMAKE]}
cmake=${2:-cmake}

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

if ! command -v desktop-file-validate >/dev/null 2>&1; then
    echo "FAIL: desktop-file-validate not found (package desktop-file-utils)" >&2
    exit 1
fi

prefix=$(mktemp -d "${TMPDIR:-/tmp}/daytab-install.XXXXXX") || exit 1
trap 'rm -rf "$prefix"' EXIT
trap 'exit 1' HUP INT TERM

# A DESTDIR from the caller's environment would move everything below it.
unset DESTDIR
if ! "$cmake" --install "$build_dir" --prefix "$prefix"; then
    echo "FAIL: cmake --install $build_dir --prefix $prefix" >&2
    exit 1
fi

# Prints the width and height of a PNG file from its IHDR chunk, or nothing
# when the file does not start like a PNG.
png_size() {
    signature=$(od -An -tx1 -N16 "$1" | tr -d ' \n')
    # 8-byte signature, IHDR length 13, then the chunk type "IHDR".
    [ "$signature" = "89504e470d0a1a0a0000000d49484452" ] || return 0
    od -An -tu1 -j16 -N8 "$1" | awk '{
        printf "%d %d\n", (($1 * 256 + $2) * 256 + $3) * 256 + $4,
                          (($5 * 256 + $6) * 256 + $7) * 256 + $8 }'
}

check_icon() {
    file=$prefix/share/icons/hicolor/${1}x${1}/apps/daytab.png
    if [ ! -f "$file" ]; then
        fail "missing $file"
        return
    fi
    size=$(png_size "$file")
    if [ "$size" != "$1 $1" ]; then
        fail "$file is not a ${1}x${1} PNG (read: '${size:-not a PNG}')"
    fi
}

program=$prefix/bin/daytab
if ! { [ -f "$program" ] && [ -x "$program" ]; }; then
    fail "missing or not executable: $program"
fi

check_icon 16
check_icon 32

entry=$prefix/share/applications/daytab.desktop
if [ ! -f "$entry" ]; then
    fail "missing $entry"
else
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
    if ! { [ -n "$icon_name" ] &&
           [ -f "$prefix/share/icons/hicolor/16x16/apps/$icon_name.png" ] &&
           [ -f "$prefix/share/icons/hicolor/32x32/apps/$icon_name.png" ]; }; then
        fail "Icon=$icon_name does not name the installed icon"
    fi
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures install check(s) failed; installed files:" >&2
    (cd "$prefix" && find . -type f | sort) >&2
    exit 1
fi
echo "install into a temporary prefix: all checks passed"
