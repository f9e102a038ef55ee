#!/usr/bin/env bash
# Runs a benchmark program once, whole, every case for one iteration: a check
# that it still works, never a measure. Fails when the program fails or
# crashes, when a case it lists did not run (the program stopped early) and
# when a case reports an error. Usage: bench/run_whole.sh [--own-display] BINARY
# --own-display runs it on a private display: the editor's and the 3D view's
# benchmarks raise and activate their windows, which the windows of programs
# run beside them on a shared display would take from them.
set -euo pipefail
source "$(dirname "$0")/../scripts/xvfb-display"
output=$(mktemp)
trap 'rm -f "$output"; ferlo_stop_xvfb' EXIT
if [ "$1" = --own-display ]; then
  shift
  ferlo_start_xvfb 1280x1024x24
fi
binary=$1

listed=$("$binary" --benchmark_list_tests)
status=0
"$binary" --benchmark_min_time=0 --benchmark_color=false | tee "$output" || status=$?
if [ "$status" -ne 0 ]; then
  echo "run_whole: $binary ended with status $status" >&2
  exit 1
fi
# A case's line starts with its name.
missing=$(LC_ALL=C comm -23 <(LC_ALL=C sort -u <<<"$listed") <(awk '{print $1}' "$output" | LC_ALL=C sort -u))
if [ -n "$missing" ]; then
  printf 'run_whole: %s ended before these cases ran:\n%s\n' "$binary" "$missing" >&2
  exit 1
fi
if grep -q "ERROR OCCURRED" "$output"; then
  echo "run_whole: a case of $binary reported an error" >&2
  exit 1
fi
