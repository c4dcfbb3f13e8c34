#!/usr/bin/env bash
# Installs what is missing, builds the program and its tests in build/, and
# runs them.
#   scripts/test.sh [--all | --quick] [ctest arguments]
# By default every test runs except those labelled "slow" (the full sweep of
# every day of two centuries in every locale).  --all runs those too, as CI
# does; --quick leaves out the "package" ones as well (the install and the
# Debian package tests).  Other arguments go to ctest (for example
# -R calculator).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
labels=(-LE slow)
case "${1:-}" in
  --all) labels=(); shift ;;
  --quick) labels=(-LE 'slow|package'); shift ;;
esac
"$ROOT/scripts/install-deps.sh" "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
# The same configuration as scripts/run.sh uses, with the tests switched on:
# running one script after the other rebuilds nothing.
cmake -S "$ROOT" -B "$ROOT/build" -DDAYTAB_BUILD_TESTS=ON
cmake --build "$ROOT/build" -j "$JOBS"
cd "$ROOT/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$JOBS" "${labels[@]}" "$@"
