// The admittance locus on wide bands.  A band of n decades has about 10^(n+1)
// points (the step is a tenth of the decade below the start), so 1 Hz - 1 MHz is
// ten million full analyses.  Targets: at most 0.5 us per locus point on one core
// for the 20-node circuit, and the whole 10^7-point locus within 5 s on two cores.
//
// BM_LocusPoint/N: one point (AssembleAndReduce and the input admittance) of an
// N-node ladder of mixed kinds, on one core; BM_LocusPointPaired the same two
// consecutive points at a time, as the locus's workers take them, reported per
// point.  BM_Locus1HzTo1MHz: the locus of the
// 20-node circuit drawn headless, points computed ahead on the machine's cores
// (LocusPoints::DefaultWorkers), reported per point; BM_Locus1HzTo1MHzTwoWorkers
// the same with two workers.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ac_record/image_check.h"
#include "platform/machine/machine.h"
#include "tests/support/ac_circuit_builder.h"
#include "zepin/chart_geometry.h"
#include "zepin/locus_admittance.h"
#include "zepin/locus_points.h"
#include "zepin/plot_locus.h"

namespace {

using ac_test::CircuitBuilder;
using ac_test::MixedLadder;

// The circuit of state.range(0) nodes checked and with a reference admittance of
// 1 mS; false (the benchmark skipped) where the load check refuses it.
bool Prepare(benchmark::State& state, CircuitBuilder& c) {
  std::string why;
  if (!ac_record::CheckAcImage(c.Record(), why)) {
    state.SkipWithError(why.c_str());
    return false;
  }
  zepin::ReferenceAdmittance(c.Record()) = 1.0;
  return true;
}

void BM_LocusPoint(benchmark::State& state) {
  CircuitBuilder c = MixedLadder(static_cast<int>(state.range(0)));
  if (!Prepare(state, c)) return;
  ac_record::AcCircuitRecord& r = c.Record();
  auto analysis = std::make_unique<ac::AcAnalysis>();
  long long k = 0;
  for (auto _ : state) {
    const double f = zepin::LocusFrequency(1.0, 0.1, k);
    benchmark::DoNotOptimize(zepin::AdmittanceAt(r, *analysis, zepin::AdmittanceKind::Input, f));
    k = k == 9999990 ? 0 : k + 1;
  }
  state.counters["us_per_point"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 1E-6, benchmark::Counter::kIsRate |
                                                                           benchmark::Counter::kInvert);
}

// Two consecutive points at a time, as the locus's workers compute them.
void BM_LocusPointPaired(benchmark::State& state) {
  CircuitBuilder c = MixedLadder(static_cast<int>(state.range(0)));
  if (!Prepare(state, c)) return;
  ac_record::AcCircuitRecord& r = c.Record();
  auto analysis = std::make_unique<ac::AcAnalysis>();
  auto pair = std::make_unique<ac::PointPair>();
  long long k = 0;
  for (auto _ : state) {
    zepin::Normalised two[2];
    zepin::AdmittancesAt(r, *analysis, *pair, zepin::AdmittanceKind::Input, zepin::LocusFrequency(1.0, 0.1, k),
                         zepin::LocusFrequency(1.0, 0.1, k + 1), two);
    benchmark::DoNotOptimize(two);
    k = k >= 9999988 ? 0 : k + 2;
  }
  state.counters["us_per_point"] = benchmark::Counter(static_cast<double>(state.iterations()) * 2E-6,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Four consecutive points at a time.
void BM_LocusPointQuad(benchmark::State& state) {
  CircuitBuilder c = MixedLadder(static_cast<int>(state.range(0)));
  if (!Prepare(state, c)) return;
  ac_record::AcCircuitRecord& r = c.Record();
  auto analysis = std::make_unique<ac::AcAnalysis>();
  auto lanes = std::make_unique<zepin::LocusLanes>();
  long long k = 0;
  for (auto _ : state) {
    zepin::Normalised four[4];
    const double f[4] = {zepin::LocusFrequency(1.0, 0.1, k), zepin::LocusFrequency(1.0, 0.1, k + 1),
                         zepin::LocusFrequency(1.0, 0.1, k + 2), zepin::LocusFrequency(1.0, 0.1, k + 3)};
    zepin::AdmittancesAt(r, *analysis, *lanes, zepin::AdmittanceKind::Input, f, four);
    benchmark::DoNotOptimize(four);
    k = k >= 9999984 ? 0 : k + 4;
  }
  state.counters["us_per_point"] = benchmark::Counter(static_cast<double>(state.iterations()) * 4E-6,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void RunWholeLocus(benchmark::State& state, int workers) {
  CircuitBuilder c = MixedLadder(20);
  ac_record::AcCircuitRecord& r = c.Record();
  std::string why;
  if (!ac_record::CheckAcImage(r, why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  platform::Machine machine;
  int driver = platform::GraphicsDevice::kDetect, mode = 0;
  machine.Graphics().InitGraph(driver, mode);
  const zepin::ChartGeometry chart = zepin::ChartGeometryFor(true);
  zepin::ChartMarkers markers{10.0, 1000.0};
  r.BandStart = 1.0;
  r.BandEnd = 1.0E6;
  r.DrawColour = 2;
  zepin::ReferenceAdmittance(r) = 1.0;
  auto analysis = std::make_unique<ac::AcAnalysis>();
  long long points = 0;
  for (auto _ : state) {
    points += zepin::PlotLocus({machine, r, *analysis, chart, markers, zepin::AdmittanceKind::Input, workers});
  }
  state.counters["points"] = static_cast<double>(points) / static_cast<double>(state.iterations());
  state.counters["us_per_point"] = benchmark::Counter(static_cast<double>(points) * 1E-6,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Locus1HzTo1MHz(benchmark::State& state) { RunWholeLocus(state, zepin::LocusPoints::DefaultWorkers()); }
void BM_Locus1HzTo1MHzTwoWorkers(benchmark::State& state) { RunWholeLocus(state, 2); }

BENCHMARK(BM_LocusPoint)->Arg(3)->Arg(20)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LocusPointPaired)->Arg(3)->Arg(20)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LocusPointQuad)->Arg(3)->Arg(20)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Locus1HzTo1MHz)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_Locus1HzTo1MHzTwoWorkers)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
