#!/usr/bin/env bash
# Builds the fuzz targets with clang++ in build-fuzz/ and runs each of them
# for a bounded time, side by side, on a copy of its seed corpus in
# fuzz/corpus/<target without _fuzzer>/:
#   settings_file_fuzzer   the settings-file reader
#   calculator_fuzzer      the working-day calculator
#   ical_fuzzer            the calendar file importer (and libical under it),
#                          through the reader process's request and answer
#   reader_answer_fuzzer   the program's reading of the reader's answer, and
#                          the reader's reading of a request
#   scripts/fuzz.sh [seconds]      (default 60, for each target)
# Exits non-zero when a fuzzer finds a crash, a hang or a broken invariant;
# the input that caused it is kept in build-fuzz/findings/<target>/.
set -euo pipefail

seconds="${1:-60}"
case "$seconds" in
  ''|*[!0-9]*) echo "usage: $0 [seconds]" >&2; exit 2 ;;
esac

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
root="$ROOT"
# The compiler and its fuzzer runtime come as one version.
clang_version=14
"$root/scripts/install-deps.sh" "${BUILD_PACKAGES[@]}" "clang-$clang_version" "libclang-rt-$clang_version-dev"
build="$root/build-fuzz"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
targets=(settings_file_fuzzer calculator_fuzzer ical_fuzzer reader_answer_fuzzer)

cmake -S "$root" -B "$build" \
  -DCMAKE_CXX_COMPILER="clang++-$clang_version" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$flags" \
  -DDAYTAB_FUZZ=ON -DDAYTAB_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$JOBS" --target "${targets[@]}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT INT TERM

pids=()
for target in "${targets[@]}"; do
  corpus="$work/${target%_fuzzer}"
  findings="$build/findings/$target"
  mkdir -p "$corpus" "$findings"
  cp "$root/fuzz/corpus/${target%_fuzzer}"/* "$corpus/"
  # A dictionary of the format's words, where there is one.
  dict=()
  [ -f "$root/fuzz/${target%_fuzzer}.dict" ] && dict=(-dict="$root/fuzz/${target%_fuzzer}.dict")
  "$build/fuzz/$target" "${dict[@]}" \
    -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
    -artifact_prefix="$findings/" \
    "$corpus" >"$work/$target.log" 2>&1 &
  pids+=("$!")
done

failed=0
for i in "${!targets[@]}"; do
  target="${targets[$i]}"
  status=0
  wait "${pids[$i]}" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target stopped with status $status; its log ends:" >&2
    tail -n 40 "$work/$target.log" >&2
    ls -l "$build/findings/$target" >&2
    failed=1
  else
    echo "fuzz.sh: $target: no findings in ${seconds} s ($(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$work/$target.log" || true))"
  fi
done
exit "$failed"
