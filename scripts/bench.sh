#!/usr/bin/env bash
# Builds the benchmarks in build-bench/ (Release) and runs them: the
# working-day arithmetic (its worst case, its growth with the count, and
# 10,000 random answers side by side with numpy.busday_offset on the same
# cases), the calculator's longest answer, the month grid and drawing, the
# settings file, the loading of one built-in region calendar and the answers
# with a region's holidays beside numpy's, the start-up of the window as a
# user starts it against two yardsticks, and the
# command line (one answer against an empty QtCore program, 100,000 dates
# from standard input against dateutils.dadd), and calendar files (30 KB
# read in this process and in the reader process, --import of 3.9 MB and of
# 25,000 to 100,000 events).  Prints
# one table: name, measured value, target, pass or FAIL.
#   scripts/bench.sh [ROUNDS]    rounds (default 21): the start-up starts
#                                each window once a round, the command line
#                                runs each command 5 times a round
#   scripts/bench.sh --build-only   builds the benchmarks and stops (CI)
# A missed target is reported, not an error: the script exits 0 once every
# measurement has been taken, and non-zero only when the build or a
# measurement fails, or numpy's answers differ from ours.  The full results
# are kept in build-bench/results/.
set -euo pipefail

build_only=0
rounds=21
case "${1:-}" in
  --build-only) build_only=1 ;;
  '') ;;
  *[!0-9]*|0) echo "usage: $0 [ROUNDS | --build-only]" >&2; exit 2 ;;
  *) rounds="$1" ;;
esac
runs_per_round=5

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
packages=("${BUILD_PACKAGES[@]}" libbenchmark-dev)
[ "$build_only" -eq 1 ] || packages+=(hyperfine python3 python3-numpy python3-threadpoolctl dateutils xvfb python3-xlib)
"$ROOT/scripts/install-deps.sh" "${packages[@]}"
build="$ROOT/build-bench"
cmake -S "$ROOT" -B "$build" -DDAYTAB_BENCH=ON -DDAYTAB_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$JOBS" --target daytab_bench startup_yardstick daytab daytab_window cli_yardstick calendar_import \
      >/dev/null
if [ "$build_only" -eq 1 ]; then
  echo "bench.sh: benchmarks built in $build/bench"
  exit 0
fi

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
results="$build/results"
rm -rf "$results"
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

# The same random cases through numpy.busday_offset.  OPENBLAS_CORETYPE and
# OPENBLAS_L2_SIZE, where this machine sets them, slow a current numpy down;
# they are left out for this one command.
"$bin/daytab_bench" --cases-out="$results/cases.txt"
"$bin/daytab_bench" --region-cases-out="$results/region-cases.txt"
for cases in cases region-cases; do
  if ! env -u OPENBLAS_CORETYPE -u OPENBLAS_L2_SIZE /usr/bin/python3 "$ROOT/bench/numpy_busday.py" \
        "$results/$cases.txt" >"$results/numpy-$cases.txt" 2>"$results/numpy-$cases.err"; then
    cat "$results/numpy-$cases.err" >&2
    echo "bench.sh: numpy's answers differ from ours in $cases.txt, or numpy did not run" >&2
    exit 1
  fi
done
mv "$results/numpy-cases.txt" "$results/numpy.txt"

