#!/usr/bin/env bash
# Runs the libFuzzer targets of a SUITE_FUZZ build, each for SECONDS, FUZZ_JOBS of
# them at a time (default 2).  Every run works on copies: the target's corpus from
# fuzz/corpus/ (seeds and regression files) is copied into a temporary folder, new
# inputs go to FUZZ_CORPUS_DIR/<target> when it is set (kept between runs, outside
# the tree) or to the temporary folder, and findings (crashes, hangs, leaks) are
# copied to FUZZ_FINDINGS (default BUILD/fuzz-findings).  Prints each target's runs
# and coverage (libFuzzer's cov and ft) and exits 1 when any target found something.
#
#   fuzz/run_fuzzers.sh BUILD SECONDS [TARGET...]     (all targets when none is named)
set -u
cd "$(dirname "$0")/.."
build=${1:?usage: fuzz/run_fuzzers.sh BUILD SECONDS [TARGET...]}
seconds=${2:?usage: fuzz/run_fuzzers.sh BUILD SECONDS [TARGET...]}
shift 2
jobs=${FUZZ_JOBS:-2}
findings=${FUZZ_FINDINGS:-$build/fuzz-findings}
mkdir -p "$findings"
findings=$(cd "$findings" && pwd)

# The corpus folder of each target, and the longest input it takes (a circuit file,
# a picture of 480 rows).
corpus_of() {
  case $1 in
    kwe_load|kwe_export) echo kwe ;;
    pux_load|pux_export) echo pux ;;
    obr_picture) echo obr ;;
    *) echo "$1" ;;
  esac
}
max_len_of() {
  case $1 in
    kwe_*) echo 10752 ;;
    pux_*) echo 8704 ;;
    obr_picture) echo 38880 ;;
    *) echo 4096 ;;
  esac
}

if [ $# -eq 0 ]; then
  set -- $(cd "$build/fuzz" && ls fuzz_* 2>/dev/null | sed 's/^fuzz_//' | grep -v '\.' | sort)
fi
[ $# -gt 0 ] || { echo "no fuzz targets in $build/fuzz (configure with -DSUITE_FUZZ=ON)"; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/suite-fuzz-run-XXXXXX")
trap 'rm -rf "$work"' EXIT

run_one() {
  local target=$1 dir=$work/$1
  mkdir -p "$dir/in" "$dir/artifacts"
  cp -R "fuzz/corpus/$(corpus_of "$target")/." "$dir/in/"
  local corpus=$dir/corpus
  if [ -n "${FUZZ_CORPUS_DIR:-}" ]; then corpus=$FUZZ_CORPUS_DIR/$target; fi
  mkdir -p "$corpus"
  # The program runs answer to a watchdog of their own before libFuzzer's timeout.
  FUZZ_HANG_MS=20000 ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$build/fuzz/fuzz_$target" "$corpus" "$dir/in" -max_total_time="$seconds" -timeout=30 \
    -max_len="$(max_len_of "$target")" -rss_limit_mb=4096 -seed="${FUZZ_SEED:-1}" -print_final_stats=1 \
    -artifact_prefix="$dir/artifacts/" ${FUZZ_FORKS:+-fork=$FUZZ_FORKS} > "$dir/log" 2>&1
  echo $? > "$dir/status"
}

running=0
for target in "$@"; do
  [ -x "$build/fuzz/fuzz_$target" ] || { echo "$target: no such fuzz target in $build/fuzz"; exit 1; }
  run_one "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then wait -n; running=$((running - 1)); fi
done
wait

failed=0
for target in "$@"; do
  dir=$work/$target
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$dir/log" | grep -o '[0-9]*$' | tail -1)
  cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$dir/log" | tail -1)
  status=$(cat "$dir/status")
  if [ "$status" -ne 0 ] || [ -n "$(ls -A "$dir/artifacts")" ]; then
    failed=1
    mkdir -p "$findings/$target"
    cp -R "$dir/artifacts/." "$findings/$target/"
    cp "$dir/log" "$findings/$target/log"
    echo "$target: FINDING after ${runs:-?} runs (exit $status); inputs and log in $findings/$target/"
    grep -m3 -E '==fuzz==|ERROR: |SUMMARY: |runtime error|Test unit written' "$dir/log" | sed 's/^/    /'
  else
    echo "$target: ${runs:-?} runs in ${seconds} s, ${cov:-cov ?}, no finding"
  fi
done
exit $failed
