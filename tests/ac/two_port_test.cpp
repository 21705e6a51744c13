// Input and output admittance, voltage and current gain of loaded two-ports.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <memory>

#include "ac/assemble_and_reduce.h"
#include "ac/gain_db.h"
#include "ac/two_port.h"
#include "tests/support/ac_circuit_builder.h"

namespace {

using ac_test::CircuitBuilder;
using Complex = std::complex<double>;

struct Fixture {
  std::unique_ptr<ac::AcAnalysis> analysis = std::make_unique<ac::AcAnalysis>();
  void Run(ac_record::AcCircuitRecord& record, double ratio) {
    record.FrequencyRatio = ratio;
    ac::AssembleAndReduce(record, *analysis);
  }
  Complex Gain() const { return {analysis->Work.GainRe, analysis->Work.GainIm}; }
};

// R between the ports, C from the output to the reference:
// V2 / Vs = 1 / (1 + (Rg + R)(1/Rl + j w C)).
TEST(TwoPort, RcLowPassVoltageGain) {
  struct Case {
    double r, b0, rg, rl, ratio;
  };
  const Case cases[] = {{1.0, 1.0, 0.05, 1e6, 1.0}, {2.0, 0.5, 0.6, 10.0, 3.0}, {0.5, 2.0, 1.0, 1.0, 0.2}};
  for (const Case& t : cases) {
    CircuitBuilder c(3, 1, 3, 2, 3);
    c.Resistor(1, 2, 1.0 / t.r);
    c.Capacitor(2, 3, t.b0);
    c.Resistances(t.rg, t.rl);
    Fixture f;
    f.Run(c.Record(), t.ratio);
    const double squared = ac::VoltageGain(c.Record(), *f.analysis);
    const Complex expected = 1.0 / (1.0 + (t.rg + t.r) * Complex(1.0 / t.rl, t.b0 * t.ratio));
    EXPECT_NEAR(f.Gain().real(), expected.real(), 1e-9);
    EXPECT_NEAR(f.Gain().imag(), expected.imag(), 1e-9);
    EXPECT_NEAR(squared, std::norm(expected), 1e-9);
  }
}

TEST(TwoPort, PowerGainLiesSixDecibelsAboveTheVoltageGainWhenRgEqualsRl) {
  for (double ratio : {0.1, 1.0, 10.0}) {
    CircuitBuilder c(3, 1, 3, 2, 3);
    c.Resistor(1, 2, 1.0);
    c.Capacitor(2, 3, 1.0);
    c.Resistances(0.75, 0.75);
    Fixture f;
    f.Run(c.Record(), ratio);
    const double squared = ac::VoltageGain(c.Record(), *f.analysis);
    const double voltageDb = ac::DbOfSquare(c.Record(), squared);
    const double powerDb = ac::DbOfPower(c.Record(), squared);
    EXPECT_NEAR(powerDb - voltageDb, 10.0 * std::log10(4.0), 1e-6);
    EXPECT_NEAR(voltageDb, 10.0 * std::log10(squared), 1e-6);
  }
}

TEST(TwoPort, SeriesResistorSeenFromBothPorts) {
  // Yin = G Gl / (G + Gl), Yout = G Gs / (G + Gs); the current all flows on: Ai = -1.
  constexpr double kG = 0.5, kRg = 4.0, kRl = 0.25;
  CircuitBuilder c(3, 1, 3, 2, 3);
  c.Resistor(1, 2, kG);
  c.Resistances(kRg, kRl);
  Fixture f;
  f.Run(c.Record(), 1.0);
  ac::PrepareTwoPort(c.Record(), *f.analysis);
  const ac::Admittance in = ac::InputAdmittance(*f.analysis);
  const ac::Admittance out = ac::OutputAdmittance(*f.analysis);
  EXPECT_NEAR(in.G, kG * (1 / kRl) / (kG + 1 / kRl), 1e-12);
  EXPECT_NEAR(out.G, kG * (1 / kRg) / (kG + 1 / kRg), 1e-12);
  EXPECT_EQ(in.B, 0.0);
  EXPECT_EQ(out.B, 0.0);
  ac::CurrentGain(c.Record(), *f.analysis);
  EXPECT_NEAR(f.Gain().real(), -1.0, 1e-12);
  EXPECT_NEAR(f.Gain().imag(), 0.0, 1e-12);
}

TEST(TwoPort, CurrentGainOfTheLowPass) {
  // The input current splits between C and Rl: I2 / I1 = -Gl / (Gl + j B).
  constexpr double kB0 = 0.8, kRl = 2.5, kRatio = 1.5;
  CircuitBuilder c(3, 1, 3, 2, 3);
  c.Resistor(1, 2, 1.0);
  c.Capacitor(2, 3, kB0);
  c.Resistances(1.0, kRl);
  Fixture f;
  f.Run(c.Record(), kRatio);
  ac::CurrentGain(c.Record(), *f.analysis);
  const Complex expected = -(1 / kRl) / Complex(1 / kRl, kB0 * kRatio);
  EXPECT_NEAR(f.Gain().real(), expected.real(), 1e-12);
  EXPECT_NEAR(f.Gain().imag(), expected.imag(), 1e-12);
}

TEST(TwoPort, NoFeedbackLeavesThePortAdmittancesAlone) {
  // A unilateral two-port (y12 = 0): Yin = y11 and Yout = y22 whatever Rg and Rl.
  for (double load : {0.01, 1.0, 100.0}) {
    CircuitBuilder c(3, 1, 3, 2, 3);
    c.Capacitor(1, 3, 0.4);
    c.Capacitor(2, 3, 1.1);
    c.Source(1, 3, 2, 3, 7.0);
    c.Resistances(load * 3, load);
    Fixture f;
    f.Run(c.Record(), 2.0);
    ac::PrepareTwoPort(c.Record(), *f.analysis);
    const ac::Admittance in = ac::InputAdmittance(*f.analysis);
    const ac::Admittance out = ac::OutputAdmittance(*f.analysis);
    EXPECT_EQ(in.G, 0.0);
    EXPECT_NEAR(in.B, 0.8, 1e-11);
    EXPECT_EQ(out.G, 0.0);
    EXPECT_NEAR(out.B, 2.2, 1e-11);
  }
}

TEST(TwoPort, TerminationOfZeroAdmittanceLeavesThePortAlone) {
  // G between the ports and a source S V(port) out of the same port node: a negative
  // conductance -S there.  With S = G + 1/R the port and its termination R sum to
  // exactly 0, the quotient p / 0 has no value and the other port shows its own y.
  constexpr double kG = 0.5, kR = 1.0, kS = kG + 1.0 / kR;
  for (bool atOutput : {true, false}) {
    CircuitBuilder c(3, 1, 3, 2, 3);
    c.Resistor(1, 2, kG);
    const int node = atOutput ? 2 : 1;
    c.Source(node, 3, node, 3, kS);
    c.Resistances(kR, kR);
    Fixture f;
    f.Run(c.Record(), 1.0);
    ac::PrepareTwoPort(c.Record(), *f.analysis);
    const ac::Admittance seen = atOutput ? ac::InputAdmittance(*f.analysis) : ac::OutputAdmittance(*f.analysis);
    EXPECT_EQ(seen.G, kG) << atOutput;
    EXPECT_EQ(seen.B, 0.0) << atOutput;
    // The gain stays defined: Delta = -y12 y21 = -G^2, Q = -y21 / (Rg Delta) = -1 / (Rg G).
    ac::VoltageGain(c.Record(), *f.analysis);
    EXPECT_NEAR(f.Gain().real(), -1.0 / (kR * kG), 1e-12) << atOutput;
  }
}

TEST(TwoPort, NoTransferGivesTheFloorAndNoNaN) {
  // Separate resistors at the two ports (y21 = 0), and an input node that nothing
  // touches (the current gain's denominator vanishes too).
  for (bool floatingInput : {false, true}) {
    CircuitBuilder c(3, 1, 3, 2, 3);
    if (!floatingInput) c.Resistor(1, 3, 1.0);
    c.Resistor(2, 3, 1.0);
    Fixture f;
    f.Run(c.Record(), 1.0);
    for (int which = 0; which < 2; ++which) {
      const double squared =
          which == 0 ? ac::VoltageGain(c.Record(), *f.analysis) : ac::CurrentGain(c.Record(), *f.analysis);
      EXPECT_EQ(squared, 0.0);
      ac::GainAndPhase(c.Record(), *f.analysis);
      EXPECT_NEAR(static_cast<double>(c.Record().GainDb), ac::kGainFloorDb, 1e-9);
      EXPECT_EQ(f.analysis->Work.Phase, 90.0);
      EXPECT_EQ(ac::DbOfPower(c.Record(), squared), ac::kGainFloorDb);
      EXPECT_EQ(static_cast<double>(c.Record().GainLinear), 0.0);
    }
  }
}

}  // namespace
