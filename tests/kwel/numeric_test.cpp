// The numeric result: the time formatter, the run up to the asked time, and the
// table of node voltages.
#include <cmath>
#include <cstdio>
#include <string>

#include "kwel/time_format.h"
#include "base/number_format.h"
#include "kwel_session.h"

namespace {

using kwel_test::Nodes;
using kwel_test::Session;

struct TimeCase {
  char unit;
  double t;
  char shown;
  const char* text;
};

class TimeFormat : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeFormat, ScalesAndRoundsToThreeDecimals) {
  const TimeCase& c = GetParam();
  kwel_record::CircuitRecord r{};
  r.TimeUnit = c.unit;
  kwel::FormatTime(r, c.t);
  EXPECT_EQ(c.shown, r.DisplayUnit);
  EXPECT_EQ(c.text, kwel::DisplayedTime(r));
}

constexpr char kMu = kwel_record::MicroSign;
INSTANTIATE_TEST_SUITE_P(Times, TimeFormat,
                         ::testing::Values(TimeCase{'n', 1500, kMu, "  1.500 \xE6s"},
                                           TimeCase{'n', 999, 'n', "999.000 ns"},
                                           TimeCase{'n', 2000000, 'm', "  2.000 ms"},
                                           TimeCase{'n', 0, 'n', "  0.000 ns"},
                                           TimeCase{kMu, 1000, 'm', "  1.000 ms"},
                                           TimeCase{kMu, 12.3456, kMu, " 12.346 \xE6s"},
                                           // Only the fraction is rounded: 999.9996 stays in µs.
                                           TimeCase{kMu, 999.9996, kMu, "1000.000 \xE6s"},
                                           TimeCase{'m', 5000, 'm', "5000.000 ms"}),
                         [](const ::testing::TestParamInfo<TimeCase>& info) {
                           const char unit = info.param.unit == kMu ? 'u' : info.param.unit;
                           char t[32];
                           std::snprintf(t, sizeof t, "%.10g", info.param.t);
                           return std::string(1, unit) + "s_" + kwel_test::CaseName(t);
                         });

// A capacitor of 4 nF at node 1, charged through Ri = 1 kΩ of a source that steps
// from 5 V to 0 at t = 0.5 µs, with a divider of 2 x 1 kΩ to node 3: reference 2.
std::string Discharge() {
  return "KRC{Enter}2" + Nodes(3, 2, 1, 3) + "1{Enter}1{Enter}2{Enter}3{Enter}5{Enter}1000{Enter}0.5{Enter}G" +
         "2{Enter}1{Enter}3{Enter}1{Enter}3{Enter}2{Enter}1{Enter}G" + "1{Enter}1{Enter}2{Enter}4{Enter}GN";
}

TEST(NumericCommand, BackwardEulerDischargeAndTheTable) {
  Session s;
  // t = 10 µs; the step 3 is more than a fifth of it and becomes 2.
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run(Discharge() + "N10{Enter}3{Enter}"));
  const kwel_record::CircuitRecord& r = s.Rec();
  EXPECT_DOUBLE_EQ(2.0, r.IntegrationStep);
  // The pre-run takes steps of at most one time unit: ten of them.  Before the step
  // the capacitor holds the divider's 5 * 2/3 V; then it discharges through
  // 1 kΩ || 2 kΩ: a = h / tau = 1 / (2/3 * 4).
  const double a = 1.0 / (2.0 / 3.0 * 4.0);
  const double v1 = 5.0 * 2.0 / 3.0 / std::pow(1.0 + a, 10);
  EXPECT_NEAR(v1, r.NodeVector(1), 1e-9);
  EXPECT_NEAR(v1 / 2, r.NodeVector(3), 1e-9);
  EXPECT_EQ(0.0, r.NodeVector(2));
  EXPECT_EQ('N', r.CurrentKind);
  EXPECT_EQ("    Voltage refer to node 2 at t =  10.000 \xE6s", s.Row(4));
  EXPECT_EQ("", s.Row(5));
  // "U(i) = " and the 17-character exponent form, two nodes to a line.
  const std::string row6 = s.Row(6);
  const std::string row7 = s.Row(7);
  ASSERT_EQ(62u, row6.size()) << row6;
  EXPECT_EQ("U(1) = ", row6.substr(0, 7));
  EXPECT_EQ("       ;      U(2) =  0.0000000000E+00", row6.substr(24));
  ASSERT_EQ(32u, row7.size()) << "the odd node alone: " << row7;
  EXPECT_EQ("U(3) = ", row7.substr(0, 7));
  EXPECT_EQ("       ;", row7.substr(24));
  double shown1 = 0, shown3 = 0;
  ASSERT_TRUE(base::ParseReal(row6.substr(7, 17), shown1));
  ASSERT_TRUE(base::ParseReal(row7.substr(7, 17), shown3));
  EXPECT_NEAR(v1, shown1, 1e-9);
  EXPECT_NEAR(v1 / 2, shown3, 1e-9);
  EXPECT_EQ(' ', row6[7]) << "a blank stands for the plus sign";
  EXPECT_EQ('E', row6[7 + 13]);
}

TEST(NumericCommand, PromptsAndTheOperatingPoint) {
  Session s;
  // Without time-dependent sources no time is asked: the operating point at once.
  EXPECT_EQ(platform::kExitKeysRanOut,
            s.Run("K{Enter}2" + Nodes(2, 2, 1, 2) + "1{Enter}1{Enter}2{Enter}2{Enter}5{Enter}1000{Enter}0{Enter}GN" +
                  "N"));
  EXPECT_EQ("    Voltage refer to node 2", s.Row(4));
  EXPECT_EQ("U(1) =  0.0000000000E+00       ;      U(2) =  0.0000000000E+00", s.Row(6))
      << "a step source without delay shows 0 at t = 0";

  Session t;
  EXPECT_EQ(platform::kExitKeysRanOut, t.Run(Discharge() + "N{snap ask}1{Enter}{snap step}"));
  EXPECT_EQ("Voltage in nodes for t [\u00B5s] =", t.Snapshot("ask")[0]);
  EXPECT_EQ("Step of integration [\u00B5s] =", t.Snapshot("step")[1]);
}

}  // namespace
