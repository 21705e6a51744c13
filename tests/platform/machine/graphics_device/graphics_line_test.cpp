// Lines, line styles and circles of the graphics device.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>

#include "tests/platform/machine/graphics_device/graphics_test_support.h"

namespace {

using graphics_test::GraphicsDevice;
using graphics_test::LitPixels;
using graphics_test::MakeDevice;
using graphics_test::Point;

// Checks the pixels that lines, line styles, rectangles and circles leave on the screen. The tests
// draw on a fresh device from MakeDevice, collect the non-zero pixels with LitPixels and compare
// them with geometry worked out independently: distance from the ideal line or curve, extreme
// coordinates, or a 16-bit pattern followed step by step. Line style, write mode and current
// position are state kept by the device, so calls that set them must come before the drawing they
// affect.
struct LineCase {
  int x1, y1, x2, y2;
};

TEST(GraphicsLine, LightsOnePixelPerStepClosestToTheIdealLine) {
  const LineCase cases[] = {
      {10, 10, 30, 17},   {30, 17, 10, 10},  {5, 100, 12, 160}, {200, 200, 180, 150},
      {50, 50, 50, 50},   {0, 300, 639, 300}, {7, 0, 7, 479},   {100, 100, 110, 105},
      {639, 0, 0, 479},   {20, 40, 60, 0},
  };
  for (const LineCase& c : cases) {
    auto g = MakeDevice();
    g->Line(c.x1, c.y1, c.x2, c.y2);
    const auto lit = LitPixels(*g);
    const int dx = c.x2 - c.x1, dy = c.y2 - c.y1;
    // The major axis is the one with the longer extent, where the line advances one pixel per
    // step; equal extents count as x-major.
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const int steps = std::max(std::abs(dx), std::abs(dy));
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2);
    // Together with the check of one pixel per major coordinate below, this count rules out both
    // gaps and doubled pixels.
    EXPECT_EQ(lit.size(), static_cast<std::size_t>(steps + 1));
    EXPECT_EQ(lit.count({c.x1, c.y1}), 1u);
    EXPECT_EQ(lit.count({c.x2, c.y2}), 1u);
    std::map<int, int> perMajor;
    for (const Point& p : lit) {
      const int major = xMajor ? p.first : p.second;
      const int minor = xMajor ? p.second : p.first;
      ++perMajor[major];
      // A single-point line has no extent to divide by, so t is fixed at 0 there.
      const double t = steps == 0 ? 0.0 : static_cast<double>(major - (xMajor ? c.x1 : c.y1)) / (xMajor ? dx : dy);
      const double ideal = (xMajor ? c.y1 : c.x1) + t * (xMajor ? dy : dx);
      // Exactly 0.5 is allowed because a tie may round either way: from (10, 10) to (30, 17) the
      // ideal y at x = 20 is 13.5, so 13 and 14 both pass.
      EXPECT_LE(std::abs(minor - ideal), 0.5) << p.first << "," << p.second;
    }
    for (const auto& [major, count] : perMajor) EXPECT_EQ(count, 1) << major;
  }
}

// Step 0 reads the top bit and the pattern repeats after 16 steps, so 0x8001 lights steps 0, 15,
// 16, 31 and 32. The step must not be negative.
bool PatternBit(std::uint16_t pattern, int step) { return (pattern >> (15 - step % 16)) & 1; }

// For the built-in styles the user pattern is passed as 0 and the expected pattern has to come
// from the style alone.
struct StyleCase {
  int style;
  std::uint16_t userPattern;
  std::uint16_t expected;  // the pattern the pixels must follow
};

