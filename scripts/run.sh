#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$ROOT/scripts/install-deps.sh" "${BUILD_PACKAGES[@]}"
cmake -S "$ROOT" -B "$ROOT/build" -DDAYTAB_BUILD_TESTS=OFF
cmake --build "$ROOT/build" -j "$JOBS"
exec "$ROOT/build/daytab"
