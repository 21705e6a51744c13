// Text of the graphics device: placement by justification and the glyph tables.
#include <gtest/gtest.h>

#include <array>

#include "platform/machine/fonts/fonts.h"
#include "tests/platform/machine/graphics_device/graphics_test_support.h"

namespace {

using graphics_test::GraphicsDevice;
using graphics_test::LitPixels;
using graphics_test::MakeDevice;
using graphics_test::Point;

// The pixels a string must light with its first glyph's top-left corner at (x0, y0).
std::set<Point> Expected(const std::string& text, int x0, int y0, const std::uint8_t* upper) {
  std::set<Point> pixels;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The cast matters where char is signed: a code such as 0xC8 would otherwise be negative and
    // index before the font.
    const auto code = static_cast<std::uint8_t>(text[i]);
    // The upper table starts at code 128, so code 200 is found at byte 576. A null table is fine
    // as long as the text stays below 128.
    const std::uint8_t* glyph = code < 128 ? platform::fonts::kRom8x8 + code * 8 : upper + (code - 128) * 8;
    for (int row = 0; row < 8; ++row) {
      for (int col = 0; col < 8; ++col) {
        if ((glyph[row] >> (7 - col)) & 1) pixels.insert({x0 + static_cast<int>(i) * 8 + col, y0 + row});
      }
    }
  }
  return pixels;
}

// The offsets follow from a string of 32 by 8 pixels: centring moves it by -16 or -4, right or
// bottom alignment by -32 or -8.
struct JustifyCase {
  int horizontal, vertical;
  int dx, dy;  // the first glyph's corner relative to the reference point
};

TEST(GraphicsText, NineJustificationsPlaceTheStringAroundThePoint) {
  const std::string text = "H=q|";  // 32 x 8 pixels
  const JustifyCase cases[] = {
      {GraphicsDevice::kLeftText, GraphicsDevice::kTopText, 0, 0},
      {GraphicsDevice::kLeftText, GraphicsDevice::kCenterText, 0, -4},
      {GraphicsDevice::kLeftText, GraphicsDevice::kBottomText, 0, -8},
      {GraphicsDevice::kCenterText, GraphicsDevice::kTopText, -16, 0},
      {GraphicsDevice::kCenterText, GraphicsDevice::kCenterText, -16, -4},
      {GraphicsDevice::kCenterText, GraphicsDevice::kBottomText, -16, -8},
      {GraphicsDevice::kRightText, GraphicsDevice::kTopText, -32, 0},
      {GraphicsDevice::kRightText, GraphicsDevice::kCenterText, -32, -4},
      {GraphicsDevice::kRightText, GraphicsDevice::kBottomText, -32, -8},
  };
  const auto expectedAtOrigin = Expected(text, 0, 0, nullptr);
  // Guards against blank glyphs, which would let the comparisons pass on an empty screen and leave
  // begin() below without a pixel.
  ASSERT_FALSE(expectedAtOrigin.empty());
  for (const JustifyCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.horizontal << "/" << c.vertical);
    auto g = MakeDevice();
    g->SetColor(6);
    g->SetViewPort(100, 100, 500, 400, true);
    g->SetTextJustify(c.horizontal, c.vertical);
    g->OutTextXY(247, 242, text);
    // The viewport starts at (100, 100), so the reference point (247, 242) is (347, 342) on the
    // screen. GetPixel below uses the viewport's coordinates again.
    EXPECT_EQ(LitPixels(*g), Expected(text, 347 + c.dx, 342 + c.dy, nullptr));
    EXPECT_EQ(g->GetPixel(expectedAtOrigin.begin()->first + 247 + c.dx,
                          expectedAtOrigin.begin()->second + 242 + c.dy), 6);
  }
  auto g = MakeDevice();
  EXPECT_EQ(g->TextWidth(text), 32);
  EXPECT_EQ(g->TextHeight(text), 8);
}

TEST(GraphicsText, UpperCodesComeFromTheInstalledGlyphTable) {
  auto g = MakeDevice();
  EXPECT_EQ(g->UpperGlyphTable(), platform::fonts::kRom8x8 + 1024);
  std::array<std::uint8_t, 1024> table{};
  for (int code = 128; code < 256; ++code) {
    // The xor gives the codes different bytes in the same row, so a wrong table index changes the
    // picture. Code 200 has 200 ^ 37 = 237 in row 1.
    for (int row = 0; row < 8; ++row) table[(code - 128) * 8 + row] = static_cast<std::uint8_t>(code ^ (row * 37));
  }
  // The literals are split because a hex escape takes in every hex digit that follows, and A is
  // one.
  const std::string text = "\xC8" "A" "\xEA" "\x80";
  g->SetUpperGlyphTable(table.data());
  // The getter returns the caller's own address, not that of a copy.
  EXPECT_EQ(g->UpperGlyphTable(), table.data());
  g->OutTextXY(40, 30, text);
  EXPECT_EQ(LitPixels(*g), Expected(text, 40, 30, table.data()));

  // A null pointer brings back the built-in table, which begins after 128 glyphs of 8 bytes.
  g->SetUpperGlyphTable(nullptr);
  EXPECT_EQ(g->UpperGlyphTable(), platform::fonts::kRom8x8 + 1024);
  g->ClearDevice();
  g->OutTextXY(40, 30, text);
  EXPECT_EQ(LitPixels(*g), Expected(text, 40, 30, platform::fonts::kRom8x8 + 1024));
}

TEST(GraphicsText, OutTextAdvancesOnlyLeftJustifiedTextAndClipsAtTheViewport) {
  auto g = MakeDevice();
  g->MoveTo(10, 20);
  g->OutText("abc");
  // Three glyphs of 8 pixels move x from 10 to 34, and the "d" then joins on without a gap and
  // moves it to 42.
  EXPECT_EQ(g->GetX(), 34);
  g->OutText("d");
  EXPECT_EQ(LitPixels(*g), Expected("abcd", 10, 20, nullptr));
  g->SetTextJustify(GraphicsDevice::kCenterText, GraphicsDevice::kTopText);
  g->OutText("xyz");
  // Centred text leaves the position where it was.
  EXPECT_EQ(g->GetX(), 42);

  g->ClearDevice();
  g->SetTextJustify(GraphicsDevice::kLeftText, GraphicsDevice::kTopText);
  g->SetViewPort(0, 0, 11, 5, true);  // cuts "WW" after 12 columns and 6 rows
  g->OutTextXY(0, 0, "WW");
  std::set<Point> cut;
  for (const Point& p : Expected("WW", 0, 0, nullptr)) {
    if (p.first <= 11 && p.second <= 5) cut.insert(p);
  }
  // Glyphs are cut pixel by pixel: the second W keeps its first four columns instead of being
  // dropped whole.
  EXPECT_EQ(LitPixels(*g), cut);
}

}  // namespace
