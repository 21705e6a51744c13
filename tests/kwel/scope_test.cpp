// The scope graph: rows of voltages, the grid and its labels, the settings
// dialogue, the old graph kept under a new curve in the next colour, the early end
// on a key, and the curve of an RC low-pass against its backward-Euler closed form.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "console/console.h"
#include "graphics_check.h"
#include "kwel/scope_geometry.h"
#include "kwel/kwel_description.h"
#include "kwel/scope_grid.h"
#include "kwel_session.h"

namespace {

using G = platform::GraphicsDevice;
using kwel_test::Session;
using kwel_test::ShowsText;

struct RowCase {
  double offset;  // (v - VoltageFrom) * volts-to-pixels
  int row;
};

class PlotRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(PlotRows, EdgesHoldJustOutsideTheGrid) { EXPECT_EQ(GetParam().row, kwel::PlotRow(GetParam().offset)); }

INSTANTIATE_TEST_SUITE_P(Rows, PlotRows,
                         ::testing::Values(RowCase{0, 310}, RowCase{150, 160}, RowCase{300, 10}, RowCase{299.5, 10},
                                           RowCase{300.5, 9}, RowCase{1e35, 9}, RowCase{-0.4, 310},
                                           RowCase{-0.5, 311}, RowCase{-1e35, 311}),
                         [](const ::testing::TestParamInfo<RowCase>& info) {
                           char offset[32];
                           std::snprintf(offset, sizeof offset, "%g", info.param.offset);
                           return "offset_" + kwel_test::CaseName(offset);
                         });

class Grid : public ::testing::Test {
 protected:
  Grid() : console_(machine_, kwel::kKwelDescription) {
    int driver = G::kDriverVga;
    int mode = G::kModeVgaMedium;
    machine_.Graphics().InitGraph(driver, mode);
    r_.TimeUnit = 'n';
    r_.ScopeStart = 0.0;
    r_.ScopeEnd = 510.0;
    r_.ScopeStep = 100.0;
    r_.StepInPixels = 100.0;
    r_.VoltageFrom = -5.0;
    r_.VoltageTo = 5.0;
    r_.MarkerSpacing = 2.5;
    r_.ScopeNode1 = 2;
    r_.ScopeNode2 = 2;
    r_.ReferenceNode = 3;
    r_.DrawColour = 2;
  }
  G& g() { return machine_.Graphics(); }

