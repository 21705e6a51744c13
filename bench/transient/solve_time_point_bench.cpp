// Time per SolveTimePoint: a 50-node RC ladder (the linear case, one solve per
// point) and a bridge rectifier with an RC load (Newton iterations per point).
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "bench/transient/bench_circuits.h"
#include "kwel_record/circuit_record.h"
#include "transient/engine.h"

namespace {

using bench::Circuit;
using bench::NoKeys;

void Run(benchmark::State& state, Circuit& c, double step) {
  NoKeys keys;
  transient::Engine engine(c.rec, c.map, keys);
  engine.StartRun();
  c.rec.RunStep = step;
  engine.SolveTimePoint();  // the operating point
  c.rec.DcMode = 0;
  keys.checks = 0;
  for (auto _ : state) {
    c.rec.CurrentTime = c.rec.CurrentTime + c.rec.RunStep;
    keys.checksThisPoint = 0;
    engine.SolveTimePoint();
    benchmark::DoNotOptimize(c.rec.NodeVector(1));
    if (engine.StopRequested()) {
      state.SkipWithError("a time point did not converge");
      break;
    }
  }
  if (c.rec.NonlinearPresent) {
    state.counters["solves_per_point"] =
        static_cast<double>(keys.checks) / static_cast<double>(state.iterations());
  }
}

void Ladder(benchmark::State& state, int nodes, bool graded) {
  Circuit c(nodes, nodes);
  bench::BuildLadder(c, nodes, graded);
  Run(state, c, 0.05);
}

void RcLadder50(benchmark::State& state) { Ladder(state, 50, false); }
BENCHMARK(RcLadder50);
void RcLadder(benchmark::State& state) { Ladder(state, static_cast<int>(state.range(0)), false); }
BENCHMARK(RcLadder)->Arg(10)->Arg(25)->Arg(50);
void GradedRcLadder(benchmark::State& state) { Ladder(state, static_cast<int>(state.range(0)), true); }
BENCHMARK(GradedRcLadder)->Arg(10)->Arg(25)->Arg(50);

// The pre-run's points (AdvanceTo, as a long Numeric run makes them), per point:
// each iteration advances 1000 points further.
void PreRun(benchmark::State& state, bool graded) {
  const int nodes = static_cast<int>(state.range(0));
  Circuit c(nodes, nodes);
  bench::BuildLadder(c, nodes, graded);
  NoKeys keys;
  transient::Engine engine(c.rec, c.map, keys);
  engine.StartRun();
  constexpr double kStep = 0.05;
  constexpr int kPoints = 1000;
  c.rec.RunStep = kStep;
  engine.AdvanceTo(kStep * 10, kStep);
  for (auto _ : state) {
    engine.AdvanceTo(static_cast<double>(c.rec.CurrentTime) + kStep * kPoints, kStep);
    benchmark::DoNotOptimize(c.rec.NodeVector(1));
  }
  state.counters["point_us"] = benchmark::Counter(static_cast<double>(state.iterations()) * kPoints * 1e-6,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
void RcLadderPreRun(benchmark::State& state) { PreRun(state, false); }
BENCHMARK(RcLadderPreRun)->Arg(50);
void GradedRcLadderPreRun(benchmark::State& state) { PreRun(state, true); }
BENCHMARK(GradedRcLadderPreRun)->Arg(25)->Arg(50);

// A 10 V, 20 µs sine behind 50 Ohm across a diode bridge (nodes 1 and 2) feeding
// 1 kOhm parallel 100 nF between nodes 3 and 4 (the reference).  1 MOhm from
// each input node to the reference fixes their common level while all four
// diodes block (without it the iteration can cycle there for ever).
void BridgeRectifier(benchmark::State& state) {
  Circuit c(4, 4);
  c.Kind('E');
  c.Kind('D');
  c.Kind('R');
  c.Kind('C');
  c.rec.NonlinearKindCount = 1;
  c.rec.ElementOrder(kwel_record::KindLimit + 1) = 'D';
  c.rec.NonlinearPresent = 1;
  c.rec.SourceCount = 1;
  c.rec.SourcePlusNode(1) = 1;
  c.rec.SourceMinusNode(1) = 2;
  c.rec.SourceType(1) = '5';
  c.rec.SourceAmplitude(1) = 10.0;
  c.rec.SourceConductance(1) = 1000.0 / 50.0;
  c.rec.SourceRate(1) = 2.0 * std::numbers::pi / 20.0;
  c.rec.SourceCarrier(1) = 20.0;
  const int diodes[4][2] = {{1, 3}, {2, 3}, {4, 1}, {4, 2}};
  c.rec.DiodeCount = 4;
  for (int k = 1; k <= 4; ++k) {
    c.rec.DiodeAnode(k) = Circuit::N(diodes[k - 1][0]);
    c.rec.DiodeCathode(k) = Circuit::N(diodes[k - 1][1]);
  }
  const int resistors[3][2] = {{3, 4}, {1, 4}, {2, 4}};
  const double conductance[3] = {1.0, 0.001, 0.001};
  c.rec.ResistorCount = 3;
  for (int k = 1; k <= 3; ++k) {
    c.rec.ResistorNodeA(k) = Circuit::N(resistors[k - 1][0]);
    c.rec.ResistorNodeB(k) = Circuit::N(resistors[k - 1][1]);
    c.rec.ResistorConductance(k) = conductance[k - 1];
  }
  c.rec.CapacitorCount = 1;
  c.rec.CapacitorNodeA(1) = 3;
  c.rec.CapacitorNodeB(1) = 4;
  c.rec.Capacitance(1) = 100.0;
  Run(state, c, 0.05);
}
BENCHMARK(BridgeRectifier);

}  // namespace

BENCHMARK_MAIN();
