#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.  It builds in
# build/ as scripts/test.sh does and leaves the choice of building the tests
# as it finds it (off on a machine without GoogleTest), so that running one
# script after the other rebuilds nothing.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$ROOT/scripts/install-deps.sh" "${BUILD_PACKAGES[@]}"
cmake -S "$ROOT" -B "$ROOT/build"
cmake --build "$ROOT/build" -j "$JOBS" --target daytab
exec "$ROOT/build/daytab"