  platform::Machine machine_;
  console::Console console_;
  kwel_record::CircuitRecord r_{};
};

TEST_F(Grid, RowsFromTheUpperVoltageAndColumnsFromTheStart) {
  kwel::DrawGrid(g(), console_, r_);
  for (int y : {10, 85, 160, 235, 310}) {
    EXPECT_EQ(1, g().GetPixel(104, y)) << y;
    EXPECT_EQ(0, g().GetPixel(106, y)) << "dotted: " << y;
  }
  for (int y : {11, 84, 86, 309}) EXPECT_EQ(0, g().GetPixel(104, y)) << y;
  for (int x : {100, 200, 300, 400, 500, 600}) EXPECT_EQ(1, g().GetPixel(x, 14)) << x;
  for (int x : {150, 601, 610}) EXPECT_EQ(0, g().GetPixel(x, 14)) << x;
  EXPECT_EQ(2, g().GetColor()) << "the curve colour again";
}

TEST_F(Grid, LinesCloserThanAPixelCoverTheWholeArea) {
  r_.MarkerSpacing = 1e-12;
  r_.StepInPixels = 1e-12;
  kwel::DrawGrid(g(), console_, r_);
  for (int y = 10; y <= 310; y += 7) EXPECT_EQ(1, g().GetPixel(104, y)) << y;
  for (int x = 100; x <= 611; x += 5) EXPECT_EQ(1, g().GetPixel(x, 14)) << x;
}

// A time-grid step far beyond the window (a window of 1 and a step of 5E6, and
// the largest values entry takes): the first line only, and the drawing ends.
TEST_F(Grid, StepFarLargerThanTheWindowDrawsTheFirstLineOnly) {
  for (double step : {510.0 * 5e6, 1e30, 611.0}) {
    r_.StepInPixels = step;
    kwel::DrawGrid(g(), console_, r_);
    EXPECT_EQ(1, g().GetPixel(100, 14)) << step;
    for (int x : {101, 200, 355, 611}) EXPECT_EQ(0, g().GetPixel(x, 14)) << step << " at " << x;
  }
}

TEST_F(Grid, Labels) {
  kwel::DrawLabels(g(), console_, r_);
  EXPECT_TRUE(ShowsText(g(), "   5.000 V", 10, 15, G::kLeftText, G::kCenterText, 1));
  EXPECT_TRUE(ShowsText(g(), "step", 35, 140, G::kLeftText, G::kCenterText, 1));
  EXPECT_TRUE(ShowsText(g(), "   2.500 V", 1, 155, G::kLeftText, G::kCenterText, 1));
  EXPECT_TRUE(ShowsText(g(), "  -5.000 V", 5, 310, G::kLeftText, G::kCenterText, 1));
  EXPECT_TRUE(ShowsText(g(), "   0.000 ns", 50, 328, G::kLeftText, G::kBottomText, 1));
  EXPECT_TRUE(ShowsText(g(), "(step 100.000 ns)", 257, 328, G::kLeftText, G::kBottomText, 1));
  EXPECT_TRUE(ShowsText(g(), "U2-3;", 280, 9, G::kLeftText, G::kBottomText, 1)) << "equal scope nodes: one name";
  EXPECT_TRUE(ShowsText(g(), " 510.000 ns", 635, 328, G::kRightText, G::kBottomText, 1));
}

TEST_F(Grid, TimeLabelsInTheFormattersUnit) {
  r_.ScopeStart = 1500.0;
  r_.ScopeEnd = 2000000.0;
  r_.ScopeNode1 = 1;
  kwel::DrawLabels(g(), console_, r_);
  EXPECT_TRUE(ShowsText(g(), "   1.500 \xE6s", 50, 328, G::kLeftText, G::kBottomText, 1));
  EXPECT_TRUE(ShowsText(g(), "   2.000 ms", 635, 328, G::kRightText, G::kBottomText, 1));
  EXPECT_TRUE(ShowsText(g(), "U1-3;   U2-3;", 280, 9, G::kLeftText, G::kBottomText, 1));
}

// The RC circuit's scope settings: 0..510 µs in steps of 100, -0.5..1.5 V in 0.5 V.
const std::string kRcSettings = "0{Enter}510{Enter}100{Enter}-0.5{Enter}1.5{Enter}0.5{Enter}G";

TEST(ScopeSettings, DialogueTextsAndBounds) {
  Session s;
  // Equal bounds are refused; bounds the wrong way round are swapped.
  EXPECT_EQ(platform::kExitKeysRanOut,
            s.Run(kwel_test::RcLowPass() + "NG0{Enter}510{Enter}100{Enter}5{Enter}5{Enter}-5{Enter}{snap settings}"
                                           "2.5{Enter}"));
  EXPECT_EQ(1, s.ErrorTones());
  const auto snap = s.Snapshot("settings");
  EXPECT_EQ("Scope periode [\u00B5s] since : 0     \u2500\u25BA  510  , step: 100", snap[0]);
  EXPECT_EQ("Voltage [V] from          : 5     \u2500\u25BA  -5   , markes :", snap[1]);
  const kwel_record::CircuitRecord& r = s.Rec();
  EXPECT_EQ(-5.0, r.VoltageFrom);
  EXPECT_EQ(5.0, r.VoltageTo);
  EXPECT_DOUBLE_EQ(1.0, r.TimePerPixel);
  EXPECT_DOUBLE_EQ(100.0, r.StepInPixels);
  EXPECT_TRUE(ShowsText(s.Machine().Graphics(), " Go on   /   Correct ", 347, 342, G::kCenterText, G::kCenterText, 6));
  EXPECT_EQ(1, s.Pixel(104, 160)) << "the grid of the new settings is shown";
}

int CurvePixels(const Session& s, int colour, int fromColumn) {
  int n = 0;
  for (int x = fromColumn; x <= 610; ++x)
    for (int y = 9; y <= 311; ++y) n += s.Pixel(x, y) == colour;
  return n;
}

TEST(OldGraph, KeptAfterAChangeWithTheSameTimeUnit) {
  // The resistor changed from 10 to 20 kΩ between the two graphs.
  const std::string first = kwel_test::RcLowPass() + "NG" + kRcSettings + "D" + "CR1{Enter}{Enter}{Enter}20{Enter}N" + "G";
  Session s;
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run(first));
  // The old picture, its labels and the question.
  EXPECT_TRUE(ShowsText(s.Machine().Graphics(), "* *  To clear old graph ?  * *", 347, 342, G::kCenterText,
                        G::kCenterText, 6));
  EXPECT_TRUE(ShowsText(s.Machine().Graphics(), "   1.500 V", 10, 15, G::kLeftText, G::kCenterText, 1));
  EXPECT_GT(CurvePixels(s, 2, 100), 500);
  EXPECT_EQ(3, s.Rec().DrawColour) << "the Change command moved on to the next colour";

