// The gain graphs: the band and gain questions, the grid, the curve's rows against
// the closed form of the RC ladder, values beyond the range, a key during the
// sweep, and curves drawn over a kept graph in the next colour.
#include <cmath>
#include <complex>
#include <cstring>
#include <filesystem>
#include <set>

#include "ac/point_lanes.h"

#include "tests/support/one_decade_bands.h"
#include "tests/kwel/graphics_check.h"
#include "tests/puxan/puxan_session.h"

namespace {

using puxan_test::RcAtMenu;
using puxan_test::Session;
using G = platform::GraphicsDevice;
using Complex = std::complex<double>;
namespace fs = std::filesystem;

constexpr double kTwoPi = 6.2831853;

// Keys of a graph with the decade grid (no step question), answered "go on".
std::string Graph(char g, const std::string& from, const std::string& to, const std::string& gain1,
                  const std::string& gain2, const std::string& gainStep) {
  return std::string(1, g) + from + "{Enter}" + to + "{Enter}" + gain1 + "{Enter}" + gain2 + "{Enter}" + gainStep +
         "{Enter}G";
}

// Columns of the dotted grid: more than a third of the rows in colour 1.
std::set<int> GridColumns(const Session& s) {
  std::set<int> columns;
  for (int x = 101; x <= 609; ++x)
    if (s.RowsOf(x, 1, 11, 309).size() > 100) columns.insert(x);
  return columns;
}

TEST(GraphSettings, BandOfTenAsksTheStepAndLabelsIt) {
  Session s;
  EXPECT_EQ(platform::kExitKeysRanOut,
            s.Run(RcAtMenu() + "U1{Enter}10{Enter}{snap band}0.5{Enter}0{Enter}-40{Enter}10{Enter}G"));
  EXPECT_EQ("Band [kHz]:   1.000      \u2500\u25BA    10.000, step :", s.Snapshot("band")[0]);
  EXPECT_EQ(0, s.Rec().DecadeGrid);
  EXPECT_DOUBLE_EQ(0.5, s.Rec().FrequencyStep);
  EXPECT_TRUE(kwel_test::ShowsText(s.Machine().Graphics(), "(step 500.000  Hz)", 256, 328, G::kLeftText,
                                   G::kBottomText, 8));
  // Lines every 0.5 kHz from 1 to 10 on the logarithmic axis (1 and 10 on the frame).
  std::set<int> want;
  const double xs = 510.0 / std::log(10.0);
  for (int i = 3; i <= 19; ++i) want.insert(static_cast<int>(std::lround(std::log(i * 0.5) * xs)) + 100);
  EXPECT_EQ(want, GridColumns(s));
}

TEST(GraphSettings, BandBeyondTenStartsAtTheDecadeBelow) {
  Session s;
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run(RcAtMenu() + "U1{Enter}11{Enter}{snap band}"));
  EXPECT_EQ("Band [kHz]:    1.000     \u2500\u25BA    11.000", s.Snapshot("band")[0]);
  EXPECT_EQ("Gain [dB]:", s.Snapshot("band")[1]) << "no step question";
  EXPECT_EQ(1, s.Rec().DecadeGrid);
}

// A band of exactly one decade asks the step and keeps its start, however the
// record's reals round its two ends.
TEST(GraphSettings, OneDecadeBandsAskTheStep) {
  for (const ac_test::TypedBand& band : ac_test::OneDecadeBands()) {
    Session s;
    ASSERT_EQ(platform::kExitKeysRanOut, s.Run(RcAtMenu() + "U" + band.from + "{Enter}" + band.to + "{Enter}"));
    const std::string row = s.Row(1);
    EXPECT_EQ(", step :", row.substr(row.size() - 8)) << band.from << " - " << band.to << ": " << row;
    EXPECT_EQ(0, s.Rec().DecadeGrid) << band.from;
    EXPECT_EQ(static_cast<double>(base::Real6(std::stod(band.from))), static_cast<double>(s.Rec().BandStart))
        << band.from;
  }
}

