#include "platform/frontends/terminal/symbol_art.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/frontends/terminal/pixel_picture.h"

namespace platform::terminal {
namespace {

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

// The characters of one row of art, blanks as blanks and braille as '#'.
std::string RowText(const std::vector<TermCell>& cells, int columns, int row) {
  std::string s;
  for (int x = 0; x < columns; ++x) {
    const char32_t ch = cells[static_cast<std::size_t>(row * columns + x)].ch;
    s += ch >= U'\u2800' && ch <= U'\u28FF' ? '#' : ch < 0x80 ? static_cast<char>(ch) : '?';
  }
  return s;
}

// Where curves cross the grid, every cell whose pixels show some paper keeps it as
// its background, with an ink as foreground and the inked dots as the pattern,
// also where every dot of the cell is inked.
TEST(SymbolArt, CellsWhereCurvesCrossTheGridKeepThePaper) {
  GraphicsDevice g = Screen350();
  g.SetBkColor(15);  // white paper
  g.SetLineStyle(GraphicsDevice::kSolidLine, 0, GraphicsDevice::kThickWidth);
  g.SetColor(1);  // the grid
  g.Line(100, 0, 100, 349);
  g.Line(0, 175, 639, 175);
  g.SetColor(2);  // two curves across it
  g.Line(80, 160, 120, 190);
  g.SetColor(3);
  g.Line(80, 190, 120, 160);
  constexpr int kColumns = 120, kRows = 45;
  SymbolArt art;
  std::vector<TermCell> cells;
  art.Render(g, kColumns, kRows, cells);
  std::vector<std::uint8_t> dots;
  ResamplePicture(g, kColumns * 2, kRows * 4, dots);
  int crossings = 0, fullyInked = 0;
  for (int y = 0; y < kRows; ++y) {
    for (int x = 0; x < kColumns; ++x) {
      int paper = 0, inks = 0;
      unsigned pattern = 0;
      for (int dy = 0; dy < 4; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          const std::uint8_t v = dots[static_cast<std::size_t>((y * 4 + dy) * kColumns * 2 + x * 2 + dx)];
          if (v == 15) {
            ++paper;
          } else {
            ++inks;
            static constexpr unsigned kBit[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
            pattern |= kBit[dy][dx];
          }
        }
      }
      if (inks == 0) continue;
      bool paperPixel = false;
      for (int py = y * 350 / kRows; py < (y + 1) * 350 / kRows; ++py)
        for (int px = x * 640 / kColumns; px < (x + 1) * 640 / kColumns; ++px)
          paperPixel = paperPixel || g.GetPixel(px, py) == 0;
      if (!paperPixel) continue;
      ++crossings;
      if (paper == 0) ++fullyInked;
      const TermCell& c = cells[static_cast<std::size_t>(y * kColumns + x)];
      EXPECT_EQ(c.bg, 15) << x << "," << y;
      EXPECT_TRUE(c.fg == 1 || c.fg == 2 || c.fg == 3) << x << "," << y << ": " << int{c.fg};
      EXPECT_EQ(c.ch, U'\u2800' + pattern) << x << "," << y;
    }
  }
  EXPECT_GT(crossings, 100);
  EXPECT_GT(fullyInked, 0);  // cells whose every dot is inked, yet with paper between
}

// Text of the graphics screen as the characters themselves, in their cells.
struct TextCase {
  const char* name;
  int barColour;  // -1: on the screen's background
  int erase;      // 0: kept; 1: its strip cleared; 2: written over in colour 0
};

class SymbolArtText : public ::testing::TestWithParam<TextCase> {};

TEST_P(SymbolArtText, TextShowsAsCharactersOnItsPaperUntilErased) {
  const TextCase& c = GetParam();
  GraphicsDevice g = Screen350();
  g.SetBkColor(15);
  if (c.barColour >= 0) {
    g.SetFillStyle(GraphicsDevice::kSolidFill, c.barColour);
    g.Bar(0, 330, 639, 349);
  }
  g.SetColor(8);
  g.SetLineStyle(GraphicsDevice::kSolidLine, 0, GraphicsDevice::kThickWidth);
  g.Line(0, 338, 639, 338);  // a line through the text
  g.SetColor(6);
  g.SetTextJustify(GraphicsDevice::kCenterText, GraphicsDevice::kCenterText);
  g.OutTextXY(347, 342, "Go on / Correct");
  if (c.erase == 1) {
    g.SetViewPort(0, 337, 639, 349, true);
    g.ClearViewPort();
    g.SetViewPort(0, 0, 639, 349, false);
  } else if (c.erase == 2) {
    g.SetColor(0);
    g.OutTextXY(347, 342, "Go on / Correct");
  }
  SymbolArt art;
  std::vector<TermCell> cells;
  art.Render(g, 120, 45, cells);
  const int row = 342 * 45 / 350;
  const int column = (347 - 60) * 120 / 640;
  const std::string text = RowText(cells, 120, row);
  if (c.erase != 0) {
    EXPECT_EQ(text.find("Go"), std::string::npos) << text;
    EXPECT_EQ(text.find("Correct"), std::string::npos) << text;
    return;
  }
  ASSERT_EQ(text.substr(static_cast<std::size_t>(column), 15), "Go on / Correct") << text;
  const int paper = c.barColour >= 0 ? c.barColour : 15;
  for (int i = 0; i < 15; ++i) {
    const TermCell& cell = cells[static_cast<std::size_t>(row * 120 + column + i)];
    EXPECT_EQ(cell.bg, paper) << i;
    if (cell.ch != U' ') {
      EXPECT_EQ(cell.fg, 6) << i;
    }
  }
  // The rest of the row, the text's own pixels included, shows only the line, as
  // far from the text.
  const TermCell far = cells[static_cast<std::size_t>(row * 120 + 5)];
  EXPECT_NE(far.ch, U' ');
  for (int x = 0; x < 120; ++x) {
    if (x >= column && x < column + 15) continue;
    EXPECT_EQ(cells[static_cast<std::size_t>(row * 120 + x)], far) << x << ": " << text;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SymbolArtText,
                         ::testing::Values(TextCase{"OnThePaper", -1, 0}, TextCase{"OnABar", 3, 0},
                                           TextCase{"StripCleared", -1, 1}, TextCase{"WrittenOverInTheBackground", -1, 2}),
                         [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST(PixelPicture, SixelAndKittyPicturesAreTheirProtocolsSequences) {
  GraphicsDevice g = Screen350();
  g.SetColor(15);
  g.Rectangle(10, 10, 600, 300);
  std::string sixel;
  PixelPicture(PixelProtocol::Sixel).Render(g, 40, 15, 10, 20, sixel);
  ASSERT_GT(sixel.size(), 20u);
  EXPECT_EQ(sixel.substr(0, 2), "\x1bP");
  EXPECT_NE(sixel.find('q'), std::string::npos);
  EXPECT_EQ(sixel.substr(sixel.size() - 2), "\x1b\\");

  std::string kitty;
  PixelPicture picture(PixelProtocol::Kitty);
  picture.Render(g, 40, 15, 0, 0, kitty);
  EXPECT_EQ(kitty.substr(0, 3), "\x1b_G");
  EXPECT_NE(kitty.find("c=40"), std::string::npos);
  EXPECT_NE(kitty.find("r=15"), std::string::npos);
  EXPECT_EQ(picture.ClearSequence(), "\x1b_Ga=d\x1b\\");
}

}  // namespace
}  // namespace platform::terminal