  // N keeps the old graph: the next curve goes over it in colour 3, with the old settings.
  Session t;
  EXPECT_EQ(platform::kExitKeysRanOut, t.Run(first + "ND"));
  EXPECT_GT(CurvePixels(t, 2, 100), 100) << "the old curve is still there";
  EXPECT_GT(CurvePixels(t, 3, 100), 500);
  EXPECT_EQ('G', t.Rec().GraphState);
  EXPECT_EQ(3, t.CountTones(700)) << "two picture prompts and the question";

  // Y clears it: new settings are asked, and the colours start again.
  Session u;
  EXPECT_EQ(platform::kExitKeysRanOut, u.Run(first + "Y{snap new}" + kRcSettings + "D"));
  EXPECT_EQ("Scope periode [\u00B5s] since :", u.Snapshot("new")[0]);
  EXPECT_EQ(0, CurvePixels(u, 3, 100));
  EXPECT_GT(CurvePixels(u, 2, 100), 500);

  // Two graphs without a change in between: the settings are asked again.
  Session v;
  EXPECT_EQ(platform::kExitKeysRanOut, v.Run(kwel_test::RcLowPass() + "NG" + kRcSettings + "DG{snap again}"));
  EXPECT_EQ("Scope periode [\u00B5s] since :", v.Snapshot("again")[0]);
}

// The graph kept over a change comes back as it was drawn, with the curves' parts
// beyond the voltage range on rows 9 and 311.
TEST(OldGraph, ComesBackWithEveryRowTheCurvesWereDrawnOn) {
  // The squares of 0 and 1 V between 0.2 and 0.8 V: both curves leave the range.
  const std::string graph =
      kwel_test::RcLowPass() + "NG" + "0{Enter}510{Enter}100{Enter}0.2{Enter}0.8{Enter}0.1{Enter}G";
  Session drawn;
  ASSERT_EQ(platform::kExitKeysRanOut, drawn.Run(graph));
  int beyond = 0;
  for (int x = 101; x <= 610; ++x) beyond += (drawn.Pixel(x, 9) == 2) + (drawn.Pixel(x, 311) == 2);
  ASSERT_LT(100, beyond) << "the curves are drawn on rows 9 and 311";
  Session kept;
  ASSERT_EQ(platform::kExitKeysRanOut, kept.Run(graph + "D" + "CKN" + "G"));  // at the old-graph question
  // Everything above the status strip (rows 337 on) is as drawn.
  for (int y = 0; y <= 336; ++y)
    for (int x = 0; x < 640; ++x) ASSERT_EQ(drawn.Pixel(x, y), kept.Pixel(x, y)) << x << ", " << y;
}

TEST(OldGraph, CurveColoursCycleOnAColourScreenOnly) {
  std::string keys = kwel_test::RcLowPass() + "NG" + kRcSettings + "D";
  for (int i = 0; i < 13; ++i) keys += "CKN";
  Session s;
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run(keys));
  EXPECT_EQ(2, s.Rec().DrawColour) << "3, 4, ... 14, then 2 again: 15 is the white paper";
  Session mono;
  EXPECT_EQ(platform::kExitKeysRanOut, mono.Run(keys, G::Adapter::EgaMono));
  EXPECT_EQ(3, mono.Rec().DrawColour);
}

