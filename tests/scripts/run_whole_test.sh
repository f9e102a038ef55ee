#!/usr/bin/env bash
# The suite's whole run of a benchmark program passes only when the program
# ran every case it lists to its end. A stand-in program lists three cases
# and then runs them as told: whole, crashing at the second, ending quietly
# after the first, reporting an error, or crashing after the last.
set -uo pipefail
project=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/bench" <<'FAKE'
#!/usr/bin/env bash
if [ "$1" = --benchmark_list_tests ]; then
  printf 'BM_One/large:0\nBM_One/large:1\nBM_Two/iterations:3\n'
  exit 0
fi
echo "Benchmark                 Time             CPU   Iterations"
echo "BM_One/large:0        0.018 ms        0.014 ms            1"
[ "$FAKE_RUN" = quiet_end ] && exit 0
[ "$FAKE_RUN" = crash ] && kill -SEGV $$
if [ "$FAKE_RUN" = error ]; then
  echo "BM_One/large:1        ERROR OCCURRED: 'the press grabbed nothing'"
else
  echo "BM_One/large:1        0.863 ms        0.861 ms            1"
fi
echo "BM_Two/iterations:3    1.47 ms         1.47 ms            3 KiB=219.879"
[ "$FAKE_RUN" = crash_at_exit ] && kill -ABRT $$
exit 0
FAKE
chmod +x "$work/bench"

failures=0
check() {  # how the stand-in runs, passes (yes/no), the lines the output must hold...
  local run=$1 expected=$2 output passed=yes line missing=no
  shift 2
  output=$(FAKE_RUN=$run "$project/bench/run_whole.sh" "$work/bench" 2>&1) || passed=no
  for line in "$@"; do grep -qxF -- "$line" <<<"$output" || missing=yes; done
  if [ "$passed" != "$expected" ] || [ "$missing" = yes ]; then
    echo "FAILED: $run"
    echo "$output"
    failures=$((failures + 1))
  fi
}
check whole yes "BM_Two/iterations:3    1.47 ms         1.47 ms            3 KiB=219.879"
check crash no "run_whole: $work/bench ended with status 139"
check crash_at_exit no "run_whole: $work/bench ended with status 134"
check quiet_end no "run_whole: $work/bench ended before these cases ran:" "BM_One/large:1" "BM_Two/iterations:3"
check error no "run_whole: a case of $work/bench reported an error"
[ "$failures" -eq 0 ] && echo "all cases passed"
exit "$failures"
