// Detection, mode switching, settings and viewports of the graphics device.
#include <gtest/gtest.h>

#include <climits>

#include "tests/platform/machine/graphics_device/graphics_test_support.h"

namespace {

using graphics_test::GraphicsDevice;
using graphics_test::LitPixels;
using graphics_test::MakeDevice;
using Adapter = GraphicsDevice::Adapter;

// Checks which adapters start in graphics, what a mode change resets, and how viewports, fills and
// extreme arguments behave. A device must pass InitGraph before SetGraphMode works; after that,
// colours, styles, viewport and position are state that later drawing calls depend on. Coordinates
// given to drawing calls count from the viewport's origin, while Pixels() and LitPixels show the
// whole screen, so the tests compare the two views. Refused calls are checked by reading the old
// settings back.
struct DetectCase {
  Adapter adapter;
  int driver, mode;
  int initResult;  // of InitGraph with detection
  int maxY;        // after a successful start
};

TEST(GraphicsDetect, ReportsDriverAndModeAndStartsOnlyTheEgaVgaScreens) {
  const DetectCase cases[] = {
      {Adapter::Vga, 9, 2, GraphicsDevice::kOk, 479},
      {Adapter::Ega, 3, 1, GraphicsDevice::kOk, 349},
      {Adapter::EgaMono, 5, 3, GraphicsDevice::kOk, 349},
      {Adapter::Hercules, 7, 0, GraphicsDevice::kInvalidDriver, 0},
      {Adapter::Cga, 1, 4, GraphicsDevice::kInvalidDriver, 0},
      {Adapter::None, -2, 0, GraphicsDevice::kNotDetected, 0},
  };
  for (const DetectCase& c : cases) {
    auto g = std::make_unique<GraphicsDevice>(c.adapter);
    // The odd starting values make sure that DetectGraph really writes both results.
    int driver = -99, mode = -99;
    g->DetectGraph(driver, mode);
    EXPECT_EQ(driver, c.driver);
    EXPECT_EQ(mode, c.mode);
    // InitGraph takes the driver by reference: kDetect asks it to choose, and on failure the error
    // code is written back into the same variable, as checked below.
    driver = GraphicsDevice::kDetect;
    EXPECT_EQ(g->InitGraph(driver, mode), c.initResult);
    EXPECT_EQ(g->InGraphicsMode(), c.initResult == GraphicsDevice::kOk);
    if (c.initResult == GraphicsDevice::kOk) {
      EXPECT_EQ(g->GetMaxY(), c.maxY);
      EXPECT_EQ(g->Height(), c.maxY + 1);
      EXPECT_EQ(g->GetMaxX(), 639);
      EXPECT_EQ(g->GetMaxColor(), 15);
    } else {
      EXPECT_EQ(driver, c.initResult);
    }
  }
}

TEST(GraphicsDetect, VgaRunsTheEgaDriverAndItsMediumModeAtThreeHundredFiftyLines) {
  GraphicsDevice g(Adapter::Vga);
  int driver = GraphicsDevice::kDriverEga, mode = GraphicsDevice::kModeEgaHigh;
  ASSERT_EQ(g.InitGraph(driver, mode), GraphicsDevice::kOk);
  EXPECT_EQ(g.GetMaxY(), 349);
  driver = GraphicsDevice::kDriverVga;
  mode = GraphicsDevice::kModeVgaHigh;
  // A second InitGraph on a running device is allowed and switches driver and screen height.
  ASSERT_EQ(g.InitGraph(driver, mode), GraphicsDevice::kOk);
  EXPECT_EQ(g.GetMaxY(), 479);
  EXPECT_EQ(g.SetGraphMode(GraphicsDevice::kModeVgaMedium), GraphicsDevice::kOk);
  EXPECT_EQ(g.GetMaxY(), 349);
  // A refused mode returns an error and leaves the running 350-line screen as it was.
  EXPECT_EQ(g.SetGraphMode(0), GraphicsDevice::kInvalidMode);
  EXPECT_EQ(g.GetMaxY(), 349);

  GraphicsDevice ega(Adapter::Ega);
  driver = GraphicsDevice::kDriverVga;
  mode = GraphicsDevice::kModeVgaHigh;
  EXPECT_EQ(ega.InitGraph(driver, mode), GraphicsDevice::kNotDetected);
  // The failed InitGraph does not count as a start, so even a mode this adapter can show is
  // refused.
  EXPECT_EQ(ega.SetGraphMode(GraphicsDevice::kModeEgaHigh), GraphicsDevice::kNoInitGraph);
  EXPECT_FALSE(ega.InGraphicsMode());
}

TEST(GraphicsMode, SetGraphModeBlanksAndResetsEverySetting) {
  auto g = MakeDevice();
  // Each setting is moved away from its default here, so a reset that forgets one shows up below.
  // The target mode equals the current one, which must not shorten the reset.
  g->SetColor(4);
  g->SetBkColor(7);
  g->SetLineStyle(GraphicsDevice::kUserLine, 0x8888, GraphicsDevice::kThickWidth);
  g->SetFillStyle(GraphicsDevice::kLightBackSlashFill, 14);
  g->SetWriteMode(GraphicsDevice::kXorPut);
  g->SetTextJustify(GraphicsDevice::kCenterText, GraphicsDevice::kBottomText);
  g->SetViewPort(10, 20, 300, 200, false);
  g->MoveTo(33, 44);
  g->Bar(0, 0, 50, 50);
  g->RestoreCrtMode();
  EXPECT_FALSE(g->InGraphicsMode());
  // Taken after RestoreCrtMode, so the increase checked below has to come from SetGraphMode.
  const auto before = g->Generation();

  ASSERT_EQ(g->SetGraphMode(GraphicsDevice::kModeVgaHigh), GraphicsDevice::kOk);
  EXPECT_TRUE(g->InGraphicsMode());
  EXPECT_GT(g->Generation(), before);
  EXPECT_TRUE(LitPixels(*g).empty());
  EXPECT_EQ(g->GetColor(), 15);
  EXPECT_EQ(g->GetBkColor(), 0);
  const auto line = g->GetLineSettings();
  EXPECT_EQ(line.style, GraphicsDevice::kSolidLine);
  EXPECT_EQ(line.thickness, GraphicsDevice::kNormalWidth);
  EXPECT_EQ(g->ActiveLinePattern(), 0xFFFF);
  EXPECT_EQ(g->GetFillSettings().pattern, GraphicsDevice::kSolidFill);
  EXPECT_EQ(g->GetFillSettings().colour, 15);
  EXPECT_EQ(g->GetTextSettings().horizontal, GraphicsDevice::kLeftText);
  EXPECT_EQ(g->GetTextSettings().vertical, GraphicsDevice::kTopText);
  const auto view = g->GetViewSettings();
  EXPECT_EQ(view.left, 0);
  EXPECT_EQ(view.top, 0);
  EXPECT_EQ(view.right, 639);
  EXPECT_EQ(view.bottom, 479);
  EXPECT_TRUE(view.clip);
  EXPECT_EQ(g->GetX(), 0);
  EXPECT_EQ(g->GetY(), 0);
  // Copy mode is back: a line drawn twice stays.
  g->Line(0, 0, 9, 0);
  g->Line(0, 0, 9, 0);
  EXPECT_EQ(g->GetPixel(5, 0), 15);
}

TEST(GraphicsMode, BackgroundColourIsWhatValueZeroShows) {
  auto g = MakeDevice();
  g->SetBkColor(7);
  EXPECT_EQ(g->ShownColour(0), 7);
  EXPECT_EQ(g->ShownColour(3), 3);
  // Drawn pixels of value 0 take their colour from the background setting, so the palette is
  // looked up with 7 here.
  EXPECT_EQ(GraphicsDevice::kPalette[g->ShownColour(0)], 0xAAAAAAu);
  // Valid colours are 0 to 15; one value above and one below that range must leave the earlier
  // settings alone.
  g->SetBkColor(16);  // refused
  g->SetColor(-1);    // refused
  EXPECT_EQ(g->GetBkColor(), 7);
  EXPECT_EQ(g->GetColor(), 15);
  EXPECT_EQ(g->GetPixel(0, 0), 0);  // the framebuffer keeps values, not colours
}

TEST(GraphicsViewPort, DrawsRelativeToOriginAndClipsWhenAsked) {
  auto g = MakeDevice();
  g->SetViewPort(100, 50, 199, 149, true);
  g->PutPixel(0, 0, 4);
  // GetPixel counts from the viewport's origin like PutPixel; the same pixel is (100, 50) in
  // LitPixels.
  EXPECT_EQ(g->GetPixel(0, 0), 4);
  g->Line(-50, 10, 300, 10);
  auto lit = LitPixels(*g);
  // The line runs from screen x = 50 to 400, and clipping keeps 100 to 199, which is 100 pixels
  // beside the single one drawn before.
  EXPECT_EQ(lit.size(), 1u + 100u);
  EXPECT_EQ(lit.count({100, 50}), 1u);
  for (int x = 100; x <= 199; ++x) EXPECT_EQ(lit.count({x, 60}), 1u) << x;

  g->ClearDevice();
  g->SetViewPort(100, 50, 199, 149, false);
  g->Line(-50, 10, 300, 10);
  lit = LitPixels(*g);
  EXPECT_EQ(lit.size(), 351u);
  // Points sort by x first, so the two ends of the set are the leftmost and rightmost pixels.
  EXPECT_EQ(lit.begin()->first, 50);
  EXPECT_EQ(lit.rbegin()->first, 400);

  // An impossible viewport is refused; a valid one moves the position to its origin.
  g->MoveTo(5, 5);
  // The right edge 700 lies beyond 639, so neither the viewport nor the position may change.
  g->SetViewPort(10, 10, 700, 20, true);
  EXPECT_EQ(g->GetViewSettings().left, 100);
  EXPECT_EQ(g->GetX(), 5);
  g->SetViewPort(0, 0, 639, 479, true);
  EXPECT_EQ(g->GetX(), 0);
  EXPECT_EQ(g->GetY(), 0);
}

TEST(GraphicsViewPort, ClearViewPortBlanksOnlyTheViewportAndHomesThePosition) {
  auto g = MakeDevice(GraphicsDevice::kModeVgaMedium);
  g->SetFillStyle(GraphicsDevice::kSolidFill, 9);
  g->Bar(0, 0, 639, 349);
  // Clipping is off, yet ClearViewPort must still stay inside these bounds. The bar before it was
  // drawn with the full-screen viewport and left 9 everywhere.
  g->SetViewPort(20, 337, 369, 349, false);
  g->MoveTo(40, 4);
  g->ClearViewPort();
  EXPECT_EQ(g->GetX(), 0);
  EXPECT_EQ(g->GetY(), 0);
  for (int y = 0; y < 350; ++y) {
    for (int x = 0; x < 640; ++x) {
      const bool inside = x >= 20 && x <= 369 && y >= 337;
      ASSERT_EQ(g->Pixels()[y * 640 + x], inside ? 0 : 9) << x << "," << y;
    }
  }
}

TEST(GraphicsFill, BarUsesThePatternAlignedToTheScreen) {
  auto g = MakeDevice();
  g->SetFillStyle(GraphicsDevice::kSolidFill, 3);
  g->Bar(0, 0, 639, 479);
  g->SetFillStyle(GraphicsDevice::kEmptyFill, 3);
  g->Bar(10, 10, 12, 12);
  EXPECT_EQ(g->GetPixel(11, 11), 0);
  EXPECT_EQ(g->GetPixel(13, 11), 3);
  const std::uint8_t stripes[8] = {0xF0, 0, 0xF0, 0, 0xF0, 0, 0xF0, 0};
  g->SetFillPattern(stripes, 5);
  g->Bar(35, 21, 16, 19);  // corners in either order
  for (int y = 19; y <= 21; ++y) {
    for (int x = 16; x <= 35; ++x) {
      // The pattern row is picked by screen y and not by the bar's top: the bar starts at the odd
      // row 19, which stays blank, and only row 20 gets its stripes, at x = 16 to 19, 24 to 27 and
      // 32 to 35. Blank pattern bits write 0 over the old 3.
      const bool on = y % 2 == 0 && x % 8 < 4;
      EXPECT_EQ(g->GetPixel(x, y), on ? 5 : 0) << x << "," << y;
    }
  }
  EXPECT_EQ(g->GetPixel(15, 20), 3);
  EXPECT_EQ(g->GetPixel(36, 20), 3);
}

TEST(GraphicsRobustness, OutOfRangeCallsStayOnTheScreen) {
  auto g = MakeDevice(GraphicsDevice::kModeVgaMedium);
  g->SetFillStyle(GraphicsDevice::kSolidFill, 2);
  // Width and height of this bar do not fit an int, so the corners must be clipped before any size
  // is computed from them.
  g->Bar(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  EXPECT_EQ(LitPixels(*g).size(), 640u * 350u);
  g->ClearDevice();
  g->PutPixel(INT_MAX, INT_MIN, 3);
  g->Line(INT_MIN, INT_MIN, INT_MIN, INT_MAX);
  g->Line(INT_MAX, INT_MIN, INT_MIN, INT_MIN);
  g->Circle(INT_MAX, INT_MAX, INT_MAX);
  g->Circle(300, 100, -5);
  // The centre is on the screen, but the curve passes far outside it, so nothing may light. The
  // negative radius before it must draw nothing either.
  g->Circle(300, 100, 40000);
  g->Circle(INT_MIN, 100, 32767);
  g->OutTextXY(INT_MIN, INT_MAX, "far away");
  g->OutTextXY(INT_MAX, 10, "far away");
  g->PutImage(0, 0, nullptr, GraphicsDevice::kCopyPut);
  g->GetImage(0, 0, 10, 10, nullptr);
  EXPECT_EQ(g->GetPixel(INT_MIN, INT_MAX), 0);
  EXPECT_EQ(g->GetPixel(700, 10), 0);
  // Covers the calls since ClearDevice: far coordinates, bad radii and null image pointers alike
  // must leave the screen blank.
  EXPECT_TRUE(LitPixels(*g).empty());
  g->MoveTo(INT_MAX, INT_MAX);
  g->LineRel(INT_MAX, INT_MAX);  // the position wraps; whatever shows lies on the screen
  // The preceding line may light pixels, so the screen is blanked before the exact check.
  g->ClearDevice();
  // A line from far outside through the screen shows exactly its on-screen part.
  g->Line(-1000000000, -1000000000, 1000000000, 1000000000);
  const auto lit = LitPixels(*g);
  // The line follows x = y through the origin, and the 350 rows limit what shows to (0, 0) up to
  // (349, 349).
  EXPECT_EQ(lit.size(), 350u);
  for (int i = 0; i < 350; ++i) EXPECT_EQ(lit.count({i, i}), 1u) << i;
}

}  // namespace