TEST(OldGraph, AnotherTimeUnitFromChangeFileStartsANewGraph) {
  Session s;
  EXPECT_EQ(0, s.Run("K{Enter}1" + kwel_test::Nodes(2, 2, 1, 2) +
                     "1{Enter}1{Enter}2{Enter}2{Enter}1{Enter}1{Enter}0{Enter}GYNS{Enter}Q"));
  EXPECT_EQ(platform::kExitKeysRanOut,
            s.Run(kwel_test::RcLowPass() + "YRC{Enter}G" + kRcSettings + "D" + "CFNNS{Enter}N" + "G{snap settings}"));
  EXPECT_EQ("Scope periode [ns] since :", s.Snapshot("settings")[0]);
  const kwel_record::CircuitRecord& r = s.Rec();
  EXPECT_EQ('n', r.TimeUnit);
  EXPECT_EQ(510.0, r.ScopeEnd) << "the display settings stay with the new circuit";
  EXPECT_EQ(1.5, r.VoltageTo);
}

// A Change with no change after the load still leaves the graph one of another unit.
TEST(OldGraph, AChangeWithoutChangeAfterTheLoadKeepsTheGraphsUnit) {
  Session again;
  ASSERT_EQ(0, again.Run("K{Enter}1" + kwel_test::Nodes(2, 2, 1, 2) +
                         "1{Enter}1{Enter}2{Enter}2{Enter}1{Enter}1{Enter}0{Enter}GYNS{Enter}Q"));
  EXPECT_EQ(platform::kExitKeysRanOut, again.Run(kwel_test::RcLowPass() + "YRC{Enter}G" + kRcSettings + "D" +
                                                 "CFNNS{Enter}N" + "CKN" + "G{snap settings}"));
  const auto settings = again.Snapshot("settings");
  ASSERT_FALSE(settings.empty()) << "the graph command reached no snapshot";
  EXPECT_EQ("Scope periode [ns] since :", settings[0]);
}

TEST(Plot, AKeyEndsTheCurveAtOnceAndAnswersThePrompt) {
  Session s;
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run(kwel_test::RcLowPass() + "NG" + kRcSettings + "{busy 100}D"));
  EXPECT_EQ('G', s.Rec().LastDisplay) << "D answered the picture prompt";
  EXPECT_EQ(201, s.Rec().PlotPreviousColumn + 1) << "the 101st test found the key";
  EXPECT_GT(CurvePixels(s, 2, 195), 0);
  EXPECT_EQ(0, CurvePixels(s, 2, 202));
}

