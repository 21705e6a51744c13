#include "platform/frontends/terminal/text_placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/frontends/terminal/symbol_art.h"

namespace platform::terminal {
namespace {

// The screens the programs draw on: 640 x 350, or 640 x 480 (ZEPIN on VGA).
GraphicsDevice Screen(bool lines480) {
  GraphicsDevice g;
  int driver = GraphicsDevice::kDetect;
  int mode = 0;
  g.InitGraph(driver, mode);
  g.SetGraphMode(lines480 ? GraphicsDevice::kModeVgaHigh : GraphicsDevice::kModeVgaMedium);
  g.SetBkColor(7);
  return g;
}

// The art of an 80 x 25 terminal: 67 x 25 cells keep the 4:3 picture.
constexpr int kColumns = 67;
constexpr int kRows = 25;

// A row of cells as text: braille as '#', the code page's µ as 'u'.
std::string RowText(const std::vector<TermCell>& cells, int row) {
  std::string s;
  for (int x = 0; x < kColumns; ++x) {
    const char32_t ch = cells[static_cast<std::size_t>(row * kColumns + x)].ch;
    s += ch >= U'\u2800' && ch <= U'\u28FF' ? '#' : ch == U'\u00B5' || ch == U'\u03BC' ? 'u' : static_cast<char>(ch);
  }
  return s;
}

// The row that holds `text`, or -1.
int RowOf(const std::vector<TermCell>& cells, const std::string& text) {
  for (int row = 0; row < kRows; ++row)
    if (RowText(cells, row).find(text) != std::string::npos) return row;
  return -1;
}

std::string AllRows(const std::vector<TermCell>& cells) {
  std::string s;
  for (int row = 0; row < kRows; ++row) s += RowText(cells, row) + "\n";
  return s;
}

// ZEPIN's readout: four lines 10 pixels apart, each written as three strings that
// touch (the second begins on the first's last two glyphs), and the reference
// admittance 15 pixels below, beside the chart's "+2.0" label.  At 19 pixels a
// cell row they would share three rows; each reads whole on a row of its own, in
// their order, as the picture shows it.
TEST(TextPlacement, ReadoutLinesReadWholeOnRowsOfTheirOwn) {
  GraphicsDevice g = Screen(true);
  g.SetColor(2);
  g.SetTextJustify(GraphicsDevice::kLeftText, GraphicsDevice::kCenterText);
  const char* lines[4][3] = {{"  0.50 MHz: ", " 1.08E-01", "+j 3.11E-01"},
                             {"  1.00 MHz: ", " 5.19E-01", "+j 4.99E-01"},
                             {"  3.00 MHz: ", " 3.53E-01", "-j 4.77E-01"},
                             {"  5.00 MHz: ", " 1.12E-01", "-j 3.14E-01"}};
  for (int i = 0; i < 4; ++i) {
    g.OutTextXY(10, 10 + 10 * i, lines[i][0]);
    g.OutTextXY(90, 10 + 10 * i, lines[i][1]);
    g.OutTextXY(165, 10 + 10 * i, lines[i][2]);
  }
  g.OutTextXY(10, 55, "refer. admit.  10.000 mS.");
  g.SetColor(15);
  g.SetTextJustify(GraphicsDevice::kLeftText, GraphicsDevice::kTopText);
  g.OutTextXY(268, 45, "+2.0");
  SymbolArt art;
  std::vector<TermCell> cells;
  art.Render(g, kColumns, kRows, cells);
  const std::string read[4] = {"0.50 MHz:1.08E-01+j 3.11E-01", "1.00 MHz:5.19E-01+j 4.99E-01",
                               "3.00 MHz:3.53E-01-j 4.77E-01", "5.00 MHz:1.12E-01-j 3.14E-01"};
  int previous = -1;
  for (const std::string& line : read) {
    const int row = RowOf(cells, line);
    ASSERT_GT(row, previous) << line << "\n" << AllRows(cells);
    previous = row;
  }
  EXPECT_GT(RowOf(cells, "refer. admit.  10.000 mS."), previous) << AllRows(cells);
  EXPECT_GE(RowOf(cells, "+2.0"), 0) << AllRows(cells);
}

// KWEL's time axis: the start at the left, the step centred, the end label ending
// at the picture's right edge; all three read whole on their row, the end label
// ending in the last cell.
TEST(TextPlacement, TextsAtTheEdgesStayWhole) {
  GraphicsDevice g = Screen(false);
  g.SetColor(1);
  g.SetTextJustify(GraphicsDevice::kCenterText, GraphicsDevice::kTopText);
  g.OutTextXY(100, 320, "0.000 \xE6s");
  g.OutTextXY(347, 320, "(step 100.000 \xE6s)");
  g.SetTextJustify(GraphicsDevice::kRightText, GraphicsDevice::kTopText);
  g.OutTextXY(639, 320, "510.000 \xE6s");
  SymbolArt art;
  std::vector<TermCell> cells;
  art.Render(g, kColumns, kRows, cells);
  const int row = RowOf(cells, "510.000 us");
  ASSERT_GE(row, 0) << AllRows(cells);
  const std::string text = RowText(cells, row);
  EXPECT_EQ(text.rfind("510.000 us"), static_cast<std::size_t>(kColumns - 10)) << text;
  const std::size_t start = text.find("0.000 us");
  const std::size_t step = text.find("(step 100.000 us)");
  ASSERT_NE(start, std::string::npos) << text;
  ASSERT_NE(step, std::string::npos) << text;
  EXPECT_LT(start + 8, step) << text;
  EXPECT_LT(step + 17, static_cast<std::size_t>(kColumns - 10)) << text;
}

// Annotation text is written a character at a time over a dotted grid line; the
// typed blank between two words shows as a blank on the paper, with no grid dots,
// and blanks typed after the last word leave the grid as it is.
TEST(TextPlacement, TypedBlanksBetweenWordsShowNoGrid) {
  GraphicsDevice g = Screen(false);
  g.SetColor(15);
  g.SetLineStyle(GraphicsDevice::kDottedLine, 0, GraphicsDevice::kNormalWidth);
  for (int y = 150; y <= 165; ++y) g.Line(100, y, 630, y);  // grid dots all over the text
  g.SetColor(6);
  g.SetTextJustify(GraphicsDevice::kLeftText, GraphicsDevice::kTopText);
  const std::string typed = "AB  CD  ";
  for (std::size_t i = 0; i < typed.size(); ++i) g.OutTextXY(357 + 8 * static_cast<int>(i), 153, typed.substr(i, 1));
  SymbolArt art;
  std::vector<TermCell> cells;
  art.Render(g, kColumns, kRows, cells);
  const int row = RowOf(cells, "AB  CD");
  ASSERT_GE(row, 0) << AllRows(cells);
  const std::size_t at = RowText(cells, row).find("AB  CD");
  for (std::size_t i = 2; i < 4; ++i) {
    const TermCell& blank = cells[static_cast<std::size_t>(row * kColumns) + at + i];
    EXPECT_EQ(blank.ch, U' ') << i;
    EXPECT_EQ(blank.bg, 7) << i;
  }
  const TermCell& after = cells[static_cast<std::size_t>(row * kColumns) + at + 7];
  EXPECT_TRUE(after.ch >= U'\u2801' && after.ch <= U'\u28FF') << RowText(cells, row);
}

// A shorter message written over a longer one in the same colour covers it where it
// lies, as in the picture: the longer one's ends show beyond it, and its letters
// where the shorter one has blanks.
TEST(TextPlacement, AMessageWrittenOverAnotherCoversIt) {
  GraphicsDevice g = Screen(false);
  g.SetColor(6);
  g.SetTextJustify(GraphicsDevice::kCenterText, GraphicsDevice::kCenterText);
  g.OutTextXY(350, 346, "Text / Save to disk / Don't save");
  g.OutTextXY(350, 346, "< storing >");
  SymbolArt art;
  std::vector<TermCell> cells;
  art.Render(g, kColumns, kRows, cells);
  const std::string text = RowText(cells, kRows - 1);
  EXPECT_NE(text.find("Text / Save<tstoring/>Don't save"), std::string::npos) << text;
}

// Phrases on the same cell row that would touch: the later goes to the nearest row
// where it touches none, below first, then above.
TEST(TextPlacement, APhraseThatWouldTouchAnotherGoesToTheNearestFreeRow) {
  const auto letters = [](int n) { return std::vector<GlyphShows>(static_cast<std::size_t>(n), GlyphShows::kLetter); };
  // 100 pixels high on 10 rows: tops 40, 42 and 44 all fall on row 4 (middles 44-48).
  const std::vector<WrittenText> texts = {{0, 40, letters(5)}, {16, 42, letters(5)}, {32, 44, letters(5)},
                                          {300, 42, letters(3)}};
  TextPlacement placement;
  placement.Place(texts, 640, 100, 80, 10, 8);
  std::vector<int> rowOf(texts.size(), -1);
  for (const TextCell& c : placement.Cells()) rowOf[static_cast<std::size_t>(c.text)] = c.row;
  EXPECT_EQ(rowOf[0], 4);
  EXPECT_EQ(rowOf[1], 5);
  EXPECT_EQ(rowOf[2], 3);
  EXPECT_EQ(rowOf[3], 4);  // far enough to the right to share the row
}

}  // namespace
}  // namespace platform::terminal
