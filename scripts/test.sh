#!/usr/bin/env bash
# Installs what is missing, builds the program and its tests, and runs them.
# Extra arguments go to ctest (for example -R Calculator).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$ROOT/scripts/install-deps.sh" "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake -S "$ROOT" -B "$ROOT/build" -DDAYTAB_BUILD_TESTS=ON
cmake --build "$ROOT/build" -j "$JOBS"
cd "$ROOT/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$JOBS" "$@"
