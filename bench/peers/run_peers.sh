#!/bin/sh
# Side by side with ngspice: the same circuits run as whole processes in kwel
# (headless, from a key script) and in ngspice (batch, backward Euler at the
# program's fixed step), first checked to give the same node voltages, then CPU
# seconds as the median of 21 runs and the ratio; and the engines' cost per point from their
# benchmarks.  Usage: bench/peers/run_peers.sh [BUILD_DIR]  (default build-bench)
set -u
BUILD=${1:-build-bench}
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
case "$BUILD" in /*) ;; *) BUILD="$ROOT/$BUILD" ;; esac
KWEL="$BUILD/kwel/kwel"
PUXAN="$BUILD/puxan/puxan"
RUNS=21

if ! command -v ngspice >/dev/null 2>&1; then
  echo "peers: ngspice is not installed (apt-get install ngspice); the side-by-side runs are skipped"
  exit 0
fi
if [ ! -x "$KWEL" ] || [ ! -x "$BUILD/bench/peers/make_ladder" ] || [ ! -x "$BUILD/bench/peers/cpu_median" ] ||
   [ ! -x "$BUILD/bench/peers/one_line" ]; then
  echo "peers: $KWEL, make_ladder, cpu_median or one_line is missing; build with -DSUITE_BENCH=ON first"
  exit 0
fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
"$BUILD/bench/peers/make_ladder" "$WORK" 10 25 50 | grep -E "(LADDER|GRAPH)50" || exit 1

# The ladder of n nodes for ngspice: node n of kwel is ground.  The .tran line
# comes as given; a fourth argument adds the control lines.
ladder_deck() {  # n, .tran line, the sine's frequency[, control lines]
  n=$1
  {
    echo "* RC ladder of $n nodes"
    echo "V1 in 0 SIN(0 1 $3)"
    echo "RS in 1 1k"
    k=1
    while [ "$k" -lt $((n - 1)) ]; do echo "R$k $k $((k + 1)) 1k"; k=$((k + 1)); done
    echo "R$((n - 1)) $((n - 1)) 0 1k"
    k=1
    while [ "$k" -lt "$n" ]; do echo "C$k $k 0 1n"; k=$((k + 1)); done
    echo "$2"
    echo ".control"
    echo "run"
    [ $# -ge 4 ] && printf '%s\n' "$4"
    echo ".endc"
    echo ".end"
  }
}

# The program's method in ngspice: backward Euler (gear of order 1) at the fixed
# step h, no step cut for truncation error.  ngspice's first step is a hundredth
# of the .tran's print step (at most a ten-thousandth of the stop time), doubled
# until it reaches h: with a print step of 6.25 h the first steps are h/16, h/16,
# h/8, h/4, h/2 (3.125 h: from h/32, for a stop time below 625 h), so every point
# from h on lies on a multiple of h, as the program's do.
euler_tran() {  # h in µs, stop in µs
  echo ".options method=gear maxord=1 trtol=1e9"
  awk -v h="$1" -v t="$2" 'BEGIN { f = t >= 625 * h ? 6.25 : 3.125
                                   printf ".tran %gu %gu 0 %gu\n", f * h, t, h }'
}

# Before timing: the node voltages at t = 2000 µs of the Numeric table kwel shows
# (the nodes on its last screen) against ngspice's last point, the largest
# difference relative to the largest voltage compared.  Both integrate with
# backward Euler at 0.05 µs from the same operating point; ngspice's first step
# in five leaves a difference of about 1e-5 of the largest voltage in the slow
# modes of the 50-node ladder; a method or step that differs leaves far more.
check_numeric() {  # n
  n=$1
  printf 'DLADDER%s{Enter}N2000{Enter}{snap check%s}Q' "$n" "$n" > "check$n.keys"
  "$KWEL" --display=headless --keys="check$n.keys" > /dev/null 2>&1
  prints="set numdgt=12
let last = length(time) - 1
print time[last]"
  k=1
  while [ "$k" -lt "$n" ]; do prints="$prints
print v($k)[last]"; k=$((k + 1)); done
  ladder_deck "$n" "$(euler_tran 0.05 2000)" 1meg "$prints" > "check$n.cir"
  ngspice -b "check$n.cir" 2>/dev/null | sed -n 's/^v(\([0-9]*\))\[last\] = \(.*\)/\1 \2/p' > "ngspice$n.txt"
  tr ';' '\n' < "check$n.txt" | sed -n 's/.*U(\([0-9]*\)) *= *\([-0-9.E+]*\).*/\1 \2/p' > "kwel$n.txt"
  awk -v n="$n" 'NR == FNR { ng[$1] = $2; next }
    ($1 in ng) { d = $2 - ng[$1]; if (d < 0) d = -d; if (d > dmax) dmax = d
                 a = $2 < 0 ? -$2 : $2; if (a > vmax) vmax = a; count++ }
    END {
      if (count == 0 || vmax == 0) { printf "ladder %d: no node voltages to compare\n", n; exit 1 }
      r = dmax / vmax
      printf "ladder %d at 2000 µs: %d node voltages, largest difference %.2g of the largest (%.3g V)\n", n, count, r, vmax
      exit r > 1e-4 }' "ngspice$n.txt" "kwel$n.txt"
}

