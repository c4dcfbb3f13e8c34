#!/usr/bin/python3
"""Answers the calculator's random cases with numpy.busday_offset and compares.

    numpy_busday.py CASES_FILE [REPEATS]

CASES_FILE is what `daytab_bench --cases-out=FILE` writes: one line per
calendar ("calendar WEEKMASK H1 H2 ..." with the weekmask Monday..Sunday and
the holidays as days since 1970-01-01), then one line per case ("case
CALENDAR START COUNT ANSWER", ANSWER "null" when there is none).

The calculator answers AddWorkingDays(NextWorkingDay(start), count): the start
rolled forward to a working day, then count working days on, or the rolled
start for a count of 0 or less.  That is busday_offset(start, max(count, 0),
roll='forward').  numpy's dates go on past 9999-12-31, where the calculator
has no answer; such an answer counts as "null".

Each calendar's cases are one vectorised call with a prepared busdaycalendar.
Prints "key value" lines: the number of cases, the median time per answer in
nanoseconds over REPEATS runs (default 21) and the number of mismatches.
Exits 1 when any answer differs.
"""
import sys
import time

import numpy as np


def read_cases(path):
    calendars, cases = [], []
    with open(path) as f:
        for line in f:
            parts = line.split()
            if not parts:
                continue
            if parts[0] == "calendar":
                calendars.append((parts[1], [int(h) for h in parts[2:]]))
            elif parts[0] == "case":
                answer = None if parts[4] == "null" else int(parts[4])
                cases.append((int(parts[1]), int(parts[2]), int(parts[3]), answer))
            else:
                raise ValueError(f"unknown line: {line!r}")
    return calendars, cases


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    repeats = int(sys.argv[2]) if len(sys.argv) == 3 else 21
    calendars, cases = read_cases(sys.argv[1])
    last_day = (np.datetime64("9999-12-31") - np.datetime64("1970-01-01")).astype(np.int64)

    groups = []
    for index, (weekmask, holidays) in enumerate(calendars):
        mine = [c for c in cases if c[0] == index]
        starts = np.array([c[1] for c in mine], dtype=np.int64).astype("datetime64[D]")
        offsets = np.array([max(c[2], 0) for c in mine], dtype=np.int64)
        expected = [c[3] for c in mine]
        busdaycal = np.busdaycalendar(weekmask=weekmask,
                                      holidays=np.array(holidays, dtype=np.int64).astype("datetime64[D]"))
        groups.append((starts, offsets, busdaycal, expected, mine))

    # The answers, checked once.
    mismatches = 0
    for starts, offsets, busdaycal, expected, mine in groups:
        got = np.busday_offset(starts, offsets, roll="forward", busdaycal=busdaycal).astype(np.int64)
        for value, want, case in zip(got.tolist(), expected, mine):
            value = None if value > last_day else value
            if value != want:
                mismatches += 1
                if mismatches <= 10:
                    print(f"mismatch: calendar {case[0]} start {case[1]} count {case[2]}: "
                          f"daytab {want}, numpy {value}", file=sys.stderr)

    times = []
    for _ in range(repeats):
        begin = time.perf_counter_ns()
        for starts, offsets, busdaycal, _, _ in groups:
            np.busday_offset(starts, offsets, roll="forward", busdaycal=busdaycal)
        times.append(time.perf_counter_ns() - begin)
    times.sort()
    print(f"cases {len(cases)}")
    print(f"numpy_ns_per_answer {times[len(times) // 2] / len(cases):.3f}")
    print(f"numpy_version {np.__version__}")
    try:
        from threadpoolctl import threadpool_info
        kernels = ",".join(f"{i.get('internal_api')}:{i.get('architecture')}" for i in threadpool_info()) or "none"
    except ImportError:
        kernels = "unknown"
    print(f"numpy_blas {kernels}")
    print(f"mismatches {mismatches}")
    return 1 if mismatches else 0


if __name__ == "__main__":
    sys.exit(main())
