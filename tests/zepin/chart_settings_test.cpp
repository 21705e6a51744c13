// The settings dialogue of a new chart: the band, its step, the markers and the
// reference admittance.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "ac/decade_below.h"
#include "tests/support/one_decade_bands.h"
#include "tests/zepin/chart_session.h"
#include "zepin/chart_settings.h"

namespace zepin_test {
namespace {

// A frequency as a typed text.
std::string Text(double f) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", f);
  return buf;
}

struct BandCase {
  const char* typed;  // band start and end, markers, reference admittance
  double start, end, step;
  int decadeGrid;
  // The first row after the dialogue: the start at column 13, the dash, the end
  // typed at column 30 and written again from column 31 over the cleared field (a
  // band beyond a decade also shows its new start from column 14, over the old one
  // blanked).
  const char* row1;
};

const BandCase kBands[] = {
    {"1{Enter}5{Enter}2{Enter}3{Enter}1{Enter}", 1.0, 5.0, 0.1, 0, "Band [kHz] :  1.000      \xC4      5.000"},
    {"2{Enter}50{Enter}3{Enter}4{Enter}1{Enter}", 1.0, 50.0, 0.1, 1, "Band [kHz] :   1.000     \xC4     50.000"},
    {"0.5{Enter}2{Enter}1{Enter}1.5{Enter}20{Enter}", 0.5, 2.0, 0.01, 0, "Band [kHz] :  0.500      \xC4      2.000"},
    {"20000{Enter}50000{Enter}30000{Enter}40000{Enter}2{Enter}", 20000.0, 50000.0, 1000.0, 0, "Band [kHz] :20000.000      \xC4  50000.000"},
    {"1{Enter}11{Enter}2{Enter}3{Enter}1{Enter}", 1.0, 11.0, 0.1, 1, "Band [kHz] :   1.000     \xC4     11.000"},
    {"1500{Enter}20000{Enter}2000{Enter}3000{Enter}1{Enter}", 1000.0, 20000.0, 100.0, 1, "Band [kHz] : 1000.000     \xC4   20000.000"},
};

class BandTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(BandTest, StartStepAndEcho) {
  const BandCase& c = GetParam();
  ChartSession s(c.typed);
  ac_test::CircuitBuilder circuit(3, 1, 3, 2, 3);
  circuit.Unit(2, 1.0);
  ac_record::AcCircuitRecord& r = circuit.Record();
  zepin::ChartSettings(r, s.markers, s.fields, s.display, s.chart);
  EXPECT_DOUBLE_EQ(static_cast<double>(r.BandStart), c.start);
  EXPECT_DOUBLE_EQ(static_cast<double>(r.BandEnd), c.end);
  EXPECT_NEAR(static_cast<double>(r.FrequencyStep), c.step, c.step * 1E-11);
  EXPECT_EQ(r.DecadeGrid, c.decadeGrid);
  EXPECT_EQ(s.ErrorTones(), 0);
  EXPECT_TRUE(s.machine.Graphics().InGraphicsMode());
  // The chart comes up on the graphics screen: the axis passes the centre.
  EXPECT_NE(s.G().GetPixel(423 - 205, 220), 0);
  std::string row;
  for (int col = 1; col <= 80; ++col) row.push_back(static_cast<char>(s.machine.Text().At(col, 1).ch));
  while (!row.empty() && row.back() == ' ') row.pop_back();
  EXPECT_EQ(row, c.row1);
}

INSTANTIATE_TEST_SUITE_P(Bands, BandTest, ::testing::ValuesIn(kBands));

// A band of exactly one decade keeps its start and steps by a tenth of its
// decade, however the record's reals round its two ends.
TEST(ChartSettings, OneDecadeBandsKeepTheirStart) {
  for (const ac_test::TypedBand& band : ac_test::OneDecadeBands()) {
    const double from = std::stod(band.from);
    const std::string markers = Text(2.0 * from) + "{Enter}" + Text(5.0 * from) + "{Enter}";
    ChartSession s(band.from + "{Enter}" + band.to + "{Enter}" + markers + "1{Enter}");
    ac_test::CircuitBuilder circuit(3, 1, 3, 2, 3);
    ac_record::AcCircuitRecord& r = circuit.Record();
    zepin::ChartSettings(r, s.markers, s.fields, s.display, s.chart);
    EXPECT_EQ(s.ErrorTones(), 0) << band.from;
    EXPECT_EQ(r.DecadeGrid, 0) << band.from << " - " << band.to;
    EXPECT_EQ(static_cast<double>(r.BandStart), static_cast<double>(base::Real6(from))) << band.from;
    EXPECT_NEAR(static_cast<double>(r.FrequencyStep), ac::DecadeBelow(from) / 10.0, from * 1E-11) << band.from;
  }
}

// A refused band start of 127 digits wrapped onto the next row: while the start is
// typed again, the dialogue's first row holds its prompt alone and nothing is left
// on the next; the band then goes on as typed.
TEST(ChartSettings, ALongRefusedEntryLeavesNoDigits) {
  const std::string refused = std::string(127, '9') + "{Enter}";
  auto row = [](const ChartSession& s, int y) {
    std::string text;
    for (int col = 1; col <= 80; ++col) text.push_back(static_cast<char>(s.machine.Text().At(col, y).ch));
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  };
  {
    ChartSession s(refused);
    ac_test::CircuitBuilder circuit(3, 1, 3, 2, 3);
    circuit.Unit(2, 1.0);
    EXPECT_THROW(zepin::ChartSettings(circuit.Record(), s.markers, s.fields, s.display, s.chart),
                 platform::KeysExhausted);
    EXPECT_EQ(s.ErrorTones(), 1);
    EXPECT_EQ(row(s, 1), "Band [kHz] :");
    EXPECT_EQ(row(s, 2), "");
    EXPECT_EQ(s.machine.Text().WhereX(), 13);
    EXPECT_EQ(s.machine.Text().WhereY(), 1);
  }
  ChartSession s(refused + kBands[0].typed);
  ac_test::CircuitBuilder circuit(3, 1, 3, 2, 3);
  circuit.Unit(2, 1.0);
  zepin::ChartSettings(circuit.Record(), s.markers, s.fields, s.display, s.chart);
  EXPECT_EQ(row(s, 1), kBands[0].row1);
  EXPECT_EQ(row(s, 2), "1. marke [kHz] :2");
}

// Values outside the bounds sound the error tone and are typed again: a marker
// outside the band, an end below the start, a zero reference admittance.
TEST(ChartSettings, BoundsRefuseWithTheErrorTone) {
  ChartSession s("10{Enter}5{Enter}100{Enter}50{Enter}5{Enter}20{Enter}60{Enter}0{Enter}100000{Enter}2.5{Enter}");
  ac_test::CircuitBuilder circuit(3, 1, 3, 2, 3);
  ac_record::AcCircuitRecord& r = circuit.Record();
  r.ColourScreen = 1;
  r.DrawColour = 9;
  zepin::ChartSettings(r, s.markers, s.fields, s.display, s.chart);
  EXPECT_EQ(s.ErrorTones(), 5);
  EXPECT_DOUBLE_EQ(static_cast<double>(r.BandStart), 10.0);
  EXPECT_DOUBLE_EQ(static_cast<double>(r.BandEnd), 100.0);
  EXPECT_DOUBLE_EQ(s.markers.Marker1, 50.0);
  EXPECT_DOUBLE_EQ(s.markers.Marker2, 60.0);
  EXPECT_DOUBLE_EQ(static_cast<double>(zepin::ReferenceAdmittance(r)), 2.5);
  EXPECT_EQ(r.DrawColour, 2);
}

}  // namespace
}  // namespace zepin_test
