// Gains in dB, plain ratios and phases.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <memory>
#include <numbers>

#include "ac/gain_db.h"
#include "base/number_format.h"
#include "tests/support/ac_circuit_builder.h"

namespace {

struct GainCase {
  double re, im;
  double db;     // 20 log10 |Q|
  double phase;  // degrees as shown
};

TEST(Gain, DecibelsAndPhaseOfTheComplexGain) {
  const GainCase cases[] = {
      {-1.0, 0.0, 0.0, 180.0},     {0.0, -2.0, 6.0206, -90.0},  {1.0, 1.0, 3.0103, 45.0},
      {-1.0, -1.0, 3.0103, 225.0}, {-1.0, 1.0, 3.0103, 135.0},  {0.0, 0.5, -6.0206, 90.0},
      {1.0, -std::sqrt(3.0), 6.0206, -60.0},                    {0.1, 0.0, -20.0, 0.0},
  };
  auto record = std::make_unique<ac_record::AcCircuitRecord>();
  auto analysis = std::make_unique<ac::AcAnalysis>();
  for (const GainCase& t : cases) {
    ac::TwoPortWork& w = analysis->Work;
    w.GainRe = t.re;
    w.GainIm = t.im;
    w.GainSquared = t.re * t.re + t.im * t.im;
    ac::GainAndPhase(*record, *analysis);
    SCOPED_TRACE(t.re);
    SCOPED_TRACE(t.im);
    EXPECT_NEAR(static_cast<double>(record->GainDb), t.db, 1e-4);
    EXPECT_NEAR(w.Phase, t.phase, 1e-9);
    EXPECT_NEAR(static_cast<double>(record->GainLinear), std::hypot(t.re, t.im), 1e-9);
  }
}

// The plain ratio shown after a gain in dB (8:3) is |Q| itself: a gain of exactly
// 1000 reads 60.00 dB and 1000.000, not a ratio recomputed from the rounded dB value.
TEST(Gain, PlainRatioIsTheMagnitudeOfTheGain) {
  const double cases[][2] = {{1000.0, 0.0}, {-1000.0, 0.0}, {0.0, 1000.0},  {600.0, 800.0},
                             {30000.0, 40000.0}, {0.001, 0.0}, {-3.0, 4.0}, {12345.678, 0.0}};
  auto record = std::make_unique<ac_record::AcCircuitRecord>();
  auto analysis = std::make_unique<ac::AcAnalysis>();
  for (const auto& t : cases) {
    ac::TwoPortWork& w = analysis->Work;
    w.GainRe = t[0];
    w.GainIm = t[1];
    w.GainSquared = t[0] * t[0] + t[1] * t[1];
    ac::GainAndPhase(*record, *analysis);
    const double magnitude = std::hypot(t[0], t[1]);
    SCOPED_TRACE(testing::Message() << t[0] << " " << t[1]);
    EXPECT_EQ(base::FormatFixed(record->GainDb, 8, 2), base::FormatFixed(20.0 * std::log10(magnitude), 8, 2));
    EXPECT_EQ(base::FormatFixed(ac::PlainRatio(*record), 8, 3), base::FormatFixed(magnitude, 8, 3));
  }
}

// The shown gains of a whole circuit, in each frequency unit and at several
// frequencies: input 1-3 with R1 = 1 kOhm across it, a current source S V(1) into
// node 2, output 2-3 with C1 across it; Rg = Rl = 1 kOhm.  C1 is typed in the unit's
// capacitance (uF, nF, pF for Hz, kHz, MHz).  With y11 = 1/R1, y12 = 0, y21 = -S and
// y22 = j w C1 the closed forms are Au = -y21 / (Rg ((y11 + 1/Rg)(y22 + 1/Rl) - y12 y21))
// and Ai = y21 / (y11 + Rl (y11 y22 - y12 y21)): |Au| = 1000 / |1 + j w C1 Rl| and
// |Ai| = 2000 / |1 + j w C1 Rl|, plain ratios in the hundreds and thousands whose third
// decimal a ratio recomputed from the dB value gets wrong.
TEST(Gain, ShownRatiosOfAnAnalysedCircuitInEveryUnitAreTheMagnitudesOfTheGains) {
  constexpr double kS = 2000.0, kR1 = 1.0, kRg = 1.0, kRl = 1.0;  // mA/V, kOhm
  struct Unit {
    int unit;
    double reference;     // in the unit
    double hertzPerUnit;  // 1, 1E3, 1E6
    double faradPerUnit;  // of the typed capacitance: 1E-6, 1E-9, 1E-12
    double capacitance;   // typed
    double frequencies[4];
  };
  const Unit units[] = {
      {1, 50.0, 1.0, 1.0e-6, 0.47, {50.0, 200.0, 338.0, 1000.0}},
      {2, 1.0, 1.0e3, 1.0e-9, 10.0, {1.0, 10.0, 16.0, 50.0}},
      {3, 10.0, 1.0e6, 1.0e-12, 33.0, {0.5, 3.0, 5.0, 12.0}},
  };
  using Complex = std::complex<double>;
  for (const Unit& u : units) {
    for (double f : u.frequencies) {
      ac_test::CircuitBuilder c(3, 1, 3, 2, 3);
      c.Unit(u.unit, u.reference);
      c.Resistor(1, 3, 1.0 / kR1);
      c.Source(1, 3, 2, 3, kS);
      // As the entry stores a capacitance: mS at the reference frequency.
      c.Capacitor(2, 3, u.capacitance * static_cast<double>(c.Record().ReferenceOmega) * 0.001);
      c.Resistances(kRg, kRl);
      const ac_test::Response shown = ac_test::RespondAt(c.Record(), f);

      const double omega = ac_test::kOmegaPerHertz * f * u.hertzPerUnit;  // 1/s
      const Complex y11 = 1.0 / kR1, y12 = 0.0, y21 = -kS;
      const Complex y22(0.0, omega * u.capacitance * u.faradPerUnit * 1000.0);  // mS
      const Complex au = -y21 / (kRg * ((y11 + 1.0 / kRg) * (y22 + 1.0 / kRl) - y12 * y21));
      const Complex ai = y21 / (y11 + kRl * (y11 * y22 - y12 * y21));
      SCOPED_TRACE(testing::Message() << "unit " << u.unit << " f " << f);
      ASSERT_GT(std::abs(au), 300.0);
      for (const auto& [gain, expected] : {std::pair{shown.voltage, au}, std::pair{shown.current, ai}}) {
        const double magnitude = std::abs(expected);
        EXPECT_NEAR(gain.re, expected.real(), 1e-9 * magnitude);
        EXPECT_NEAR(gain.im, expected.imag(), 1e-9 * magnitude);
        EXPECT_NEAR(gain.ratio, magnitude, 1e-9 * magnitude);
        EXPECT_EQ(base::FormatFixed(gain.ratio, 8, 3), base::FormatFixed(magnitude, 8, 3));
        EXPECT_EQ(base::FormatFixed(gain.db, 8, 2), base::FormatFixed(20.0 * std::log10(magnitude), 8, 2));
        double phase = std::arg(expected) * 180.0 / std::numbers::pi;
        if (phase <= -90.0) phase += 360.0;  // shown in (-90, 270]
        EXPECT_NEAR(gain.phase, phase, 0.005 + 1e-9);
      }
    }
  }
}

TEST(Gain, PhaseIsRoundedToTwoDecimals) {
  auto record = std::make_unique<ac_record::AcCircuitRecord>();
  auto analysis = std::make_unique<ac::AcAnalysis>();
  ac::TwoPortWork& w = analysis->Work;
  const double cases[][2] = {{30.126, 30.13}, {30.124, 30.12}, {-30.124, -30.12}, {-30.126, -30.13}};
  for (const auto& t : cases) {
    w.GainRe = 1.0;
    w.GainIm = std::tan(t[0] / 57.29577951);
    w.GainSquared = 1.0 + w.GainIm * w.GainIm;
    ac::GainAndPhase(*record, *analysis);
    EXPECT_DOUBLE_EQ(w.Phase, t[1]) << t[0];
  }
}

TEST(Gain, ZeroAndUnrepresentableGainsStayInsideTheFloorAndCeiling) {
  auto record = std::make_unique<ac_record::AcCircuitRecord>();
  record->PowerGainFactor = 4.0;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(ac::DbOfSquare(*record, 0.0), ac::kGainFloorDb);
  EXPECT_EQ(ac::DbOfSquare(*record, 1e-300), ac::kGainFloorDb);
  EXPECT_EQ(ac::DbOfSquare(*record, nan), ac::kGainFloorDb);
  EXPECT_EQ(ac::DbOfSquare(*record, inf), ac::kGainCeilingDb);
  EXPECT_EQ(ac::DbOfPower(*record, 0.0), ac::kGainFloorDb);
  EXPECT_NEAR(ac::DbOfPower(*record, 1.0), 10.0 * std::log10(4.0), 1e-6);
  EXPECT_LT(ac::kGainFloorDb, -999.0);  // below every typed lower graph bound
  EXPECT_EQ(ac::DbOfSquare(*record, 0.0), ac::kGainFloorDb);
  EXPECT_EQ(ac::PlainRatio(*record), 0.0);  // a zero gain shows the ratio 0
}

}  // namespace
