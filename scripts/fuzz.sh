#!/usr/bin/env bash
# Builds the fuzz targets with clang++ in build-fuzz/ and runs the calendar
# file fuzzer for a bounded time on a copy of the seed corpus.
#   scripts/fuzz.sh [seconds]      (default 60)
# Exits non-zero when the fuzzer finds a crash, a hang or a broken invariant;
# the input that caused it is kept in build-fuzz/findings/.
set -eu

seconds="${1:-60}"
case "$seconds" in
  ''|*[!0-9]*) echo "usage: $0 [seconds]" >&2; exit 2 ;;
esac

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
root="$ROOT"
"$root/scripts/install-deps.sh" "${BUILD_PACKAGES[@]}" clang libclang-rt-14-dev
build="$root/build-fuzz"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

cmake -S "$root" -B "$build" \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$flags" \
  -DDAYTAB_FUZZ=ON -DDAYTAB_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target calendar_file_fuzzer

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT INT TERM
mkdir -p "$work/corpus" "$build/findings"
cp "$root"/fuzz/corpus/* "$work/corpus/"

status=0
"$build/fuzz/calendar_file_fuzzer" \
  -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
  -artifact_prefix="$build/findings/" \
  "$work/corpus" || status=$?

if [ "$status" -ne 0 ]; then
  echo "fuzz.sh: the fuzzer stopped with status $status; findings:" >&2
  ls -l "$build/findings" >&2
  exit "$status"
fi
echo "fuzz.sh: no findings in ${seconds} s"