TEST(GraphSettings, BandFromTwoToFiveHundredDrawsEachDecadesMultiples) {
  Session s;
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run(RcAtMenu() + "U2{Enter}500{Enter}{snap band}" +
                                             "0{Enter}-40{Enter}10{Enter}G"));
  EXPECT_EQ("Band [kHz]:    1.000     \u2500\u25BA   500.000", s.Snapshot("band")[0]) << "2 becomes 1";
  EXPECT_DOUBLE_EQ(1.0, s.Rec().BandStart);
  std::set<int> want;
  const double xs = 510.0 / std::log(500.0);
  for (double decade = 1; decade <= 100; decade *= 10)
    for (int m = 1; m <= 9 && m * decade <= 500; ++m) {
      const int x = static_cast<int>(std::lround(std::log(m * decade) * xs)) + 100;
      if (x > 100 && x < 610) want.insert(x);  // the first and last lie on the frame
    }
  EXPECT_EQ(want, GridColumns(s));
  EXPECT_EQ(23u, want.size() + 2) << "1..9, 10..90, 100..500";
}

TEST(GraphSettings, GainBoundsInEitherOrderAndEqualBoundsRefused) {
  Session s;
  EXPECT_EQ(platform::kExitKeysRanOut,
            s.Run(RcAtMenu() + "U1{Enter}100{Enter}20{Enter}20{Enter}-40{Enter}"));
  const std::string row = s.Row(2);
  EXPECT_EQ(" 20.00", row.substr(13, 6));
  EXPECT_EQ("-40.00, step :", row.substr(30));
  EXPECT_DOUBLE_EQ(20.0, s.Rec().GainHigh);
  EXPECT_DOUBLE_EQ(-40.0, s.Rec().GainLow);
  EXPECT_EQ(1, s.ErrorTones()) << "the second 20";
}

// Each bound is shown again over what was typed and written before it: no typed
// digit and no character of the earlier text stays beside the value.
TEST(GraphSettings, ValuesShownAgainOverClearedFields) {
  const struct {
    const char* band;  // typed
    const char* gain;
    const char* row1;  // the rows at the gain step's question
    const char* row2;
  } cases[] = {
      {"200{Enter}5000{Enter}", "-100{Enter}200{Enter}", "Band [kHz]:  100.000     \u2500\u25BA   5000.000",
       "Gain [dB]:   200.00       \u2500\u25BA  -100.00, step :"},
      {"1500{Enter}20000{Enter}", "20{Enter}-40{Enter}", "Band [kHz]:  1000.000     \u2500\u25BA  20000.000",
       "Gain [dB]:    20.00      \u2500\u25BA   -40.00, step :"},
      {"1{Enter}5{Enter}0.5{Enter}", "-5{Enter}-10{Enter}", "Band [kHz]:   1.000      \u2500\u25BA     5.000, step :0.5",
       "Gain [dB]:    -5.00      \u2500\u25BA   -10.00, step :"},
      {"0.1{Enter}100{Enter}", "-40{Enter}20{Enter}", "Band [kHz]:    0.100     \u2500\u25BA   100.000",
       "Gain [dB]:    20.00      \u2500\u25BA   -40.00, step :"},
  };
  for (const auto& k : cases) {
    Session s;
    EXPECT_EQ(platform::kExitKeysRanOut, s.Run(RcAtMenu() + "U" + k.band + k.gain + "{snap rows}"));
    const auto rows = s.Snapshot("rows");
    ASSERT_LE(2u, rows.size()) << k.band;
    EXPECT_EQ(k.row1, rows[0]) << k.band;
    EXPECT_EQ(k.row2, rows[1]) << k.gain;
  }
}

TEST(GraphSettings, CorrectAsksAgain) {
  Session s;
  EXPECT_EQ(platform::kExitKeysRanOut,
            s.Run(RcAtMenu() + "U1{Enter}100{Enter}0{Enter}-40{Enter}10{Enter}C{snap again}"));
  EXPECT_EQ("Band [kHz]:", s.Snapshot("again")[0]);
}

// The voltage gain of the RC ladder (R 1 kOhm, C 159.155 nF) between Rg and Rl.
Complex RcGain(double f, double rg, double rl) {
  const Complex z = 1.0 / (Complex(1.0 / rl, kTwoPi * f * 159.155 / 1000.0));
  return z / (rg + 1.0 + z);
}

