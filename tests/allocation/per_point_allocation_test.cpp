// Nothing is allocated per time point or frequency point.  Each case warms up first
// (a whole run, or a whole sweep, as the programs make them), then counts the
// allocations of a second one: the transient engine's pre-run (AdvanceTo), the
// point the numeric table shows and the graph's points one by one (SolveTimePoint,
// as kwel's Numeric and graph commands call them) on linear and nonlinear circuits;
// the frequency-domain analysis and voltage gain of a PUXAN sweep
// (ac::AssembleAndReduce, ac::VoltageGain); ZEPIN's locus points two at a time
// (AdmittancesAt, as its workers take them) and in order on the caller's thread
// (LocusPoints::At).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ac/assemble_and_reduce.h"
#include "ac_record/image_check.h"
#include "ac/two_port.h"
#include "tests/support/ac_circuit_builder.h"
#include "tests/allocation/counting_allocator.h"
#include "tests/transient/engine_rig.h"
#include "zepin/chart_values.h"
#include "zepin/locus_admittance.h"
#include "zepin/locus_points.h"

namespace {

using allocation_test::AllocationCounts;
using allocation_test::AllocationsDuring;

std::string Describe(const AllocationCounts& c) {
  return "operator new " + std::to_string(c.news) + ", operator delete " + std::to_string(c.deletes) +
         ", malloc family " + std::to_string(c.mallocs) + ", free " + std::to_string(c.frees);
}

void* volatile escaped = nullptr;  // keeps the compiler from leaving out an allocation

TEST(AllocationCount, SeesOperatorNewAndMalloc) {
  const AllocationCounts vector = AllocationsDuring([] {
    std::vector<int> v(100);
    escaped = v.data();
  });
  EXPECT_EQ(1, vector.news);
  EXPECT_EQ(1, vector.deletes);
  if (allocation_test::MallocCounted()) {
    const AllocationCounts raw = AllocationsDuring([] {
      void* p = std::malloc(64);
      escaped = p;
      std::free(p);
    });
    EXPECT_EQ(1, raw.mallocs);
    EXPECT_EQ(1, raw.frees);
  }
}

// ---- Transient engine ----

// Sine source behind 1 kOhm into node 1, 1 kOhm between neighbours, a capacitor from
// every other node to the reference n: equal capacitors make equal diagonals (the
// pivot order moves and points are solved on the kept matrix), graded ones let the
// order settle (the recorded elimination is replayed).
void RcLadder(transient_test::CircuitBuilder& b, int n, bool graded) {
  b.Source(1, n, '5', 1.0, 1000.0, 0.0, 100.0);
  for (int k = 1; k < n; ++k) b.Resistor(k, k + 1, 1.0);
  for (int k = 1; k < n; ++k) b.Capacitor(k, n, graded ? 1.0 + 0.001 * k : 1.0);
}

// Inductors with series resistance, a coupling and a transconductance around a
// squares source: the other linear stamps.
void CoupledCircuit(transient_test::CircuitBuilder& b, int) {
  b.Source(1, 6, '6', 1.0, 50.0, 0.0, 20.0);
  const int la = b.Inductor(1, 2, 1.0, 10.0);
  const int lb = b.Inductor(3, 6, 2.0, 20.0);
  b.Coupling(la, lb, 50.0);
  b.Resistor(2, 6, 1.0);
  b.Capacitor(2, 6, 2.0);
  b.Resistor(3, 4, 0.5);
  b.Vccs(3, 6, 5, 6, 0.2);
  b.Resistor(4, 6, 2.0);
  b.Resistor(5, 6, 1.0);
  b.Capacitor(5, 6, 1.0);
}

// A 10 V sine behind 50 Ohm across a diode bridge (nodes 1, 2) feeding 1 kOhm
// parallel 100 nF between nodes 3 and 4; 1 MOhm from each input to the reference.
void BridgeRectifier(transient_test::CircuitBuilder& b, int) {
  b.Source(1, 2, '5', 10.0, 50.0, 0.0, 20.0);
  b.Diode(1, 3);
  b.Diode(2, 3);
  b.Diode(4, 1);
  b.Diode(4, 2);
  b.Resistor(3, 4, 1.0);
  b.Resistor(1, 4, 1000.0);
  b.Resistor(2, 4, 1000.0);
  b.Capacitor(3, 4, 100.0);
}

// An NPN stage driving an op-amp buffer with output limits: the other nonlinear
// kinds.
void AmplifierStage(transient_test::CircuitBuilder& b, int) {
  b.Source(1, 7, '5', 0.05, 1000.0, 0.0, 50.0);
  b.Capacitor(1, 2, 100.0);
  b.Resistor(6, 2, 100.0);
  b.Resistor(2, 7, 20.0);
  b.Transistor(2, 3, 4, '1');
  b.Resistor(3, 7, 1.0);
  b.Resistor(6, 4, 4.7);
  b.Source(6, 7, '2', 10.0, 1.0);
  b.OpAmp(4, 5, 5, 7, 8.0, -8.0);
  b.Resistor(5, 7, 10.0);
}

// A run as the programs make one: the pre-run to t = 5 with step 0.05 and the point
// at t = 5 (Numeric), then 2000 points of 0.05 one by one (the graph's columns).
void RunAsTheProgramsDo(transient_test::Rig& rig) {
  kwel_record::CircuitRecord& r = rig.b.rec;
  rig.engine.StartRun();
  r.RunStep = 0.05;
  rig.engine.AdvanceTo(5.0, 0.05);
  rig.engine.SolveTimePoint();
  r.DcMode = 0;
  r.RunStep = 0.05;
  for (int k = 0; k < 2000 && !rig.engine.StopRequested(); ++k) {
    r.CurrentTime = r.CurrentTime + r.RunStep;
    rig.engine.SolveTimePoint();
  }
}

TEST(PerPointAllocation, TransientRunAllocatesNothing) {
  struct Case {
    const char* name;
    void (*build)(transient_test::CircuitBuilder&, int);
    int nodes;
  };
  const Case cases[] = {
      {"uniform RC ladder, 50 nodes", [](transient_test::CircuitBuilder& b, int n) { RcLadder(b, n, false); }, 50},
      {"graded RC ladder, 25 nodes", [](transient_test::CircuitBuilder& b, int n) { RcLadder(b, n, true); }, 25},
      {"inductors, coupling, transconductance", CoupledCircuit, 6},
      {"bridge rectifier", BridgeRectifier, 4},
      {"transistor stage and op amp", AmplifierStage, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto rig = std::make_unique<transient_test::Rig>(c.nodes, c.nodes);
    c.build(rig->b, c.nodes);
    RunAsTheProgramsDo(*rig);  // warm-up
    ASSERT_FALSE(rig->engine.StopRequested());
    const double warmed = rig->b.rec.NodeVector(1);
    const AllocationCounts counts = AllocationsDuring([&] { RunAsTheProgramsDo(*rig); });
    ASSERT_FALSE(rig->engine.StopRequested());
    EXPECT_EQ(warmed, rig->b.rec.NodeVector(1)) << "the counted run repeats the warm-up";
    EXPECT_EQ(0, counts.Total()) << Describe(counts);
  }
}

// ---- Frequency-domain analysis ----

using ac_test::CircuitBuilder;

// Series 1 kOhm from node k to k + 1, 0.3 mS of capacitance from each inner node to
// the last; input 1 - n, output n-1 - n.
CircuitBuilder AcLadder(int n) {
  CircuitBuilder c(n, 1, n, n - 1, n);
  for (int k = 1; k < n - 1; ++k) c.Resistor(k, k + 1, 1.0);
  for (int k = 2; k < n; ++k) c.Capacitor(k, n, 0.3);
  return c;
}

// The mixed chain of the locus benchmark, with a reference admittance of 1 mS.
CircuitBuilder MixedChain(int n) {
  CircuitBuilder c = ac_test::MixedLadder(n);
  zepin::ReferenceAdmittance(c.Record()) = 1.0;
  return c;
}

struct AcCase {
  const char* name;
  CircuitBuilder (*build)(int);
  int nodes;
};
const AcCase kAcCases[] = {
    {"RC ladder, 50 nodes", AcLadder, 50},
    {"mixed chain, 20 nodes", MixedChain, 20},
    {"mixed chain, 50 nodes", MixedChain, 50},
};

// A sweep of 511 points over three decades, as a PUXAN graph takes them.
double Sweep(ac_record::AcCircuitRecord& r, ac::AcAnalysis& analysis) {
  const double step = std::exp(std::log(1000.0) / 510);
  double ratio = 0.1;
  double sum = 0.0;
  for (int k = 0; k < 511; ++k) {
    r.FrequencyRatio = ratio;
    ac::AssembleAndReduce(r, analysis);
    sum += ac::VoltageGain(r, analysis);
    ratio *= step;
  }
  return sum;
}

// 3000 consecutive locus points from 1 with step 0.1 (a tenth of the decade below),
// two at a time.
double PairedLocus(ac_record::AcCircuitRecord& r, ac::AcAnalysis& analysis, ac::PointPair& pair) {
  double sum = 0.0;
  for (long long k = 0; k < 3000; k += 2) {
    zepin::Normalised two[2];
    zepin::AdmittancesAt(r, analysis, pair, zepin::AdmittanceKind::Input, zepin::LocusFrequency(1.0, 0.1, k),
                         zepin::LocusFrequency(1.0, 0.1, k + 1), two);
    sum += two[0].g + two[1].b;
  }
  return sum;
}

// 3000 points from 1 by 0.1, and the same points in order through LocusPoints on
// the caller's thread.
const ac::Locus kThreeThousand{1.0, 0.1, 0.0, 3000, false};
double LocusInOrder(zepin::LocusPoints& points) {
  double sum = 0.0;
  for (long long k = 0; k < points.Count(); ++k) {
    const zepin::Normalised y = points.At(k);
    sum += y.g + y.b;
  }
  return sum;
}

TEST(PerPointAllocation, FrequencyPointsAllocateNothing) {
  for (const AcCase& c : kAcCases) {
    SCOPED_TRACE(c.name);
    CircuitBuilder b = c.build(c.nodes);
    ac_record::AcCircuitRecord& r = b.Record();
    std::string why;
    ASSERT_TRUE(ac_record::CheckAcImage(r, why)) << why;
    auto analysis = std::make_unique<ac::AcAnalysis>();
    auto pair = std::make_unique<ac::PointPair>();
    // Warm-up: each kind of run once.
    const double sweep = Sweep(r, *analysis);
    const double paired = PairedLocus(r, *analysis, *pair);
    double inOrder = 0.0;
    {
      zepin::LocusPoints points(r, *analysis, zepin::AdmittanceKind::Output, kThreeThousand, 0);
      inOrder = LocusInOrder(points);
    }
    double again[3] = {};
    const AllocationCounts analyses = AllocationsDuring([&] {
      again[0] = Sweep(r, *analysis);
      again[1] = PairedLocus(r, *analysis, *pair);
    });
    zepin::LocusPoints points(r, *analysis, zepin::AdmittanceKind::Output, kThreeThousand, 0);
    const AllocationCounts locus = AllocationsDuring([&] { again[2] = LocusInOrder(points); });
    EXPECT_EQ(0, analyses.Total()) << "sweep and pairs: " << Describe(analyses);
    EXPECT_EQ(0, locus.Total()) << "LocusPoints::At: " << Describe(locus);
    // The counted runs repeat the warm-up.
    EXPECT_EQ(sweep, again[0]);
    EXPECT_EQ(paired, again[1]);
    EXPECT_EQ(inOrder, again[2]);
  }
}

}  // namespace