# Median CPU seconds (user + system) of RUNS runs of a command, in the work folder,
# each run a child of cpu_median alone (no launcher's own time counted).
cpu_median() {
  "$BUILD/bench/peers/cpu_median" "$RUNS" "$@"
}

# The same for a start-up, which is short: more runs, and the figure in ms.
start_ms() {
  saved=$RUNS
  RUNS=301
  t=$(cpu_median "$@")
  RUNS=$saved
  awk -v t="$t" 'BEGIN { printf "%.2f", t * 1000 }'
}

row() {  # label, kwel seconds, ngspice seconds, points
  awk -v l="$1" -v a="$2" -v b="$3" -v p="$4" 'BEGIN {
    r = (b > 0) ? a / b : 0
    printf "%-36s %9.5f s %9.5f s %8.3f   (%d points; ours %.2f µs, ngspice %.2f µs per point)\n",
           l, a, b, r, p, a * 1e6 / p, b * 1e6 / p }'
}

cd "$WORK" || exit 1
echo "same node voltages, backward Euler at 0.05 µs on both sides:"
for n in 10 25 50; do
  if ! check_numeric "$n"; then
    echo "peers: kwel and ngspice disagree on the $n-node ladder; nothing is timed"
    exit 1
  fi
done
echo
echo "whole process, CPU (median of $RUNS)     ours          ngspice       ratio"
for n in 10 25 50; do
  printf 'DLADDER%s{Enter}N2000{Enter}Q' "$n" > "numeric$n.keys"
  ladder_deck "$n" "$(euler_tran 0.05 2000)" 1meg > "numeric$n.cir"
  a=$(cpu_median "$KWEL" --display=headless --keys="numeric$n.keys")
  b=$(cpu_median ngspice -b "numeric$n.cir")
  row "Numeric t = 2000 µs, ladder $n" "$a" "$b" 40000
done

printf 'DGRAPH50{Enter}G0{Enter}510{Enter}50{Enter}-1{Enter}1{Enter}0.5{Enter}GDQ' > graph.keys
ladder_deck 50 "$(euler_tran 1 510)" 10k > graph.cir
a=$(cpu_median "$KWEL" --display=headless --keys=graph.keys)
b=$(cpu_median ngspice -b graph.cir)
row "Graphic 510 columns, ladder 50" "$a" "$b" 510

