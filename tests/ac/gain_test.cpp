// Gains in dB, plain ratios and phases.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "ac/gain_db.h"
#include "platform/base/number_format.h"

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
  auto record = std::make_unique<ac::AcCircuitRecord>();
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
  auto record = std::make_unique<ac::AcCircuitRecord>();
  auto analysis = std::make_unique<ac::AcAnalysis>();
  for (const auto& t : cases) {
    ac::TwoPortWork& w = analysis->Work;
    w.GainRe = t[0];
    w.GainIm = t[1];
    w.GainSquared = t[0] * t[0] + t[1] * t[1];
    ac::GainAndPhase(*record, *analysis);
    const double magnitude = std::hypot(t[0], t[1]);
    SCOPED_TRACE(testing::Message() << t[0] << " " << t[1]);
    EXPECT_EQ(platform::FormatFixed(record->GainDb, 8, 2), platform::FormatFixed(20.0 * std::log10(magnitude), 8, 2));
    EXPECT_EQ(platform::FormatFixed(ac::PlainRatio(*record), 8, 3), platform::FormatFixed(magnitude, 8, 3));
  }
}

TEST(Gain, PhaseIsRoundedToTwoDecimals) {
  auto record = std::make_unique<ac::AcCircuitRecord>();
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
  auto record = std::make_unique<ac::AcCircuitRecord>();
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