int ExpectedRow(double db, double low, double high) {
  const long y = std::lround(310.0 - (db - low) * 300.0 / (high - low));
  return y > 310 ? 311 : y < 10 ? 9 : static_cast<int>(y);
}

TEST(Sweep, PowerGainLiesSixDecibelsAboveVoltageGainWhenRgEqualsRl) {
  Session u;
  ASSERT_EQ(platform::kExitKeysRanOut, u.Run(RcAtMenu("1", "1") + Graph('U', "0.1", "100", "20", "-40", "10")));
  Session p;
  ASSERT_EQ(platform::kExitKeysRanOut, p.Run(RcAtMenu("1", "1") + Graph('P', "0.1", "100", "20", "-40", "10")));
  const double q = std::exp(std::log(1000.0) / 510.0);
  double f = 0.1;
  int checked = 0;
  for (int k = 0; k <= 510; ++k, f *= q) {
    const int x = 100 + k;
    if (x == 100 || x == 610) continue;  // the frame
    const double db = 20.0 * std::log10(std::abs(RcGain(f, 1, 1)));
    const auto rowsU = u.RowsOf(x, 2, 9, 311);
    const auto rowsP = p.RowsOf(x, 2, 9, 311);
    ASSERT_EQ(1u, rowsU.size()) << x;
    ASSERT_EQ(1u, rowsP.size()) << x;
    EXPECT_EQ(ExpectedRow(db, -40, 20), rowsU[0]) << x;
    EXPECT_EQ(ExpectedRow(db + 10.0 * std::log10(4.0), -40, 20), rowsP[0]) << x;
    if (rowsU[0] == 311) continue;  // the voltage gain below the range
    const int lift = rowsU[0] - rowsP[0];
    EXPECT_TRUE(lift == 30 || lift == 31) << x << ": 6.02 dB are 30.1 rows";
    ++checked;
  }
  EXPECT_LT(400, checked);
}

TEST(Sweep, ValuesBeyondTheRangeAtRowsNineAndThreeEleven) {
  Session s;
  // About 0 dB at 0.1 kHz (above -5), below -10 from about 3 kHz on.
  ASSERT_EQ(platform::kExitKeysRanOut, s.Run(RcAtMenu() + Graph('U', "0.1", "100", "-5", "-10", "1")));
  EXPECT_EQ(std::vector<int>{9}, s.RowsOf(101, 2, 0, 349));
  EXPECT_EQ(std::vector<int>{311}, s.RowsOf(600, 2, 0, 349));
}

TEST(Sweep, AKeyStopsTheCurveAndAnswersThePrompt) {
  Session t;
  // The 101st key test of the sweep finds T: the curve ends at column 201 and the
  // annotation editor starts.
  ASSERT_EQ(platform::kExitKeysRanOut, t.Run(RcAtMenu() + Graph('U', "0.1", "100", "20", "-40", "10") + "{busy 100}T"));
  EXPECT_EQ(1u, t.RowsOf(201, 2, 9, 311).size());
  for (int x = 202; x <= 609; ++x) EXPECT_TRUE(t.RowsOf(x, 2, 9, 311).empty()) << x;

  Session s;
  ASSERT_EQ(platform::kExitKeysRanOut, s.Run(RcAtMenu() + Graph('U', "0.1", "100", "20", "-40", "10") + "{busy 50}S"));
  EXPECT_NE(0, s.FindRow("The name for file with picture : ANONYM.OBR ? (Y/N)")) << "S went to the prompt at once";
}

