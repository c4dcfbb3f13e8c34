#!/usr/bin/env bash
# Brings the translations up to date with the sources: runs lupdate over the
# program's sources into translations/daytab_<language>.ts (through the build
# target update_translations in build/), then names every text that still
# needs a translation.  Translate those in Qt Linguist (linguist) or in the
# .ts files themselves, removing type="unfinished"; the test
# translations.current fails until none is left.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$ROOT/scripts/install-deps.sh" "${BUILD_PACKAGES[@]}"
cmake -S "$ROOT" -B "$ROOT/build" >/dev/null
cmake --build "$ROOT/build" --target update_translations

left=0
for ts in "$ROOT"/translations/daytab_*.ts; do
  count=$(grep -c 'type="unfinished"' "$ts" || true)
  if [ "$count" -ne 0 ]; then
    echo "$(basename "$ts"): $count text(s) to translate"
    left=1
  fi
done
[ "$left" -eq 0 ] && echo "update-translations.sh: every text is translated"
exit 0
