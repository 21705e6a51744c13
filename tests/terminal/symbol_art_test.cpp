/*
 * Checks the ways a 640 x 350 graphics screen is turned into terminal output: resampled to another
 * pixel size, drawn with coloured symbols, or sent as a sixel or kitty picture. Each test draws on
 * a fresh device and then looks at the cells, colour numbers or bytes produced. The expected
 * positions follow from the ratio between the screen and the output size.
 */
#include "platform/terminal/symbol_art.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal/pixel_picture.h"

namespace platform::terminal {
namespace {

// Initialises with detection and then selects the mode explicitly, because the coordinates in the
// tests hold only for 640 x 350.
GraphicsDevice Screen350() {
  GraphicsDevice g;
  int driver = GraphicsDevice::kDetect;
  int mode = 0;
  g.InitGraph(driver, mode);
  g.SetGraphMode(GraphicsDevice::kModeVgaMedium);
  return g;
}

TEST(SymbolArt, ResamplingKeepsOnePixelLines) {
  GraphicsDevice g = Screen350();
  g.SetColor(14);
  g.Line(0, 105, 639, 105);  // one pixel high, in the tenth band of ten-row bands
  g.SetColor(2);
  g.Line(37, 0, 37, 349);  // one pixel wide, in column 3 of ten-column bands
  std::vector<std::uint8_t> out;
  // Each output pixel stands for a block of 10 x 10. The line at y 105 falls in output row 10 and
  // the one at x 37 in column 3, although each covers only a tenth of its blocks; taking a single
  // pixel from each block could miss them.
  ResamplePicture(g, 64, 35, out);
  for (int y = 0; y < 35; ++y) {
    for (int x = 0; x < 64; ++x) {
      const int v = out[static_cast<std::size_t>(y * 64 + x)];
      const int want = x == 3 ? 2 : y == 10 ? 14 : 0;  // the vertical line was drawn last
      ASSERT_EQ(v, want) << "at " << x << "," << y;
    }
  }
}

TEST(SymbolArt, EnlargingRepeatsPixelsAndEmptyShowsTheBackgroundColour) {
  GraphicsDevice g = Screen350();
  g.SetBkColor(1);
  g.PutPixel(10, 20, 12);
  std::vector<std::uint8_t> out;
  // Both directions double, so the pixel at 10,20 fills columns 20 and 21 of rows 40 and 41.
  // Column 22 and row 42 lie just outside and must show background 1.
  ResamplePicture(g, 1280, 700, out);
  EXPECT_EQ(out[static_cast<std::size_t>(40 * 1280 + 20)], 12);
  EXPECT_EQ(out[static_cast<std::size_t>(41 * 1280 + 21)], 12);
  EXPECT_EQ(out[static_cast<std::size_t>(42 * 1280 + 20)], 1);
  EXPECT_EQ(out[static_cast<std::size_t>(40 * 1280 + 22)], 1);
}

TEST(SymbolArt, ALineShowsInItsColourAndNothingElseIsDrawn) {
  GraphicsDevice g = Screen350();
  g.SetColor(14);
  g.Line(0, 175, 639, 175);
  g.Line(0, 176, 639, 176);
  SymbolArt art;
  std::vector<TermCell> cells;
  art.Render(g, 80, 30, cells);
  ASSERT_EQ(cells.size(), 80u * 30u);
  // This is row 15. A cell row is about 11.7 pixels high and row 15 begins at pixel 175, so both
  // lines fall into it and no other row may show anything.
  const int lineRow = 175 * 30 / 350;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 80; ++x) {
      const TermCell& c = cells[static_cast<std::size_t>(y * 80 + x)];
      if (y == lineRow) {
        // A symbol in the line's colour on black, or the inverse of one.
        const bool symbol = c.ch != U' ' && c.fg == 14 && c.bg == 0;
        const bool inverse = c.ch != U' ' && c.fg == 0 && c.bg == 14;
        EXPECT_TRUE(symbol || inverse) << x << ": " << static_cast<int>(c.ch) << " " << int{c.fg} << "/" << int{c.bg};
      } else {
        EXPECT_EQ(c.ch, U' ') << x << "," << y;
        EXPECT_EQ(c.bg, 0) << x << "," << y;
      }
    }
  }
}

TEST(PixelPicture, SixelAndKittyPicturesAreTheirProtocolsSequences) {
  GraphicsDevice g = Screen350();
  g.SetColor(15);
  g.Rectangle(10, 10, 600, 300);
  std::string sixel;
  PixelPicture(PixelProtocol::Sixel).Render(g, 40, 15, 10, 20, sixel);
  ASSERT_GT(sixel.size(), 20u);
  // ESC P opens a device control string and ESC backslash closes it; without the closing pair a
  // terminal would go on taking later text as picture data.
  EXPECT_EQ(sixel.substr(0, 2), "\x1bP");
  EXPECT_NE(sixel.find('q'), std::string::npos);
  EXPECT_EQ(sixel.substr(sixel.size() - 2), "\x1b\\");

  std::string kitty;
  PixelPicture picture(PixelProtocol::Kitty);
  picture.Render(g, 40, 15, 0, 0, kitty);
  EXPECT_EQ(kitty.substr(0, 3), "\x1b_G");
  // The kitty protocol takes the picture's size in columns and rows from c and r, so these must
  // repeat the cell size passed to Render.
  EXPECT_NE(kitty.find("c=40"), std::string::npos);
  EXPECT_NE(kitty.find("r=15"), std::string::npos);
  EXPECT_EQ(picture.ClearSequence(), "\x1b_Ga=d\x1b\\");
}

}  // namespace
}  // namespace platform::terminal