TEST(GraphicsLineStyle, PixelsFollowThePatternFromTheFirstPoint) {
  const StyleCase cases[] = {
      {GraphicsDevice::kSolidLine, 0, 0xFFFF},
      {GraphicsDevice::kDottedLine, 0, 0xCCCC},
      {GraphicsDevice::kCenterLine, 0, 0xFC78},
      {GraphicsDevice::kDashedLine, 0, 0xF8F8},
      {GraphicsDevice::kUserLine, 0x8888, 0x8888},
      {GraphicsDevice::kUserLine, 0x8001, 0x8001},
  };
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(c.style);
    auto g = MakeDevice();
    g->SetLineStyle(c.style, c.userPattern, GraphicsDevice::kNormalWidth);
    EXPECT_EQ(g->ActiveLinePattern(), c.expected);
    g->Line(10, 5, 49, 5);    // left to right
    // Drawn from bottom to top, this line shows that the pattern starts at the first point given
    // and not at the smaller coordinate. Its 40 pixels cover two and a half periods.
    g->Line(60, 49, 60, 10);  // upwards
    for (int i = 0; i < 40; ++i) {
      EXPECT_EQ(g->GetPixel(10 + i, 5) != 0, PatternBit(c.expected, i)) << i;
      EXPECT_EQ(g->GetPixel(60, 49 - i) != 0, PatternBit(c.expected, i)) << i;
    }
  }
}

TEST(GraphicsLineStyle, UserPatternOneInFourKeepsItsPhaseWhenClippedAndRestartsPerLine) {
  auto g = MakeDevice();
  g->SetLineStyle(GraphicsDevice::kUserLine, 0x8888, GraphicsDevice::kNormalWidth);
  g->Line(-3, 0, 20, 0);  // steps 3, 7, 11, ... land on x = 0, 4, 8, ...
  // The clipped pixels still count as steps: x = -3 is step 0, so 0x8888 lights steps 4, 8 and 12
  // at x = 1, 5 and 9.
  for (int x = 0; x <= 20; ++x) EXPECT_EQ(g->GetPixel(x, 0) != 0, (x + 3) % 4 == 0) << x;

  // This pattern lights one step in 16, and the lines below are shorter than that, so each shows
  // just its starting pixel if the phase restarts.
  g->SetLineStyle(GraphicsDevice::kUserLine, 0x8000, GraphicsDevice::kNormalWidth);
  g->MoveTo(0, 20);
  g->LineTo(5, 20);
  g->LineTo(10, 20);
  g->LineRel(0, 7);
  std::set<Point> row;
  for (const Point& p : LitPixels(*g)) {
    // Leaves out the pixels of the first line, which are still on row 0.
    if (p.second >= 20) row.insert(p);
  }
  EXPECT_EQ(row, (std::set<Point>{{0, 20}, {5, 20}, {10, 20}}));
  EXPECT_EQ(g->GetX(), 10);
  EXPECT_EQ(g->GetY(), 27);
}

TEST(GraphicsLineStyle, ThickLinesAreThreePixelsAcrossTheirLongerAxis) {
  auto g = MakeDevice();
  g->SetLineStyle(GraphicsDevice::kSolidLine, 0, GraphicsDevice::kThickWidth);
  g->Line(10, 100, 20, 100);
  g->Line(300, 10, 302, 30);
  const auto lit = LitPixels(*g);
  // The flat line has 11 columns of 3 pixels and the steep one 21 rows of 3. Thickness is added in
  // y for the first and in x for the second.
  EXPECT_EQ(lit.size(), 33u + 63u);
  for (int x = 10; x <= 20; ++x) {
    for (int y = 99; y <= 101; ++y) EXPECT_EQ(lit.count({x, y}), 1u);
  }
  EXPECT_EQ(lit.count({299, 10}), 1u);
  EXPECT_EQ(lit.count({303, 30}), 1u);
  g->SetLineStyle(GraphicsDevice::kSolidLine, 0, 2);  // refused
  // A refused thickness leaves the earlier setting in force.
  EXPECT_EQ(g->GetLineSettings().thickness, GraphicsDevice::kThickWidth);
}