// The sweep takes four columns at a time through the analysis where the processor
// allows it: the picture, the record (the last ratio, node order and pivot
// position, which a save would write) and the gain left behind are those of the
// columns taken one by one, for a whole sweep and for one stopped inside a group of
// four.  The transformer of four nodes goes through the reduction.
TEST(Sweep, FourColumnsAtATimeLeaveWhatOneAtATimeLeaves) {
  if (!ac::QuadsAvailable()) GTEST_SKIP() << "no four-lane vectors here: every column goes alone";
  const std::string load = "DTRANSFO{Enter}";
  for (const std::string stop : {"", "{busy 101}T"}) {
    Session sessions[2];
    for (int one = 0; one < 2; ++one) {
      Session& s = sessions[one];
      fs::copy_file(fs::path(EXAMPLES_DIR) / "TRANSFO.PUX", s.Dir() / "TRANSFO.PUX", fs::copy_options::overwrite_existing);
      ac::AllowFourLanes(one == 0);
      const int status = s.Run(load + Graph('U', "0.1", "1000", "10", "-40", "10") + stop);
      ac::AllowFourLanes(true);
      ASSERT_EQ(platform::kExitKeysRanOut, status) << stop;
    }
    EXPECT_EQ(0, std::memcmp(&sessions[0].Rec(), &sessions[1].Rec(), sizeof sessions[0].Rec())) << stop;
    EXPECT_EQ(sessions[1].Program().State().analysis.Work.GainSquared, sessions[0].Program().State().analysis.Work.GainSquared)
        << stop;
    const int colour = sessions[0].Rec().DrawColour;
    int drawn = 0;
    for (int x = 0; x < 640; ++x) {
      for (int y = 0; y < 350; ++y) {
        ASSERT_EQ(sessions[1].Pixel(x, y), sessions[0].Pixel(x, y)) << stop << " at " << x << ", " << y;
        drawn += sessions[0].Pixel(x, y) == colour && x > 100 && x < 610 && y > 10 && y < 310;
      }
    }
    EXPECT_LT(stop.empty() ? 400 : 60, drawn) << stop << ": the curve is there";
  }
}

TEST(KeptGraph, ThreeChangesGiveTheNextColoursAndTheOldCurveStays) {
  Session s;
  // The U graph at Rl = 1000 kOhm; three Change commands, the last one Rl = 1 kOhm;
  // the same graph again, kept.
  const std::string keys = RcAtMenu() + Graph('U', "0.1", "100", "20", "-40", "10") + "D" + "CQ" + "CQ" +
                           "CE0.001{Enter}1{Enter}" + "U{snap ask}N";
  ASSERT_EQ(platform::kExitKeysRanOut, s.Run(keys));
  EXPECT_EQ(5, s.Rec().DrawColour) << "2, then 3, 4, 5";
  // At the band's start: the old curve near 0 dB, the new one near -6 dB.
  const double old = 20.0 * std::log10(std::abs(RcGain(0.1 * std::exp(std::log(1000.0) / 510.0), 0.001, 1000)));
  const double now = 20.0 * std::log10(std::abs(RcGain(0.1 * std::exp(std::log(1000.0) / 510.0), 0.001, 1)));
  EXPECT_EQ(std::vector<int>{ExpectedRow(old, -40, 20)}, s.RowsOf(101, 2, 9, 311));
  EXPECT_EQ(std::vector<int>{ExpectedRow(now, -40, 20)}, s.RowsOf(101, 5, 9, 311));
  EXPECT_EQ(1, s.Pixel(100, 200)) << "the frame of the old picture";
}

// The graph kept over a change comes back as it was drawn, with the curve's parts
// beyond the gain range on rows 9 and 311 and the frame down to row 311.
TEST(KeptGraph, ComesBackWithEveryRowTheCurveWasDrawnOn) {
  // About 0 dB at the band's start (above -5), below -10 from about 3 kHz on.
  const std::string graph = RcAtMenu() + Graph('U', "0.1", "100", "-5", "-10", "1");
  Session drawn;
  ASSERT_EQ(platform::kExitKeysRanOut, drawn.Run(graph));
  ASSERT_EQ(std::vector<int>{9}, drawn.RowsOf(101, 2));
  ASSERT_EQ(std::vector<int>{311}, drawn.RowsOf(600, 2));
  Session kept;
  ASSERT_EQ(platform::kExitKeysRanOut, kept.Run(graph + "D" + "CQ" + "U"));  // at "Clear this graph ?"
  // Everything above the status strip (rows 341 on) is as drawn.
  for (int y = 0; y <= 340; ++y)
    for (int x = 0; x < 640; ++x) ASSERT_EQ(drawn.Pixel(x, y), kept.Pixel(x, y)) << x << ", " << y;
}