: > start.keys
# Start-ups as ratios to a C++ program that prints one line (dynamically linked,
# the standard streams): the least a C++ program's start costs.
floor_ms=$(start_ms "$BUILD/bench/peers/one_line")
echo "a C++ program that prints one line: $floor_ms ms CPU (median of 301)"
startup() {  # name, program
  t=$(start_ms "$2" --display=headless --keys=start.keys)
  awk -v n="$1" -v t="$t" -v f="$floor_ms" 'BEGIN {
    printf "%s start-up to the banner: %s ms CPU (median of 301), %.2f x the one-line program\n", n, t, (f > 0) ? t / f : 0 }'
}
startup kwel "$KWEL"

# puxan: a 20-node RC ladder (1 kOhm between neighbours and from node 19 to the
# reference node 20, 1 nF from every other node to it; Rg 1 kOhm, Rl 1000 kOhm),
# typed once by a key script that saves LADDER20.PUX, then the U graph from 10 Hz to
# 100 kHz (511 frequencies) loaded and drawn as a whole process; ngspice's .ac of the
# same circuit, 128 points a decade over the same band (513 points).
if [ -x "$PUXAN" ]; then
  n=20
  {
    printf 'KRC{Enter}%d{Enter}1{Enter}%d{Enter}%d{Enter}%d{Enter}K1{Enter}G\n' $n $n $((n - 1)) $n
    printf '%d{Enter}' $((n - 1))
    k=1
    while [ "$k" -lt "$n" ]; do printf '%d{Enter}%d{Enter}1{Enter}' $k $((k + 1)); k=$((k + 1)); done
    printf 'G\n%d{Enter}' $((n - 1))
    k=1
    while [ "$k" -lt "$n" ]; do printf '%d{Enter}%d{Enter}1{Enter}' $k $n; k=$((k + 1)); done
    printf 'G\n1{Enter}1000{Enter}YLADDER%d{Enter}\nQ\n' $n
  } > type_ladder.keys
  "$PUXAN" --display=headless --keys=type_ladder.keys > /dev/null 2>&1
  if [ -f LADDER20.PUX ]; then
    printf 'DLADDER20{Enter}U0.01{Enter}100{Enter}5{Enter}-95{Enter}10{Enter}GDQ' > sweep.keys
    {
      echo "* RC ladder of $n nodes, AC"
      echo "V1 in 0 AC 1"
      echo "RG in 1 1k"
      k=1
      while [ "$k" -lt $((n - 1)) ]; do echo "R$k $k $((k + 1)) 1k"; k=$((k + 1)); done
      echo "R$((n - 1)) $((n - 1)) 0 1k"
      k=1
      while [ "$k" -lt "$n" ]; do echo "C$k $k 0 1n"; k=$((k + 1)); done
      echo "RL $((n - 1)) 0 1000k"
      echo ".ac dec 128 10 100k"
      echo ".control"
      echo "run"
      echo ".endc"
      echo ".end"
    } > sweep.cir
    a=$(cpu_median "$PUXAN" --display=headless --keys=sweep.keys)
    b=$(cpu_median ngspice -b sweep.cir)
    row "puxan U graph 511 points, ladder 20" "$a" "$b" 511
  else
    echo "puxan: the ladder circuit could not be typed; the sweep row is skipped"
  fi
  startup puxan "$PUXAN"
else
  echo "puxan: not built ($PUXAN is missing); the 511-point sweep row is skipped"
fi
if [ -x "$BUILD/zepin/zepin" ]; then
  startup zepin "$BUILD/zepin/zepin"
fi
echo
echo "cost per point (benchmarks)"
if [ -x "$BUILD/bench/transient/transient_bench" ]; then
  "$BUILD/bench/transient/transient_bench" --benchmark_filter='Ladder|Bridge|PointVsFloor' 2>/dev/null |
    grep -E 'Ladder|Bridge|PointVsFloor'
fi
for b in "$BUILD"/bench/ac/*; do
  [ -f "$b" ] && [ -x "$b" ] && "$b" 2>/dev/null | grep -E '^[A-Za-z]' | grep -v -E '^(Run|CPU|Load|Benchmark|---)'
done
exit 0
