// The chart grid, pixel by pixel, against the arcs walked again in the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/zepin/arc_walk.h"
#include "tests/zepin/chart_session.h"
#include "zepin/draw_arc.h"
#include "zepin/draw_chart.h"

namespace zepin_test {
namespace {

using G = platform::GraphicsDevice;

struct Arc {
  int yc, r, a0, a1;
};

struct GridCase {
  const char* name;
  Adapter adapter;
  int cy, r;
  Arc arcs[6];
  struct Label {
    int x, y;
    const char* text;
  } labels[6];
  int labelCount;
};

const GridCase kGrids[] = {
    {"ega",
     Adapter::Ega,
     178,
     210,
     {{258, 105, 275, 40}, {337, 210, 280, 0}, {495, 420, 282, 324}, {98, 105, 322, 82}, {19, 210, 0, 80},
      {-138, 420, 36, 78}},
     {{268, 35, "+2.0"}, {413, 5, "+1.0"}, {538, 35, "+0.5"}, {268, 310, "-2.0"}, {538, 310, "-0.5"}, {0, 0, ""}},
     5},
    {"vga",
     Adapter::Vga,
     220,
     205,
     {{323, 102, 270, 38}, {426, 205, 280, 359}, {631, 410, 280, 323}, {118, 102, 322, 90}, {16, 205, 0, 80},
      {-189, 410, 36, 80}},
     {{268, 45, "+2.0"}, {413, 5, "+1.0"}, {538, 45, "+0.5"}, {268, 390, "-2.0"}, {413, 430, "-1.0"},
      {538, 390, "-0.5"}},
     6},
};

class ChartGridTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(ChartGridTest, GridMatchesAnIndependentWalkPixelByPixel) {
  const GridCase& c = GetParam();
  ChartSession s("", c.adapter);
  ASSERT_EQ(s.chart.ChartCentreY, c.cy);
  ASSERT_EQ(s.chart.ChartRadius, c.r);
  zepin::DrawChart(s.G(), s.chart, false, 2);

  auto expected = BlankDevice(c.adapter);
  G& e = *expected;
  const bool mode480 = c.adapter == Adapter::Vga;
  const int cx = 423;
  e.SetColor(15);
  e.SetLineStyle(G::kUserLine, 0x8888, G::kNormalWidth);
  PlotArc(e, mode480, cx, c.cy, c.r, 0, 359, 0x8888);
  e.Line(cx - c.r, c.cy, cx + c.r, c.cy);
  e.Circle(cx - 2 * c.r / 3, c.cy, c.r / 3);
  e.Circle(cx - c.r / 2, c.cy, c.r / 2);
  e.Circle(cx - c.r / 3, c.cy, 2 * c.r / 3);
  e.OutTextXY(604, c.cy + 2, "0.0");
  e.OutTextXY(cx, c.cy + 2, "1.0");
  e.OutTextXY(cx + c.r / 3, c.cy + 2, "0.5");
  e.OutTextXY(cx - c.r / 3, c.cy + 2, "2.0");
  for (const Arc& a : c.arcs) PlotArc(e, mode480, cx - c.r, a.yc, a.r, a.a0, a.a1, 0x8888);
  for (int i = 0; i < c.labelCount; ++i) e.OutTextXY(c.labels[i].x, c.labels[i].y, c.labels[i].text);

