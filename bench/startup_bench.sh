#!/usr/bin/env bash
# Median start-up time and peak memory of the program against a bare Qt tray
# program, each under Xvfb and jwm with a fresh HOME per run.
#   bench/startup_bench.sh [-n RUNS] [--settle SECONDS] [--warmup N]
# BUILD_DIR picks another build folder (default: build beside this folder).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${BUILD_DIR:-$here/../build}
exec /usr/bin/python3 "$here/startup_bench.py" \
  --chimewell "$build/chimewell" --floor "$build/bench/tray_floor" "$@"
