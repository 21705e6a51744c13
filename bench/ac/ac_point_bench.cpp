// One analysis point (AssembleAndReduce and VoltageGain) on RC ladders of 10, 25 and
// 50 nodes (BM_LadderPoint/N) and on a mixed circuit of lines, transistors, an op amp
// and the passive kinds, also with three inductors joined by two couplings.  A graph
// computes 511 such points; the ladder's target is 20 us per point (median, Release).
// BM_*Quad: the same points four at a time, as the gain graph computes them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "ac/assemble_and_reduce.h"
#include "ac_record/image_check.h"
#include "ac_record/mutual_terms.h"
#include "ac/sweep_quads.h"
#include "ac/two_port.h"
#include "tests/support/ac_circuit_builder.h"

namespace {

using ac_test::CircuitBuilder;

CircuitBuilder Ladder(int n) {
  // Series 1 kOhm from node k to k + 1, 0.3 mS of capacitance from each inner node to
  // node n; input 1-n, output (n-1)-n.
  CircuitBuilder c(n, 1, n, n - 1, n);
  for (int k = 1; k < n - 1; ++k) c.Resistor(k, k + 1, 1.0);
  for (int k = 2; k <= n - 1; ++k) c.Capacitor(k, n, 0.3);
  return c;
}

CircuitBuilder Mixed() {
  // 20 nodes, reference 20: two transistor stages, an op-amp buffer, three lines, a
  // coupled pair of inductors, a current source and the passive parts around them.
  CircuitBuilder c(20, 1, 20, 19, 20);
  c.Resistor(1, 2, 0.02);
  c.Capacitor(2, 3, 5.0);
  c.Resistor(3, 20, 0.1);
  c.Transistor(4, 3, 5, 1);
  c.Resistor(5, 20, 1.0);
  c.Capacitor(5, 20, 20.0);
  c.Resistor(4, 20, 0.2);
  const int la = c.Inductor(4, 6, -3.0, 60.0);
  const int lb = c.Inductor(7, 20, -1.5, 60.0);
  const ac_record::MutualTerms m = ac_record::ComputeMutualTerms(0.6, -3.0, -1.5);
  c.Mutual(la, lb, m.SelfA, m.SelfB, m.Coupling);
  c.Resistor(6, 20, 0.5);
  c.Line(7, 20, 8, 20, 20.0, 0.05, 1.2);
  c.Line(8, 20, 9, 20, 13.3, 0.02, 0.7);
  c.Transistor(10, 9, 20, 3);
  c.Resistor(10, 11, 0.3);
  c.Capacitor(11, 20, 1.0);
  c.Amp(11, 12, 12, 20);
  c.Resistor(12, 13, 1.0);
  c.Source(13, 20, 14, 20, 2.0);
  c.Resistor(14, 20, 0.4);
  c.Inductor(14, 15, -0.8, 30.0);
  c.Line(15, 20, 16, 17, 10.0, 0.3, 2.0);
  c.Resistor(17, 20, 1.0);
  c.Capacitor(16, 18, 0.7);
  c.Resistor(18, 19, 2.0);
  c.Resistor(19, 20, 0.5);
  c.Transistor(19, 18, 20, 2);
  return c;
}

CircuitBuilder Chained() {
  // The mixed circuit with a third inductor coupled to the second: the three form
  // one group stamped from their whole inductance matrix.
  CircuitBuilder c = Mixed();
  const int lc = c.Inductor(15, 20, -2.0, 50.0);
  const int lb = 2;  // the inductor from node 7 to 20
  const ac_record::MutualTerms m = ac_record::ComputeMutualTerms(0.3, -1.5, -2.0);
  const int i = c.Mutual(lb, lc, m.SelfA, m.SelfB, m.Coupling);
  c.Record().MutualFactor(i) = 0.3;
  c.Record().MutualFactor(1) = 0.6;
  return c;
}

// Whether the circuit passes the load check (else the benchmark ends with why).
bool Loadable(benchmark::State& state, ac_record::AcCircuitRecord& record) {
  std::string why;
  if (ac_record::CheckAcImage(record, why)) return true;
  state.SkipWithError(why.c_str());
  return false;
}

void RunPoints(benchmark::State& state, CircuitBuilder c) {
  auto analysis = std::make_unique<ac::AcAnalysis>();
  ac_record::AcCircuitRecord& record = c.Record();
  if (!Loadable(state, record)) return;
  const double step = std::exp(std::log(1000.0) / 510);  // 0.1 .. 100 in 511 points
  double ratio = 0.1;
  int k = 0;
  for (auto _ : state) {
    record.FrequencyRatio = ratio;
    ac::AssembleAndReduce(record, *analysis);
    benchmark::DoNotOptimize(ac::VoltageGain(record, *analysis));
    ratio *= step;
    if (++k == 511) {
      k = 0;
      ratio = 0.1;
    }
  }
}

// The same sweep four consecutive points at a time, as the gain graph takes them
// (ac::SweepQuads, each point one by one where the four decline or pause); the
// figure is per point, one_by_one the share of groups computed point by point.
void RunQuads(benchmark::State& state, CircuitBuilder c) {
  if (!ac::QuadsAvailable()) {
    state.SkipWithError("no four-lane vectors on this processor");
    return;
  }
  auto analysis = std::make_unique<ac::AcAnalysis>();
  ac::SweepQuads quads;
  ac_record::AcCircuitRecord& record = c.Record();
  if (!Loadable(state, record)) return;
  const double step = std::exp(std::log(1000.0) / 511);  // 0.1 .. 100 in 512 points
  double ratio = 0.1;
  int k = 0;
  long alone = 0;
  for (auto _ : state) {
    double ratios[4];
    for (double& r : ratios) {
      record.FrequencyRatio = ratio;
      r = record.FrequencyRatio;
      ratio *= step;
    }
    if (quads.Take(record, *analysis, ratios)) {
      for (int lane = 0; lane < 4; ++lane) {
        for (int y = 0; y < 4; ++y) {
          analysis->BlockG.y[y] = quads.Quad().G[lane][y];
          analysis->BlockB.y[y] = quads.Quad().B[lane][y];
        }
        benchmark::DoNotOptimize(ac::VoltageGain(record, *analysis));
      }
    } else {
      ++alone;
      for (double r : ratios) {
        record.FrequencyRatio = r;
        ac::AssembleAndReduce(record, *analysis);
        benchmark::DoNotOptimize(ac::VoltageGain(record, *analysis));
      }
    }
    if (++k == 128) {
      k = 0;
      ratio = 0.1;
    }
  }
  state.counters["us_per_point"] = benchmark::Counter(static_cast<double>(state.iterations()) * 4E-6,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["one_by_one"] = static_cast<double>(alone) / static_cast<double>(state.iterations());
}

void BM_LadderPoint(benchmark::State& state) { RunPoints(state, Ladder(static_cast<int>(state.range(0)))); }
void BM_LadderPointQuad(benchmark::State& state) { RunQuads(state, Ladder(static_cast<int>(state.range(0)))); }
void BM_MixedPointQuad(benchmark::State& state) { RunQuads(state, Mixed()); }
void BM_ChainedPointQuad(benchmark::State& state) { RunQuads(state, Chained()); }
void BM_MixedPoint(benchmark::State& state) { RunPoints(state, Mixed()); }
void BM_ChainedPoint(benchmark::State& state) { RunPoints(state, Chained()); }

// In µs, the median of five repetitions.
void Medians(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_LadderPoint)->Arg(10)->Arg(25)->Arg(50)->Apply(Medians);
BENCHMARK(BM_MixedPoint)->Apply(Medians);
BENCHMARK(BM_ChainedPoint)->Apply(Medians);
BENCHMARK(BM_LadderPointQuad)->Arg(10)->Arg(25)->Arg(50)->Apply(Medians);
BENCHMARK(BM_MixedPointQuad)->Apply(Medians);
BENCHMARK(BM_ChainedPointQuad)->Apply(Medians);

}  // namespace