  EXPECT_EQ(FirstDifference(s.G(), e), "");
  // The chart ends in the solid style and the locus colour.
  EXPECT_EQ(s.G().GetLineSettings().style, G::kSolidLine);
  EXPECT_EQ(s.G().GetColor(), 2);
  EXPECT_EQ(s.G().GetBkColor(), 7);
}

TEST_P(ChartGridTest, KeptChartOnlySetsTheDottedStyle) {
  const GridCase& c = GetParam();
  ChartSession s("", c.adapter);
  zepin::DrawChart(s.G(), s.chart, true, 2);
  EXPECT_TRUE(s.Empty(0, 0, 639, s.G().GetMaxY()));
  EXPECT_EQ(s.G().GetLineSettings().style, G::kUserLine);
  EXPECT_EQ(s.G().GetLineSettings().userPattern, 0x8888);
  EXPECT_EQ(s.G().GetColor(), 15);
}

INSTANTIATE_TEST_SUITE_P(Modes, ChartGridTest, ::testing::ValuesIn(kGrids),
                         [](const auto& info) { return std::string(info.param.name); });

// The unit circle's shape: on 640x480 a true circle of radius 205, on 640x350
// 210 pixels to either side and about 164 up and down.
TEST(UnitCircle, TrueCircleOnVgaAndSqueezedOnEga) {
  for (bool mode480 : {true, false}) {
    const int r = mode480 ? 205 : 210;
    auto g = BlankDevice(mode480 ? Adapter::Vga : Adapter::Ega);
    const int cy = mode480 ? 240 : 175;
    zepin::DrawArc(*g, mode480, 300, cy, r, 0, 359);
    int left = 639, right = 0, top = 479, bottom = 0;
    for (int y = 0; y <= g->GetMaxY(); ++y)
      for (int x = 0; x < 640; ++x)
        if (g->GetPixel(x, y)) {
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
          bottom = std::max(bottom, y);
          if (mode480) {
            EXPECT_NEAR(std::hypot(x - 300, y - cy), 205.0, 0.75) << x << ", " << y;
          }
        }
    EXPECT_EQ(left, 300 - r);
    EXPECT_EQ(right, 300 + r);
    if (mode480) {
      EXPECT_EQ(top, 240 - 205);
      EXPECT_EQ(bottom, 240 + 205);
    } else {
      EXPECT_NEAR(cy - top, 164, 3);
      EXPECT_NEAR(bottom - cy, 164, 3);
    }
  }
}

// Solid arcs visit every point of the walk once: the closed circle has no gap and
// each pixel of it is lit.
TEST(DrawArc, SolidWalkLightsEveryWalkedPoint) {
  auto g = BlankDevice(Adapter::Vga);
  g->SetColor(15);
  g->SetLineStyle(G::kSolidLine, 0, G::kNormalWidth);
  zepin::DrawArc(*g, true, 320, 240, 50, 0, 359);
  const std::vector<Offset> walk = WalkArc(50, 0, 359);
  long long lit = 0;
  for (int y = 0; y <= g->GetMaxY(); ++y)
    for (int x = 0; x < 640; ++x) lit += g->GetPixel(x, y) != 0;
  for (const Offset& o : walk) EXPECT_EQ(g->GetPixel(static_cast<int>(320 + o.dx), static_cast<int>(240 + o.dy)), 15);
  EXPECT_EQ(lit, static_cast<long long>(walk.size()));
  // Neighbouring points of the walk touch (8-connected).
  for (std::size_t i = 1; i < walk.size(); ++i) {
    EXPECT_LE(std::abs(walk[i].dx - walk[i - 1].dx), 1);
    EXPECT_LE(std::abs(walk[i].dy - walk[i - 1].dy), 1);
  }
}

// The pattern's lowest bit decides each point and the pattern rotates left once
// per walked point, so the k-th point sees the bit that began at position -k mod 16:
// with 8888h (bits 3, 7, 11, 15) the points 1, 5, 9, ... are lit.
TEST(DrawArc, UserPatternLightsEveryFourthPoint) {
  auto g = BlankDevice(Adapter::Vga);
  g->SetColor(14);
  g->SetLineStyle(G::kUserLine, 0x8888, G::kNormalWidth);
  zepin::DrawArc(*g, true, 320, 240, 80, 10, 200);
  const std::vector<Offset> walk = WalkArc(80, 10, 200);
  ASSERT_GT(walk.size(), 100u);
  for (std::size_t i = 0; i < walk.size(); ++i) {
    const int pixel = g->GetPixel(static_cast<int>(320 + walk[i].dx), static_cast<int>(240 + walk[i].dy));
    EXPECT_EQ(pixel, i % 4 == 1 ? 14 : 0) << i;
  }
  // A predefined style takes its own arc pattern: dotted 3333h (bits 0, 1, 4, 5, ...)
  // lights the points 0, 3, 4, 7, 8, ...
  auto d = BlankDevice(Adapter::Vga);
  d->SetColor(14);
  d->SetLineStyle(G::kDottedLine, 0, G::kNormalWidth);
  zepin::DrawArc(*d, true, 320, 240, 80, 10, 200);
  for (std::size_t i = 0; i < walk.size(); ++i) {
    const int pixel = d->GetPixel(static_cast<int>(320 + walk[i].dx), static_cast<int>(240 + walk[i].dy));
    EXPECT_EQ(pixel, i % 4 == 0 || i % 4 == 3 ? 14 : 0) << i;
  }
}

// The walk begins and ends at the rounded polar points of its angles and runs
// through 360 = 0 when the start angle is the larger.
TEST(DrawArc, WalkRunsFromStartAngleToEndAngle) {
  struct Case {
    int r, a0, a1;
  } cases[] = {{105, 275, 40}, {205, 280, 359}, {420, 36, 78}, {102, 322, 90}, {30, 0, 80}, {60, 100, 170}};
  for (const Case& c : cases) {
    const std::vector<Offset> walk = WalkArc(c.r, c.a0, c.a1);
    const double a0 = c.a0 * M_PI / 180, a1 = c.a1 * M_PI / 180;
    EXPECT_EQ(walk.front().dx, std::lround(c.r * std::cos(a0)));
    EXPECT_EQ(walk.front().dy, std::lround(c.r * std::sin(a0)));
    EXPECT_LE(std::abs(walk.back().dx - std::lround(c.r * std::cos(a1))), 1) << c.a0 << "-" << c.a1;
    EXPECT_LE(std::abs(walk.back().dy - std::lround(c.r * std::sin(a1))), 1) << c.a0 << "-" << c.a1;
    // The arc's length in points is about r times its angle (the walk takes one
    // step per pixel along the faster coordinate: between r/sqrt(2) and r per radian).
    const double span = ((c.a1 - c.a0 + 360) % 360) * M_PI / 180;
    EXPECT_GE(static_cast<double>(walk.size()), c.r * span / std::sqrt(2.0) - 2);
    EXPECT_LE(static_cast<double>(walk.size()), c.r * span + 2);
    auto g = BlankDevice(Adapter::Vga);
    g->SetColor(15);
    g->SetLineStyle(G::kSolidLine, 0, G::kNormalWidth);
    zepin::DrawArc(*g, true, 320, 240, c.r, c.a0, c.a1);
    auto e = BlankDevice(Adapter::Vga);
    PlotArc(*e, true, 320, 240, c.r, c.a0, c.a1, 0xFFFF);
    EXPECT_EQ(FirstDifference(*g, *e), "") << c.r << " " << c.a0 << "-" << c.a1;
  }
}

}  // namespace
}  // namespace zepin_test