# medians_in_rounds NAME SHELL COMMAND...: times the commands with hyperfine
# in $rounds rounds of $runs_per_round runs that alternate which command goes
# first (SHELL "none": run directly, else through that shell), and prints
# their median times in milliseconds over all rounds, in the order given.
medians_in_rounds() {
  local name="$1" shell="$2"
  shift 2
  local commands=("$@") ordered round i
  for ((round = 0; round < rounds; ++round)); do
    ordered=()
    for ((i = 0; i < ${#commands[@]}; ++i)); do
      ordered+=("${commands[$(((i + round) % ${#commands[@]}))]}")
    done
    if ! hyperfine --shell="$shell" --style none --warmup 1 --runs "$runs_per_round" \
          --export-json "$results/$name-$round.json" "${ordered[@]}" >/dev/null 2>"$results/$name.err"; then
      cat "$results/$name.err" >&2
      echo "bench.sh: the $name measurement failed" >&2
      return 1
    fi
  done
  /usr/bin/python3 - "$results" "$name" "${commands[@]}" <<'PY'
import glob, json, statistics, sys
results, name, commands = sys.argv[1], sys.argv[2], sys.argv[3:]
times = {c: [] for c in commands}
for path in glob.glob(f"{results}/{name}-*.json"):
    for r in json.load(open(path))["results"]:
        times[r["command"]].extend(r["times"])
print(" ".join(f"{statistics.median(times[c]) * 1000:.3f}" for c in commands))
PY
}

# Start-up, as a user starts the program: a copy of daytab and its window
# library in a fresh folder, read from the disk (bench/first_text_frame.py
# drops the copies from the page cache), on an X server of its own, timed
# from exec to the first frame that shows text, in turn with the two
# yardsticks built from the same Qt.  As root the start-ups run at a
# real-time priority (the lowest, round robin), so that other work on the
# machine, compilers above all, takes as little of their time as it can, on
# all three alike; a niceness of -20 still left them waiting on a busy machine.
cat >"$results/first-frame-programs.json" <<JSON
[{"name": "daytab", "files": ["$build/daytab", "$build/libdaytab-window.so"], "argv": ["daytab"]},
 {"name": "bare", "files": ["$bin/startup_yardstick"], "argv": ["startup_yardstick", "bare", "{width}", "{height}"]},
 {"name": "widgets", "files": ["$bin/startup_yardstick"], "argv": ["startup_yardstick", "widgets", "{width}", "{height}"]}]
JSON
priority=()
[ "$(id -u)" -ne 0 ] || priority=(chrt --rr 1)
echo "Starting each window $rounds times ..." >&2
if ! "${priority[@]}" /usr/bin/python3 "$ROOT/bench/first_text_frame.py" "$rounds" "$results" \
      "$results/first-frame-programs.json" >"$results/first-frame.txt" 2>"$results/first-frame.err"; then
  cat "$results/first-frame.err" >&2
  echo "bench.sh: the start-up measurement failed" >&2
  exit 1
fi
read -r _ width height < <(grep '^size ' "$results/first-frame.txt")
read -r _ load_before load_after < <(grep '^load ' "$results/first-frame.txt")
read -r _ calendar_ms calendar_rss < <(grep '^daytab ' "$results/first-frame.txt")
read -r _ bare_ms bare_rss < <(grep '^bare ' "$results/first-frame.txt")
read -r _ widgets_ms widgets_rss < <(grep '^widgets ' "$results/first-frame.txt")

# The command line: one answer against an empty QCoreApplication that prints
# one line (QtCore only, as daytab's command line), and 100,000 random dates
# on standard input against
# dateutils.dadd, which adds business days (Monday to Friday, no holidays) to
# the same dates; daytab is given the same weekend and no holidays.
printf -- '--- Weekends ----------\r\ntrue\r\nfalse\r\nfalse\r\nfalse\r\nfalse\r\nfalse\r\ntrue\r\n--- Holidays ----------\r\n0\r\n' \
  >"$results/plain.dat"
cli_lines=100000
/usr/bin/python3 - "$results/dates.txt" "$cli_lines" <<'PY'
import datetime, random, sys
rng = random.Random(21)
with open(sys.argv[1], "w") as f:
    for _ in range(int(sys.argv[2])):
        f.write((datetime.date(2000, 1, 1) + datetime.timedelta(days=rng.randrange(40 * 365))).isoformat() + "\n")
PY
daytab_cli="$build/daytab --settings $results/plain.dat --add 10"
echo "Running the command line $((2 * rounds * runs_per_round)) times ..." >&2
medians="$(medians_in_rounds cli-one none "$daytab_cli 2024-03-08" "$bin/cli_yardstick")" || exit 1
read -r cli_one_ms cli_floor_ms <<<"$medians"
medians="$(medians_in_rounds cli-stdin bash "$daytab_cli <$results/dates.txt >/dev/null" \
             "dateutils.dadd +10b <$results/dates.txt >/dev/null")" || exit 1
read -r cli_stdin_ms dadd_ms <<<"$medians"

# Calendar files: a country's holidays of 21 years (30 KB) read in this
# process as before and in the reader process; an export of 2,000 events
# with long descriptions (3.9 MB) and files of 25,000, 50,000 and 100,000
# one-day events through --import (100,000 dates do not fit in the list: the
# import reads, expands and refuses them, all the work but the save).
/usr/bin/python3 - "$results" <<'PY'
import datetime, random, sys
folder = sys.argv[1]
head = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//EN\r\n"
def event(uid, day, name, extra=""):
    d = day.strftime("%Y%m%d")
    e = (day + datetime.timedelta(days=1)).strftime("%Y%m%d")
    return (f"BEGIN:VEVENT\r\nUID:{uid}@bench\r\nDTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:{d}\r\n"
            f"DTEND;VALUE=DATE:{e}\r\nSUMMARY:{name}\r\n{extra}END:VEVENT\r\n")
rng = random.Random(39)
names = ["New Year's Day", "Good Friday", "Easter Monday", "Labour Day", "Ascension Day", "Whit Monday",
         "Corpus Christi", "Assumption Day", "Day of German Unity", "All Saints' Day", "Christmas Day", "Boxing Day"]
with open(f"{folder}/holidays-30k.ics", "w", newline="") as f:
    f.write(head)
    for year in range(2010, 2031):
        for i, name in enumerate(names):
            f.write(event(f"{year}-{i}", datetime.date(year, i + 1, 1 + i), name))
    f.write("END:VCALENDAR\r\n")
with open(f"{folder}/export-3.9m.ics", "w", newline="") as f:
    f.write(head)
    for i in range(2000):
        text = " ".join(rng.choice(["office", "closed", "bridge", "day", "team", "plant", "site"]) for _ in range(290))
        description = "DESCRIPTION:" + "\r\n ".join(text[j:j + 70] for j in range(0, len(text), 70)) + "\r\n"
        f.write(event(i, datetime.date(2000, 1, 1) + datetime.timedelta(days=rng.randrange(50 * 365)),
                      f"Closing day {i}", description))
    f.write("END:VCALENDAR\r\n")
# The fewest bytes an event takes, so that 100,000 fit in the 4 MB a file may
# have: 4.1 MB.
for n in (25000, 50000, 100000):
    with open(f"{folder}/events-{n // 1000}k.ics", "w", newline="") as f:
        f.write("BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Bench//EN\n")
        for i in range(n):
            d = datetime.date(2000, 1, 1) + datetime.timedelta(days=rng.randrange(50 * 365))
            f.write(f"BEGIN:VEVENT\nDTSTART:{d:%Y%m%d}\nEND:VEVENT\n")
        f.write("END:VCALENDAR\n")
PY
importing="$build/daytab --settings $results/import.dat --import"
echo "Importing calendar files $((rounds * runs_per_round)) times each ..." >&2
medians="$(medians_in_rounds import-30k none "$bin/calendar_import here $results/holidays-30k.ics 2027-2028" \
             "$bin/calendar_import apart $build/daytab $results/holidays-30k.ics 2027-2028")" || exit 1
read -r import_here_ms import_apart_ms <<<"$medians"
medians="$(medians_in_rounds import-large bash \
             "$importing $results/export-3.9m.ics --years all >/dev/null 2>&1 || true" \
             "$importing $results/events-25k.ics --years all >/dev/null 2>&1 || true" \
             "$importing $results/events-50k.ics --years all >/dev/null 2>&1 || true" \
             "$importing $results/events-100k.ics --years all >/dev/null 2>&1 || true")" || exit 1
read -r import_export_ms import_25k_ms import_50k_ms import_100k_ms <<<"$medians"

# name|benchmark|target in microseconds (empty: no target)
rows=(
  "AddWorkingDays, 32767 days, worst case|AddWorkingDaysLongest|1"
  "AddWorkingDays, 1 day, same settings|AddWorkingDaysOneDay|"
  "Calculator answer on Enter, 32767 days|CalculatorLongestAnswer|1000"
  "BuildMonthGrid|BuildMonthGrid|"
  "DrawMonth|DrawMonth|2000"
  "DrawMonth and repaint|DrawMonthAndPaint|"
  "SaveCalendar, 100 holidays|SaveCalendarFull|"
  "LoadCalendar, 100 holidays|LoadCalendarFull|"
  "LoadRegion, one built-in calendar (US)|LoadRegionCalendar/US|1000"
  "LoadRegion, one built-in calendar (DE-BY)|LoadRegionCalendar/DE_BY|1000"
  "LoadRegion, one built-in calendar (CN)|LoadRegionCalendar/CN|1000"
  "LoadRegion, every kind of day (BR)|LoadRegionCalendar/BR_all_days|1000"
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
    else if (t >= 1) printf "%.2f us", t
    else printf "%.1f ns", t * 1000 }'
}

value_of() { awk -v key="$1" '$1 == key { print $2 }' "$2"; }

# row NAME MEASURED-TEXT TARGET-TEXT VALUE LIMIT: pass when VALUE <= LIMIT.
row() {
  local verdict="-"
  [ -n "$5" ] && verdict="$(awk -v v="$4" -v t="$5" 'BEGIN { print (v <= t ? "pass" : "FAIL") }')"
  printf '%-62s %14s  %-10s %s\n' "$1" "$2" "$3" "$verdict"
}

failed=0
printf '%-62s %14s  %-10s %s\n' "name" "measured" "target" "result"
declare -A us
for entry in "${rows[@]}"; do
  IFS='|' read -r name bench target <<<"$entry"
  value="$(median_of "$bench")"
  if [ "${value%% *}" = "error" ]; then
    printf '%-62s %14s  %-10s %s\n' "$name" "-" "-" "ERROR: ${value#error }"
    failed=1
    continue
  fi
  us[$bench]="$value"
  if [ -z "$target" ]; then
    row "$name" "$(show_time "$value")" "-" "$value" ""
  else
    row "$name" "$(show_time "$value")" "<= $(show_time "$target" | sed 's/\.00 / /')" "$value" "$target"
  fi
done

if [ -n "${us[AddWorkingDaysLongest]:-}" ] && [ -n "${us[AddWorkingDaysOneDay]:-}" ]; then
  growth="$(awk -v a="${us[AddWorkingDaysLongest]}" -v b="${us[AddWorkingDaysOneDay]}" 'BEGIN { printf "%.2f", a / b }')"
  row "AddWorkingDays 32767 days / 1 day" "$growth x" "<= 3 x" "$growth" 3
fi

random="$(median_of RandomAnswers)"
cases="$(value_of cases "$results/numpy.txt")"
numpy_ns="$(value_of numpy_ns_per_answer "$results/numpy.txt")"
if [ "${random%% *}" = "error" ]; then
  printf '%-62s %14s  %-10s %s\n' "AddWorkingDays per answer, $cases random cases" "-" "-" "ERROR: ${random#error }"
  failed=1
else
  ours_ns="$(awk -v t="$random" -v n="$cases" 'BEGIN { printf "%.1f", t * 1000 / n }')"
  row "AddWorkingDays per answer, $cases random cases" "$ours_ns ns" "-" "" ""
  row "numpy busday_offset per answer, same cases" "$numpy_ns ns" "-" "" ""
  share="$(awk -v a="$ours_ns" -v b="$numpy_ns" 'BEGIN { printf "%.2f", a / b }')"
  row "AddWorkingDays per answer / numpy busday_offset per answer" "$share x" "<= 1.0 x" "$share" 1.0
fi
mismatches="$(value_of mismatches "$results/numpy.txt")"
row "Answers that differ from numpy's, of $cases" "$mismatches" "0" "$mismatches" 0

# With a region: --add's answer, the region's holidays besides a list of 50.
region="$(median_of RegionAnswers)"
region_numpy="$results/numpy-region-cases.txt"
region_cases="$(value_of cases "$region_numpy")"
if [ "${region%% *}" = "error" ]; then
  printf '%-62s %14s  %-10s %s\n' "With a region, per answer, $region_cases cases" "-" "-" "ERROR: ${region#error }"
  failed=1
else
  ours_ns="$(awk -v t="$region" -v n="$region_cases" 'BEGIN { printf "%.1f", t * 1000 / n }')"
  numpy_ns="$(value_of numpy_ns_per_answer "$region_numpy")"
  row "With a region, per answer, $region_cases random cases" "$ours_ns ns" "-" "" ""
  row "numpy busday_offset per answer, same holidays" "$numpy_ns ns" "-" "" ""
  share="$(awk -v a="$ours_ns" -v b="$numpy_ns" 'BEGIN { printf "%.2f", a / b }')"
  row "With a region, per answer / numpy busday_offset per answer" "$share x" "<= 1.0 x" "$share" 1.0
fi
mismatches="$(value_of mismatches "$region_numpy")"
row "Answers with a region that differ from numpy's, of $region_cases" "$mismatches" "0" "$mismatches" 0

row "Start-up to first frame with text, daytab copied, cold (median)" "$calendar_ms ms" "-" "" ""
row "Start-up, (a) bare ${width}x${height}, one button, one label" "$bare_ms ms" "-" "" ""
row "Start-up, (b) the window's widgets and nothing else" "$widgets_ms ms" "-" "" ""
ratio_b="$(awk -v a="$calendar_ms" -v b="$widgets_ms" 'BEGIN { printf "%.3f", a / b }')"
ratio_a="$(awk -v a="$calendar_ms" -v b="$bare_ms" 'BEGIN { printf "%.3f", a / b }')"
row "Start-up, daytab / (b)" "$ratio_b x" "<= 1.03 x" "$ratio_b" 1.03
row "Start-up, daytab / (a)" "$ratio_a x" "<= 1.30 x" "$ratio_a" 1.30
row "Load average (1 minute) before, after the start-ups" "$load_before, $load_after" "-" "" ""
row "RSS at first frame, daytab" "$calendar_rss KiB" "-" "" ""
row "RSS at first frame, (a)" "$bare_rss KiB" "-" "" ""
row "RSS at first frame, (b)" "$widgets_rss KiB" "-" "" ""
row "RSS at first frame, daytab / (a)" \
    "$(awk -v a="$calendar_rss" -v b="$bare_rss" 'BEGIN { printf "%.3f", a / b }') x" "-" "" ""
row "RSS at first frame, daytab / (b)" \
    "$(awk -v a="$calendar_rss" -v b="$widgets_rss" 'BEGIN { printf "%.3f", a / b }') x" "-" "" ""
ratio="$(awk -v a="$cli_one_ms" -v b="$cli_floor_ms" 'BEGIN { printf "%.3f", a / b }')"
row "CLI one answer (median)" "$cli_one_ms ms" "-" "" ""
row "Empty QtCore program printing one line (median)" "$cli_floor_ms ms" "-" "" ""
row "CLI one answer / empty QtCore program" "$ratio x" "<= 1.30 x" "$ratio" 1.30
ratio="$(awk -v a="$cli_stdin_ms" -v b="$dadd_ms" 'BEGIN { printf "%.3f", a / b }')"
row "CLI $cli_lines dates from stdin (median)" "$cli_stdin_ms ms" "-" "" ""
row "dateutils.dadd +10b on the same dates (median)" "$dadd_ms ms" "-" "" ""
row "CLI $cli_lines dates from stdin / dateutils.dadd +10b on the same dates" "$ratio x" "<= 0.90 x" "$ratio" 0.90
row "CLI answers per second from stdin, start-up included" \
    "$(awk -v n="$cli_lines" -v t="$cli_stdin_ms" 'BEGIN { printf "%.0f", n / t * 1000 }')" "-" "" ""
row "CLI answers per second from stdin, one answer's time taken off" \
    "$(awk -v n="$cli_lines" -v t="$cli_stdin_ms" -v o="$cli_one_ms" 'BEGIN { printf "%.0f", n / (t - o) * 1000 }')" \
    "-" "" ""
row "Calendar file, 30 KB, read in this process (median)" "$import_here_ms ms" "-" "" ""
row "Calendar file, 30 KB, read in the reader process (median)" "$import_apart_ms ms" "-" "" ""
extra="$(awk -v a="$import_apart_ms" -v b="$import_here_ms" 'BEGIN { printf "%.3f", a - b }')"
row "Calendar file, 30 KB, the reader process's extra time" "$extra ms" "<= 50 ms" "$extra" 50
row "--import of a 3.9 MB export, 2,000 events (median)" "$import_export_ms ms" "<= 1000 ms" "$import_export_ms" 1000
row "--import of 25,000 events (median)" "$import_25k_ms ms" "-" "" ""
row "--import of 50,000 events (median)" "$import_50k_ms ms" "-" "" ""
row "--import of 100,000 events (median)" "$import_100k_ms ms" "<= 2000 ms" "$import_100k_ms" 2000
growth="$(awk -v a="$import_100k_ms" -v b="$import_25k_ms" 'BEGIN { printf "%.2f", a / b }')"
row "--import, 100,000 events / 25,000 events (4 x the events)" "$growth x" "<= 5 x" "$growth" 5
echo "Benchmarks: medians of 5 repetitions; start-up: medians of $rounds starts each" \
     "(first_text_frame.py, in turn); command line: medians of" \
     "$((rounds * runs_per_round)) runs each (hyperfine, $rounds rounds in turn);" \
     "numpy $(value_of numpy_version "$results/numpy.txt") ($(value_of numpy_blas "$results/numpy.txt"));" \
     "details in $results/"
exit "$failed"
