// Inductor and coupled-winding circuits against an independent backward-Euler
// solution that carries the inductor currents as unknowns, for series
// resistances from almost nothing to large, and for steps that change length.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "tests/transient/backward_euler_reference.h"
#include "tests/transient/engine_rig.h"

namespace {

using transient_test::BackwardEulerReference;
using transient_test::Rig;

// One circuit built twice: in the engine's record (as entry stores it, series
// resistances in Ohm) and in the reference (kOhm).
struct Both {
  Rig rig;
  BackwardEulerReference ref;
  bool atRest = false;  // the source is on from the operating point
  double u = 0.0;

  Both(int nodes, int reference) : rig(nodes, reference), ref(nodes, reference) {}

  void Source(int plus, int minus, double volts, double riOhm, bool on) {
    atRest = on;
    u = volts;
    // A falling step long after the run is on from the start; a rising one at 0
    // is off at the operating point.
    rig.b.Source(plus, minus, on ? '3' : '2', volts, riOhm, on ? 1e6 : 0.0);
    ref.Source(plus, minus, on ? volts : 0.0, riOhm / 1000.0);
  }
  void Resistor(int a, int b, double kOhm) {
    rig.b.Resistor(a, b, kOhm);
    ref.Resistor(a, b, kOhm);
  }
  void Capacitor(int a, int b, double c) {
    rig.b.Capacitor(a, b, c);
    ref.Capacitor(a, b, c);
  }
  void Inductor(int b, int e, double l, double rOhm) {
    rig.b.Inductor(b, e, l, rOhm);
    ref.Inductor(b, e, l, rOhm / 1000.0);
  }
  void Coupling(int la, int lb, double percent) {
    const int k = rig.b.Coupling(la, lb, percent);
    ref.Mutual(la, lb, rig.b.rec.MutualInductance(k));
  }

  // The operating point, then the given steps, comparing every node at every point.
  void RunAndCompare(const std::vector<double>& steps, double tolerance, const char* name) {
    transient::Engine& e = rig.engine;
    kwel_record::CircuitRecord& rec = rig.b.rec;
    e.StartRun();
    rec.RunStep = steps.front();
    e.SolveTimePoint();
    rec.DcMode = 0;
    ref.OperatingPoint();
    Compare(tolerance, name, 0);
    ref.SetVoltage(1, u);
    for (std::size_t n = 0; n < steps.size(); ++n) {
      rec.RunStep = steps[n];
      rec.CurrentTime = rec.CurrentTime + steps[n];
      e.SolveTimePoint();
      ref.Step(static_cast<double>(rec.RunStep));
      Compare(tolerance, name, static_cast<int>(n + 1));
    }
  }

