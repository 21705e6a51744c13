#!/bin/sh
# Side by side with ngspice: the same circuits run as whole processes in kwel
# (headless, from a key script) and in ngspice (batch), CPU seconds as the median
# of five runs, then the ratio; and the engines' cost per point from their
# benchmarks.  Usage: bench/peers/run_peers.sh [BUILD_DIR]  (default build-bench)
set -u
BUILD=${1:-build-bench}
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
case "$BUILD" in /*) ;; *) BUILD="$ROOT/$BUILD" ;; esac
KWEL="$BUILD/kwel/kwel"
PUXAN="$BUILD/puxan/puxan"
RUNS=5

if ! command -v python3 >/dev/null 2>&1; then
  echo "peers: python3 is needed to take the CPU times; the side-by-side runs are skipped"
  exit 0
fi
if ! command -v ngspice >/dev/null 2>&1; then
  echo "peers: ngspice is not installed (apt-get install ngspice); the side-by-side runs are skipped"
  exit 0
fi
if [ ! -x "$KWEL" ] || [ ! -x "$BUILD/bench/peers/make_ladder" ]; then
  echo "peers: $KWEL or make_ladder is missing; build with -DSUITE_BENCH=ON first"
  exit 0
fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
"$BUILD/bench/peers/make_ladder" "$WORK" 10 25 50 || exit 1

# The ladder of n nodes for ngspice: node n of kwel is ground.
ladder_deck() {  # n, .tran line
  n=$1
  {
    echo "* RC ladder of $n nodes"
    echo "V1 in 0 SIN(0 1 10k)"
    echo "RS in 1 1k"
    k=1
    while [ "$k" -lt $((n - 1)) ]; do echo "R$k $k $((k + 1)) 1k"; k=$((k + 1)); done
    echo "R$((n - 1)) $((n - 1)) 0 1k"
    k=1
    while [ "$k" -lt "$n" ]; do echo "C$k $k 0 1n"; k=$((k + 1)); done
    echo "$2"
    echo ".control"
    echo "run"
    echo ".endc"
    echo ".end"
  }
}

# Median CPU seconds (user + system) of RUNS runs of a command, in the work folder.
cpu_median() {
  python3 - "$RUNS" "$@" <<'PY'
import resource, subprocess, sys
runs, cmd = int(sys.argv[1]), sys.argv[2:]
times = []
for _ in range(runs):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    times.append(after.ru_utime - before.ru_utime + after.ru_stime - before.ru_stime)
times.sort()
print("%.4f" % times[len(times) // 2])
PY
}

row() {  # label, kwel seconds, ngspice seconds, points
  awk -v l="$1" -v a="$2" -v b="$3" -v p="$4" 'BEGIN {
    r = (b > 0) ? a / b : 0
    printf "%-34s %9.4f s %9.4f s %8.3f   (%d points; kwel %.2f µs, ngspice %.2f µs per point)\n",
           l, a, b, r, p, a * 1e6 / p, b * 1e6 / p }'
}

cd "$WORK" || exit 1
echo "whole process, CPU (median of $RUNS)   kwel        ngspice     ratio"
for n in 10 25 50; do
  printf 'DLADDER%s{Enter}N2000{Enter}0.05{Enter}Q' "$n" > "numeric$n.keys"
  ladder_deck "$n" ".tran 0.05u 2000u 0 0.05u" > "numeric$n.cir"
  a=$(cpu_median "$KWEL" --display=headless --keys="numeric$n.keys")
  b=$(cpu_median ngspice -b "numeric$n.cir")
  row "Numeric t = 2000 µs, ladder $n" "$a" "$b" 40000
done

printf 'DLADDER50{Enter}G0{Enter}510{Enter}50{Enter}-1{Enter}1{Enter}0.5{Enter}GDQ' > graph.keys
ladder_deck 50 ".tran 1u 510u 0 1u" > graph.cir
a=$(cpu_median "$KWEL" --display=headless --keys=graph.keys)
b=$(cpu_median ngspice -b graph.cir)
row "Graphic 510 columns, ladder 50" "$a" "$b" 510

: > start.keys
a=$(cpu_median "$KWEL" --display=headless --keys=start.keys)
echo "kwel start-up to the banner: $a s CPU"

if [ -x "$PUXAN" ]; then
  echo "puxan: a sweep row needs its key script; not measured here yet"
else
  echo "puxan: not built yet ($PUXAN is missing); the 511-point sweep row is skipped"
fi

echo
echo "cost per point (benchmarks)"
if [ -x "$BUILD/bench/transient/transient_bench" ]; then
  "$BUILD/bench/transient/transient_bench" --benchmark_filter='Ladder|Bridge' 2>/dev/null | grep -E 'Ladder|Bridge'
fi
for b in "$BUILD"/bench/ac/*; do
  [ -f "$b" ] && [ -x "$b" ] && "$b" 2>/dev/null | grep -E '^[A-Za-z]' | grep -v -E '^(Run|CPU|Load|Benchmark|---)'
done
exit 0
