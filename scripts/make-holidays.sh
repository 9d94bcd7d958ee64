#!/usr/bin/env bash
# Builds the world holiday files (history/MM/DD.cw) from the date-holidays
# data set, pinned in scripts/holidays/package-lock.json.
#   scripts/make-holidays.sh [OUTPUT_FOLDER]    (default: data/history)
# Installs the pinned package into scripts/holidays/node_modules when it is
# not there yet (needs nodejs and npm: scripts/install-deps.sh --with-tests).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="${1:-$here/../data/history}"
if [ ! -f "$here/holidays/node_modules/date-holidays/package.json" ]; then
  npm ci --prefix "$here/holidays" --no-audit --no-fund --silent
fi
mkdir -p "$out"
exec node "$here/holidays/make-holidays.mjs" "$out"