TEST(GraphicsLine, XorWriteModeTogglesAndRectangleDrawsTheOutline) {
  auto g = MakeDevice();
  g->PutPixel(5, 5, 3);
  g->SetColor(6);
  g->SetWriteMode(GraphicsDevice::kXorPut);
  g->Line(0, 5, 9, 5);
  // Where the line crosses the pixel of value 3 the result is 3 ^ 6 = 5; drawing the same line
  // again brings the 3 back.
  EXPECT_EQ(g->GetPixel(5, 5), 3 ^ 6);
  EXPECT_EQ(g->GetPixel(0, 5), 6);
  g->Line(0, 5, 9, 5);
  EXPECT_EQ(g->GetPixel(5, 5), 3);
  EXPECT_EQ(g->GetPixel(0, 5), 0);

  g->SetWriteMode(GraphicsDevice::kCopyPut);
  g->ClearDevice();
  g->Rectangle(100, 50, 103, 52);
  // Ten of the twelve pixels belong to the outline; (101, 51) and (102, 51) inside must stay dark.
  EXPECT_EQ(LitPixels(*g), (std::set<Point>{{100, 50}, {101, 50}, {102, 50}, {103, 50}, {103, 51},
                                            {103, 52}, {102, 52}, {101, 52}, {100, 52}, {100, 51}}));
}

TEST(GraphicsCircle, TrueCircleOnTheFourHundredEightyLineScreen) {
  for (int r : {1, 3, 50, 205}) {
    SCOPED_TRACE(r);
    auto g = MakeDevice(GraphicsDevice::kModeVgaHigh);
    g->Circle(320, 240, r);
    const auto lit = LitPixels(*g);
    int minX = 9999, maxX = -1, minY = 9999, maxY = -1;
    for (const Point& p : lit) {
      minX = std::min(minX, p.first);
      maxX = std::max(maxX, p.first);
      minY = std::min(minY, p.second);
      maxY = std::max(maxY, p.second);
      EXPECT_LE(std::abs(std::hypot(p.first - 320, p.second - 240) - r), 0.6) << p.first << "," << p.second;
      int neighbours = 0;
      for (int ny = -1; ny <= 1; ++ny) {
        // The pixel itself is skipped, and the && makes each neighbour count as 0 or 1.
        for (int nx = -1; nx <= 1; ++nx) neighbours += (nx || ny) && lit.count({p.first + nx, p.second + ny});
      }
      EXPECT_GE(neighbours, 2) << p.first << "," << p.second;  // a closed curve
    }
    // The extremes must be exact, although the distance check above lets a pixel lie up to 0.6
    // off. The largest circle spans rows 35 to 445 and so fits the screen.
    EXPECT_EQ(minX, 320 - r);
    EXPECT_EQ(maxX, 320 + r);
    EXPECT_EQ(minY, 240 - r);
    EXPECT_EQ(maxY, 240 + r);
  }
}

TEST(GraphicsCircle, FlattenedByTheAspectRatioOnTheThreeHundredFiftyLineScreen) {
  for (int r : {3, 100, 210}) {
    SCOPED_TRACE(r);
    auto g = MakeDevice(GraphicsDevice::kModeVgaMedium);
    g->SetViewPort(100, 0, 639, 349, true);
    g->Circle(323, 178, r);  // screen centre (423, 178)
    const auto lit = LitPixels(*g);
    // The vertical radius is rounded to whole pixels: 3 gives 2, 100 gives 78 and 210 gives 163.
    const long ry = std::lround(r * 0.775);
    int minX = 9999, maxX = -1, minY = 9999, maxY = -1;
    for (const Point& p : lit) {
      minX = std::min(minX, p.first);
      maxX = std::max(maxX, p.first);
      minY = std::min(minY, p.second);
      maxY = std::max(maxY, p.second);
      const double u = (p.first - 423.0) / r, v = (p.second - 178.0) / static_cast<double>(ry);
      // Dividing by each radius turns the ellipse into a unit circle, and 1 / ry is about one
      // pixel of vertical deviation. For r = 3 that allows 0.5.
      EXPECT_LE(std::abs(std::sqrt(u * u + v * v) - 1.0), 1.0 / static_cast<double>(ry));
    }
    EXPECT_EQ(minX, 423 - r);
    EXPECT_EQ(maxX, 423 + r);
    EXPECT_EQ(minY, 178 - ry);
    EXPECT_EQ(maxY, 178 + ry);
  }
}

}  // namespace