TEST(KeptGraph, ColoursCycleThroughTwoToFourteen) {
  // The colour screen starts at 2 and each Change command adds one; 15, the white
  // of the graph's paper, and 16 are never used: the step after 14 is 2 again.
  const struct {
    int changes;
    int colour;
  } cases[] = {{12, 14}, {13, 2}, {14, 3}};
  for (const auto& c : cases) {
    Session s;
    std::string keys = RcAtMenu();
    for (int i = 0; i < c.changes; ++i) keys += "CQ";
    ASSERT_EQ(platform::kExitKeysRanOut, s.Run(keys)) << c.changes;
    EXPECT_EQ(c.colour, s.Rec().DrawColour) << c.changes << " changes";
  }
}

// Every curve drawn over a kept graph shows on the graph's paper, and none is in the
// colour of the frame and grid.
TEST(KeptGraph, EveryCurveColourShowsOnThePaper) {
  std::set<int> colours;
  for (int changes = 1; changes <= 14; ++changes) {
    Session s;
    std::string keys = RcAtMenu() + Graph('U', "0.1", "100", "20", "-40", "10") + "D";
    for (int i = 0; i < changes; ++i) keys += "CQ";
    ASSERT_EQ(platform::kExitKeysRanOut, s.Run(keys + "UN")) << changes;
    const G& g = s.Machine().Graphics();
    const int colour = s.Rec().DrawColour;
    EXPECT_NE(G::kPalette[static_cast<std::size_t>(colour)], G::kPalette[static_cast<std::size_t>(g.GetBkColor())])
        << changes << " changes: colour " << colour;
    EXPECT_NE(s.Pixel(100, 200), colour) << changes << " changes: the frame's colour";
    EXPECT_EQ(1u, s.RowsOf(101, colour, 9, 311).size()) << changes << " changes: the new curve";
    colours.insert(colour);
  }
  EXPECT_EQ(13u, colours.size()) << "2 to 14, each in turn";
}

TEST(KeptGraph, MonochromeKeepsItsColour) {
  Session s;
  const std::string keys =
      RcAtMenu() + Graph('U', "0.1", "100", "20", "-40", "10") + "D" + "CQ" + "CQ" + "CQ" + "UN";
  ASSERT_EQ(platform::kExitKeysRanOut, s.Run(keys, G::Adapter::EgaMono));
  EXPECT_EQ(3, s.Rec().DrawColour);
}

TEST(KeptGraph, ClearingAsksTheSettingsAgain) {
  Session s;
  const std::string keys = RcAtMenu() + Graph('U', "0.1", "100", "20", "-40", "10") + "D" + "CQ" + "UY{snap asked}";
  ASSERT_EQ(platform::kExitKeysRanOut, s.Run(keys));
  EXPECT_EQ("Band [kHz]:", s.Snapshot("asked")[0]);
  EXPECT_EQ(2, s.Rec().DrawColour) << "a new graph starts again at colour 2";
}

TEST(KeptGraph, AfterANumericResultTheSameGraphShowsThePreviousPictureFirst) {
  Session s;
  const std::string keys = RcAtMenu() + Graph('U', "0.1", "100", "20", "-40", "10") + "D" + "N1{Enter}" + "U";
  ASSERT_EQ(platform::kExitKeysRanOut, s.Run(keys));
  EXPECT_EQ(1, s.Pixel(100, 200)) << "the frame is back";
  EXPECT_EQ(1, s.Pixel(610, 200));
  const double db = 20.0 * std::log10(std::abs(RcGain(100.0, 0.001, 1000)));
  EXPECT_EQ(std::vector<int>{ExpectedRow(db, -40, 20)}, s.RowsOf(610, 2, 9, 311)) << "the new curve's last point";
  EXPECT_TRUE(kwel_test::ShowsText(s.Machine().Graphics(), "  20.000 dB", 10, 15, G::kLeftText, G::kCenterText, 8));
}

TEST(KeptGraph, AnotherGraphLetterAsksItsOwnSettings) {
  Session s;
  const std::string keys = RcAtMenu() + Graph('U', "0.1", "100", "20", "-40", "10") + "D" + "P{snap asked}";
  ASSERT_EQ(platform::kExitKeysRanOut, s.Run(keys));
  EXPECT_EQ("Band [kHz]:", s.Snapshot("asked")[0]);
}

}  // namespace
