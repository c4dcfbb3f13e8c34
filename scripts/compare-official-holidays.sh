#!/bin/bash
# Holds the pinned holiday sources (date-holidays, and chinese-days for
# China) against the official publications in tests/data/official_holidays.tsv
# and prints every difference: region, date, what the source says, what the
# publication says, and the publication.  Exit status 1 when there is any.
#
#   scripts/compare-official-holidays.sh [NODE_MODULES]
#
# NODE_MODULES is a folder with the packages installed as the lockfile pins
# them (by default a fresh `npm ci` of regions/ in a temporary folder).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$(dirname "$here")"
modules="${1:-}"
if [[ -z "$modules" ]]; then
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  cp "$top/regions/package.json" "$top/regions/package-lock.json" "$work/"
  (cd "$work" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >/dev/null)
  modules="$work/node_modules"
fi
exec node "$here/compare-official-holidays.js" "$modules" "$top/tests/data/official_holidays.tsv"