  void Compare(double tolerance, const char* name, int point) {
    for (int node = 1; node <= rig.b.rec.NodeCount; ++node) {
      EXPECT_NEAR(ref.V(node), rig.V(node), tolerance) << name << ", point " << point << ", node " << node;
    }
  }
};

void Rl(Both& c, double r) {  // 1 V behind 1 kOhm into 1 mH
  c.Resistor(1, 2, 1.0);
  c.Inductor(2, 3, 1.0, r);
}
// Every inductor ends at the reference node: one of 0.001 Ohm between two free
// nodes would make the nodal equations themselves lose digits beyond 1e-10.
void Rlc(Both& c, double r) {
  c.Resistor(1, 2, 1.0);
  c.Capacitor(2, 3, 1.0);
  c.Resistor(2, 3, 10.0);
  c.Inductor(3, 4, 1.0, r);
}
void Transformer(Both& c, double r) {  // two 1 mH windings coupled by 50 %
  c.Resistor(1, 2, 1.0);
  c.Inductor(2, 4, 1.0, r);
  c.Inductor(3, 4, 1.0, r);
  c.Resistor(3, 4, 2.0);
  c.Coupling(1, 2, 50.0);
}
void Chain(Both& c, double r) {  // L1-L2 and L2-L3 coupled, L1-L3 not
  c.Resistor(1, 2, 1.0);
  c.Inductor(2, 5, 1.0, r);
  c.Inductor(3, 5, 2.0, r);
  c.Inductor(5, 4, 0.5, r);
  c.Resistor(3, 5, 1.0);
  c.Resistor(4, 5, 0.5);
  c.Coupling(1, 2, 50.0);
  c.Coupling(2, 3, 50.0);
}

struct Circuit {
  const char* name;
  int nodes;
  void (*build)(Both&, double);
};
const Circuit kCircuits[] = {{"RL", 3, Rl}, {"RLC", 4, Rlc}, {"transformer", 4, Transformer}, {"chain", 5, Chain}};
const double kResistancesOhm[] = {0.001, 100.0, 1e5};

// Steps of one length, a shortened one and a longer one after it.
TEST(InductorCompanionTest, AgreesWithTheReferenceWhateverTheResistanceAndStep) {
  const std::vector<double> steps = {0.125, 0.125, 0.125, 0.05, 0.125, 0.5, 0.5, 0.01, 0.125, 0.125};
  for (const Circuit& circuit : kCircuits) {
    for (double r : kResistancesOhm) {
      for (bool on : {false, true}) {
        Both c(circuit.nodes, circuit.nodes);
        c.Source(1, circuit.nodes, 1.0, 1000.0, on);
        circuit.build(c, r);
        SCOPED_TRACE(testing::Message() << circuit.name << ", r = " << r << " Ohm, " << (on ? "at rest" : "step"));
        c.RunAndCompare(steps, 1e-10, circuit.name);
      }
    }
  }
}

// A circuit at rest stays at its operating point: 1 V behind 10 Ohm, 1 kOhm and
// 1 mH with 100 Ohm holds 1 V * 0.1 / 1.11 on the inductor, and a secondary
// coupled to it by 50 % carries nothing.
TEST(InductorCompanionTest, CircuitAtRestStaysAtItsOperatingPoint) {
  for (bool coupled : {false, true}) {
    Both c(4, 4);
    c.Source(1, 4, 1.0, 10.0, true);
    c.Resistor(1, 2, 1.0);
    c.Inductor(2, 4, 1.0, 100.0);
    c.Inductor(3, 4, 1.0, 100.0);
    c.Resistor(3, 4, 1.0);
    if (coupled) c.Coupling(1, 2, 50.0);
    c.RunAndCompare({0.125, 0.125, 0.125, 0.05, 0.125}, 1e-10, coupled ? "pair at rest" : "RL at rest");
    EXPECT_NEAR(0.1 / 1.11, c.rig.V(2), 1e-10) << coupled;
    EXPECT_NEAR(0.0, c.rig.V(3), 1e-10) << coupled;
  }
}

// The Numeric command's road: the pre-run with steps of h and a shortened last
// step landing on the time asked for.
TEST(InductorCompanionTest, NumericResultAfterAShortenedLastStep) {
  for (const Circuit& circuit : kCircuits) {
    for (double r : kResistancesOhm) {
      Both c(circuit.nodes, circuit.nodes);
      c.Source(1, circuit.nodes, 1.0, 1000.0, false);
      circuit.build(c, r);
      c.rig.RunTo(1.3, 0.25);  // five steps of 0.25, then 0.05
      c.ref.OperatingPoint();
      c.ref.SetVoltage(1, 1.0);
      for (int n = 0; n < 5; ++n) c.ref.Step(0.25);
      c.ref.Step(1.3 - 1.25);
      SCOPED_TRACE(testing::Message() << circuit.name << ", r = " << r << " Ohm");
      c.Compare(1e-10, circuit.name, 6);
    }
  }
}

}  // namespace

namespace {

// An accepted point makes the couplings' histories the old ones of the next point,
// every entry of both lists (those beyond the couplings in use as they stand).
TEST(InductorCompanionTest, AnAcceptedPointKeepsEveryEntryOfTheCouplingHistories) {
  transient_test::Rig rig(3, 3);
  rig.b.Source(1, 3, '5', 1.0, 1000.0, 0.0, 1.0);
  rig.b.Resistor(1, 2, 1.0);
  rig.b.Capacitor(2, 3, 1.0);
  kwel_record::CircuitRecord& r = rig.b.rec;
  for (int k = 1; k <= kwel_record::ListSize; ++k) {
    for (int i = 0; i < 6; ++i) {
      r.CouplingHistoryA(k).bytes[i] = static_cast<std::uint8_t>(7 * k + i);
      r.CouplingHistoryB(k).bytes[i] = static_cast<std::uint8_t>(11 * k + 3 * i + 1);
    }
  }
  const kwel_record::RealList a = r.CouplingHistoryA;
  const kwel_record::RealList b = r.CouplingHistoryB;
  rig.RunTo(0.5, 0.05);
  for (int k = 1; k <= kwel_record::ListSize; ++k) {
    for (int i = 0; i < 6; ++i) {
      ASSERT_EQ(a(k).bytes[i], r.CouplingHistoryAOld(k).bytes[i]) << k << " " << i;
      ASSERT_EQ(b(k).bytes[i], r.CouplingHistoryBOld(k).bytes[i]) << k << " " << i;
    }
  }
}

}  // namespace
