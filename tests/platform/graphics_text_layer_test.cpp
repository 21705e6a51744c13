// The text layer the graphics device keeps beside its pixels: what was written
// where, and whether each glyph still shows.
#include <gtest/gtest.h>

#include <string>

#include "tests/platform/graphics_test_support.h"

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

}  // namespace
