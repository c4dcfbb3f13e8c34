#!/usr/bin/env bash
# Builds the benchmarks in build-bench/ (Release) and runs them: the
# calculator's longest answer, the month grid, the month drawing, the data
# file, and the start-up of the window against a bare window of the same
# size.  Prints one table: name, measured value, target, pass or FAIL.
#   scripts/bench.sh [runs]      start-up runs per program (default 30)
# A missed target is reported, not an error: the script exits 0 once every
# measurement has been taken, and non-zero only when the build or a
# measurement fails.  The full results are kept in build-bench/results/.
set -euo pipefail

runs="${1:-30}"
case "$runs" in
  ''|*[!0-9]*|0) echo "usage: $0 [runs]" >&2; exit 2 ;;
esac

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$ROOT/scripts/install-deps.sh" "${BUILD_PACKAGES[@]}" libbenchmark-dev
build="$ROOT/build-bench"
cmake -S "$ROOT" -B "$build" -DDAYTAB_BENCH=ON -DDAYTAB_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$JOBS" --target daytab_bench startup_calendar startup_bare startup_timer >/dev/null

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
results="$build/results"
mkdir -p "$results"
bin="$build/bench"

echo "Running the benchmarks (about half a minute) ..." >&2
if ! "$bin/daytab_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
      --benchmark_out="$results/benchmarks.csv" --benchmark_out_format=csv \
      >"$results/benchmarks.txt" 2>"$results/benchmarks.err"; then
  cat "$results/benchmarks.err" >&2
  echo "bench.sh: the benchmarks did not run" >&2
  exit 1
fi
echo "Starting each window $runs times ..." >&2
if ! "$bin/startup_timer" "$runs" "$bin/startup_calendar" "$bin/startup_bare" \
      >"$results/startup.txt" 2>"$results/startup.err"; then
  cat "$results/startup.err" >&2
  echo "bench.sh: the start-up measurement failed" >&2
  exit 1
fi

# name|benchmark|target in microseconds (empty: no target)
rows=(
  "AddWorkingDays, 32767 days, worst case|AddWorkingDaysLongest|1000"
  "Calculator answer on Enter, same case|CalculatorLongestAnswer|1000"
  "BuildMonthGrid|BuildMonthGrid|"
  "DrawMonth|DrawMonth|2000"
  "DrawMonth and repaint|DrawMonthAndPaint|"
  "SaveCalendar, 100 holidays|SaveCalendarFull|"
  "LoadCalendar, 100 holidays|LoadCalendarFull|"
)

# Reads the benchmark CSV: prints "<median wall time in us>" for a benchmark,
# or "error <message>" when it failed or is missing.
median_of() {
  awk -F, -v want="$1" '
    /^name,/ { table = 1; next }
    !table { next }
    {
      name = $1; gsub(/"/, "", name)
      if (name == want "_median") {
        t = $3; u = $5
        if (u == "ns") t /= 1000; else if (u == "ms") t *= 1000; else if (u == "s") t *= 1000000
        printf "%.6f\n", t; found = 1; exit
      }
      if (name == want && $9 == "true") { msg = $10; gsub(/"/, "", msg); err = msg }
    }
    END { if (!found) print "error " (err != "" ? err : "no result") }
  ' "$results/benchmarks.csv"
}

# A time in microseconds, in a readable unit.
show_time() {
  awk -v t="$1" 'BEGIN {
    if (t >= 1000) printf "%.3f ms", t / 1000
    else if (t >= 1) printf "%.1f us", t
    else printf "%.0f ns", t * 1000 }'
}

startup_value() {
  awk -v key="$1" '$1 == key { print $2 }' "$results/startup.txt"
}

failed=0
printf '%-44s %12s  %-10s %s\n' "name" "measured" "target" "result"
for row in "${rows[@]}"; do
  IFS='|' read -r name bench target <<<"$row"
  value="$(median_of "$bench")"
  if [ "${value%% *}" = "error" ]; then
    printf '%-44s %12s  %-10s %s\n' "$name" "-" "-" "ERROR: ${value#error }"
    failed=1
    continue
  fi
  if [ -z "$target" ]; then
    printf '%-44s %12s  %-10s %s\n' "$name" "$(show_time "$value")" "-" "-"
  else
    verdict="$(awk -v v="$value" -v t="$target" 'BEGIN { print (v < t ? "pass" : "FAIL") }')"
    printf '%-44s %12s  %-10s %s\n' "$name" "$(show_time "$value")" "< $(show_time "$target" | sed 's/\.000//')" "$verdict"
  fi
done

calendar_ms="$(startup_value calendar_median_ms)"
bare_ms="$(startup_value bare_median_ms)"
ratio="$(startup_value ratio_of_medians)"
size="$(startup_value window_size)"
printf '%-44s %12s  %-10s %s\n' "Start-up, calendar window (median of $runs)" "$calendar_ms ms" "-" "-"
printf '%-44s %12s  %-10s %s\n' "Start-up, bare $size window (median of $runs)" "$bare_ms ms" "-" "-"
verdict="$(awk -v r="$ratio" 'BEGIN { print (r <= 1.2 ? "pass" : "FAIL") }')"
printf '%-44s %12s  %-10s %s\n' "Start-up, calendar / bare" "$ratio x" "<= 1.2 x" "$verdict"
echo "Times are medians of wall time (benchmarks: 5 repetitions); details in $results/"
exit "$failed"
