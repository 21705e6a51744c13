// The text layer the graphics device keeps beside its pixels: what was written
// where, and whether each glyph still shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/platform/machine/graphics_device/graphics_test_support.h"

namespace {

using graphics_test::GraphicsDevice;
using graphics_test::MakeDevice;
using platform::TextRun;

// The glyphs of the device's runs that still show, as "text@x,y" per run.
std::string Shown(const GraphicsDevice& g) {
  std::string out;
  for (const TextRun& run : g.TextLayer().Runs()) {
    std::string codes;
    for (std::size_t i = 0; i < run.codes.size(); ++i) codes += g.GlyphShown(run, i) ? run.codes[i] : '_';
    out += codes + "@" + std::to_string(run.left) + "," + std::to_string(run.top) + " ";
  }
  return out;
}

TEST(GraphicsTextLayer, KeepsTheGlyphsDrawnWholeAtTheirJustifiedPlace) {
  const auto device = MakeDevice();
  GraphicsDevice& g = *device;
  g.SetColor(6);
  g.SetTextJustify(GraphicsDevice::kCenterText, GraphicsDevice::kCenterText);
  g.OutTextXY(347, 342, "Go on");  // 40 pixels wide: from 327, top 338
  g.SetTextJustify(GraphicsDevice::kLeftText, GraphicsDevice::kTopText);
  g.SetViewPort(100, 10, 119, 30, true);
  g.OutTextXY(-4, 0, "abcd");  // 'a' cut by the viewport, 'd' too: b and c whole
  EXPECT_EQ(Shown(g), "Go on@327,338 bc@104,10 ");
}

TEST(GraphicsTextLayer, AGlyphOverdrawnClearedOrRewrittenNoLongerShows) {
  const auto device = MakeDevice();
  GraphicsDevice& g = *device;
  g.SetColor(14);
  g.OutTextXY(0, 0, "AB");
  g.OutTextXY(100, 0, "CD");
  g.SetFillStyle(GraphicsDevice::kSolidFill, 3);
  g.Bar(8, 0, 15, 7);  // over B
  EXPECT_EQ(Shown(g), "A_@0,0 CD@100,0 ");
  g.SetColor(0);
  g.OutTextXY(100, 0, "CD");  // written over in the background colour: it replaces the run
  EXPECT_EQ(Shown(g), "A_@0,0 CD@100,0 ");
  EXPECT_EQ(g.TextLayer().Runs().back().colour, 0);
  g.SetViewPort(0, 0, 50, 20, true);
  g.ClearViewPort();
  g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), false);
  EXPECT_EQ(Shown(g), "CD@100,0 ");
  g.ClearDevice();
  EXPECT_EQ(Shown(g), "");
}

TEST(GraphicsTextLayer, HoldsABoundedNumberOfRunsTheNewestKept) {
  const auto device = MakeDevice();
  GraphicsDevice& g = *device;
  const std::size_t many = platform::GraphicsTextLayer::kMaxRuns + 10;
  for (std::size_t i = 0; i < many; ++i) g.OutTextXY(static_cast<int>(i % 80) * 8, static_cast<int>(i / 80) * 8, "x");
  const auto& runs = g.TextLayer().Runs();
  ASSERT_EQ(runs.size(), platform::GraphicsTextLayer::kMaxRuns);
  EXPECT_EQ(runs.back().left, static_cast<int>((many - 1) % 80) * 8);
  EXPECT_EQ(runs.front().left, 10 * 8);
}

// A graph saved as images, the screen left and entered again (which clears it), and
// the images put back: the texts in them come back with their pixels, where the
// images are put, the glyphs that lay wholly inside only; texts beyond the images
// stay gone.
TEST(GraphicsTextLayer, TextsOfAnImageComeBackWhereItIsPut) {
  const auto device = MakeDevice();
  GraphicsDevice& g = *device;
  g.SetColor(15);
  g.OutTextXY(200, 20, "+1.0");   // inside the first image
  g.OutTextXY(88, 60, "abcd");    // a and b left of the first image, c and d in it
  g.OutTextXY(300, 150, "2.0");   // inside the second image
  g.OutTextXY(10, 300, "outside");
  std::vector<std::uint8_t> first(GraphicsDevice::ImageSize(100, 10, 635, 150));
  std::vector<std::uint8_t> second(GraphicsDevice::ImageSize(100, 151, 635, 310));
  g.GetImage(100, 10, 635, 150, first.data());
  g.GetImage(100, 151, 635, 310, second.data());  // "2.0" lies across both: in neither
  g.SetColor(2);
  g.OutTextXY(400, 200, "new");
  g.GetImage(100, 151, 635, 310, second.data());  // taken again: the newest texts count
  g.SetGraphMode(GraphicsDevice::kModeVgaHigh);
  EXPECT_EQ(Shown(g), "");
  g.PutImage(100, 10, first.data(), GraphicsDevice::kOrPut);
  g.PutImage(100, 151, second.data(), GraphicsDevice::kOrPut);
  EXPECT_EQ(Shown(g), "+1.0@200,20 cd@104,60 new@400,200 ");
  // Put elsewhere, the texts go along; an image that held none brings none.
  g.ClearDevice();
  g.PutImage(0, 200, first.data(), GraphicsDevice::kCopyPut);
  std::vector<std::uint8_t> empty(GraphicsDevice::ImageSize(0, 0, 9, 9));
  g.GetImage(0, 0, 9, 9, empty.data());
  g.PutImage(600, 0, empty.data(), GraphicsDevice::kCopyPut);
  EXPECT_EQ(Shown(g), "+1.0@100,210 cd@4,250 ");
}

}  // namespace
