#!/bin/sh
# Runs one fuzz target for a bounded time: first over its committed seeds,
# then on inputs it makes up. New inputs go to a scratch corpus in the build
# folder, never into the committed seeds; a finding is written beside it.
# usage: run_fuzz.sh <target binary> <seed folder> <work folder> <seconds> [more libFuzzer options]
set -eu
fuzzer=$1 seeds=$2 work=$3 seconds=$4
shift 4
mkdir -p "$work/corpus" "$work/findings"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$work/findings/" "$@" "$work/corpus" "$seeds"