// The RC low-pass under its square wave, column by column against the backward-Euler
// recurrence of the same circuit: node 2 behind R + Ri = 10.05 kΩ on C = 2 nF,
// node 1 between Ri and R, one step of 1 µs per column.  The period of 204.8 µs puts
// no switching instant of the square on a time point of the window.
TEST(Plot, RcLowPassMatchesTheBackwardEulerCurve) {
  Session s;
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run(kwel_test::RcLowPass() + "NG" + kRcSettings + "D"));
  const double ri = 0.05, r = 10.0, c = 2.0, h = 1.0;
  const double a = h / ((r + ri) * c);
  // The square's phase as the source computes it from its stored rate, so that the
  // switching instants fall where they fall in the program.
  const double rate = base::Real6(base::Real6(1.0 / 204.8) * 2 * std::numbers::pi);
  // Rows the voltage may land on: both neighbours when it lies on a rounding edge.
  auto rows = [](double v) {
    const double d = (v + 0.5) * 150.0;
    const double frac = d - std::floor(d);
    if (std::fabs(frac - 0.5) < 1e-6) return std::pair{kwel::PlotRow(std::floor(d)), kwel::PlotRow(std::ceil(d))};
    return std::pair{kwel::PlotRow(d), kwel::PlotRow(d)};
  };
  std::vector<std::pair<int, int>> row1, row2;
  double v2 = 0.0;  // the operating point: the capacitor open, the source 0 at t = 0
  for (int k = 0; k <= 510; ++k) {
    const double u = (k > 0 && std::sin(k * rate) > 0) ? 1.0 : 0.0;
    if (k > 0) v2 = (v2 + a * u) / (1 + a);
    const double v1 = u - (u - v2) * ri / (r + ri);
    row1.push_back(rows(v1));
    row2.push_back(rows(v2));
  }
  auto on = [&](int x, std::pair<int, int> rr) { return s.Pixel(x, rr.first) == 2 || s.Pixel(x, rr.second) == 2; };
  for (int k = 0; k <= 510; ++k) {
    const int x = 100 + k;
    ASSERT_TRUE(on(x, row2[k])) << "node 2, column " << x;
    ASSERT_TRUE(on(x, row1[k])) << "node 1, column " << x;
    // Every curve pixel of the column lies on one of the segments that meet there.
    int lo = 400, hi = -1;
    for (int j = std::max(0, k - 1); j <= std::min(510, k + 1); ++j) {
      for (auto rr : {row1[j], row2[j]}) {
        lo = std::min({lo, rr.first, rr.second});
        hi = std::max({hi, rr.first, rr.second});
      }
    }
    for (int y = 0; y < 335; ++y) {
      if (s.Pixel(x, y) == 2) {
        ASSERT_TRUE(y >= lo && y <= hi) << "stray pixel at " << x << ", " << y;
      }
    }
  }
}

}  // namespace

namespace {

// The picture holds the graph as it was drawn, the curves' parts beyond the voltage
// range on rows 9 and 311 among it.
TEST(Picture, HoldsEveryRowTheCurvesWereDrawnOn) {
  const std::string graph =
      kwel_test::RcLowPass() + "NG" + "0{Enter}510{Enter}100{Enter}0.2{Enter}0.8{Enter}0.1{Enter}G";
  Session drawn;
  ASSERT_EQ(platform::kExitKeysRanOut, drawn.Run(graph));
  ASSERT_EQ(2, drawn.Pixel(101, 9));
  Session saved;
  ASSERT_EQ(platform::kExitKeysRanOut, saved.Run(graph + "S" + "PIC{Enter}Y"));
  const std::string picture = saved.ReadFile("PIC.OBR");
  ASSERT_EQ(335u * 81u, picture.size());
  for (int y = 0; y < 335; ++y) {
    for (int x = 0; x < 640; ++x) {
      const bool background = (static_cast<unsigned char>(picture[y * 81 + 1 + x / 8]) >> (7 - x % 8)) & 1;
      ASSERT_EQ(drawn.Pixel(x, y) == 0, background) << x << ", " << y;
    }
  }
}

TEST(Picture, AnnotatedGraphSavedAsAPictureFile) {
  Session s;
  EXPECT_EQ(platform::kExitKeysRanOut,
            s.Run(kwel_test::RcLowPass() + "NG" + kRcSettings + "THi{Esc}" + "S" + "PIC{Enter}Y"));
  ASSERT_TRUE(s.Exists("PIC.OBR"));
  const std::string picture = s.ReadFile("PIC.OBR");
  ASSERT_EQ(335u * 81u, picture.size());
  EXPECT_EQ("PIC.OBR", s.Program().Area().PictureFileName());
  EXPECT_EQ('G', s.Rec().LastDisplay);
  // The text stands where the editor starts, in the status colour, and in the file.
  const G& g = s.Machine().Graphics();
  EXPECT_TRUE(ShowsText(g, "Hi", 357, 153, G::kLeftText, G::kTopText, 6));
  for (int y = 153; y < 161; ++y) {
    for (int x = 357; x < 373; ++x) {
      const bool background = (static_cast<unsigned char>(picture[y * 81 + 1 + x / 8]) >> (7 - x % 8)) & 1;
      EXPECT_EQ(g.GetPixel(x, y) == 0, background) << x << ", " << y;
    }
  }
}

}  // namespace
