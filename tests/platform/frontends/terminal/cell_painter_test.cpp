/*
 * Checks a painter that remembers the grid it last wrote and appends only the escape sequences and
 * characters that changed cells need. The tests on painting first paint a grid to fill that
 * memory, then clear the output string and paint again to see what is added. Places are passed
 * counted from zero, while the cursor moves in the output count from one.
 */
#include "platform/frontends/terminal/cell_painter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::terminal {
namespace {

int Count(const std::string& s, const std::string& what) {
  int n = 0;
  for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
  return n;
}

std::vector<TermCell> Grid(int w, int h) { return std::vector<TermCell>(static_cast<std::size_t>(w * h), TermCell{U'.', 7, 0}); }

TEST(CellPainter, FirstPaintWritesEveryCellThenNothingUntilAChange) {
  CellPainter painter;
  std::vector<TermCell> cells = Grid(3, 2);
  std::string out;
  ASSERT_TRUE(painter.Paint(cells, 3, 2, 10, 4, ColourMode::Ansi16, out));
  EXPECT_EQ(Count(out, "."), 6);
  EXPECT_EQ(Count(out, "H"), 2);  // one cursor move per row
  EXPECT_EQ(Count(out, "m"), 1);  // one colour change for cells of one colour
  out.clear();
  EXPECT_FALSE(painter.Paint(cells, 3, 2, 10, 4, ColourMode::Ansi16, out));
  EXPECT_TRUE(out.empty());
}

TEST(CellPainter, OnlyTheChangedCellIsWrittenAtItsPlace) {
  CellPainter painter;
  std::vector<TermCell> cells = Grid(3, 2);
  std::string out;
  painter.Paint(cells, 3, 2, 10, 4, ColourMode::Ansi16, out);
  // Index 4 in a grid 3 wide is 1 * 3 + 1. With the grid at left 10 and top 4, the cursor move
  // names row 4 + 1 + 1 = 6 and column 10 + 1 + 1 = 12.
  cells[4] = TermCell{U'\u03A9', 14, 1};  // column 1, row 1 of the grid
  out.clear();
  ASSERT_TRUE(painter.Paint(cells, 3, 2, 10, 4, ColourMode::Ansi16, out));
  EXPECT_EQ(out, "\x1b[6;12H\x1b[0;93;44m\xce\xa9");
}

TEST(CellPainter, NeighbouringChangesShareOneCursorMove) {
  CellPainter painter;
  std::vector<TermCell> cells = Grid(4, 1);
  std::string out;
  painter.Paint(cells, 4, 1, 0, 0, ColourMode::Ansi16, out);
  cells[1].ch = U'a';
  cells[2].ch = U'b';
  out.clear();
  painter.Paint(cells, 4, 1, 0, 0, ColourMode::Ansi16, out);
  EXPECT_EQ(out, "\x1b[1;2H\x1b[0;37;40mab");
}

TEST(CellPainter, AnotherPlaceSizeOrModeOrForgettingPaintsAll) {
  CellPainter painter;
  const std::vector<TermCell> cells = Grid(2, 2);
  std::string out;
  painter.Paint(cells, 2, 2, 0, 0, ColourMode::Ansi16, out);
  // The calls depend on their order, as each is compared with the paint before it: 4 means all
  // cells were written again, 0 that nothing differed.
  auto all = [&](int left, ColourMode mode) {
    out.clear();
    painter.Paint(cells, 2, 2, left, 0, mode, out);
    return Count(out, ".");
  };
  EXPECT_EQ(all(1, ColourMode::Ansi16), 4);
  EXPECT_EQ(all(1, ColourMode::TrueColour), 4);
  EXPECT_EQ(all(1, ColourMode::TrueColour), 0);
  painter.Forget();
  EXPECT_EQ(all(1, ColourMode::TrueColour), 4);
}

TEST(CellPainter, Utf8OfEveryLength) {
  std::string out;
  AppendUtf8(out, U'A');
  AppendUtf8(out, U'\u00E9');
  AppendUtf8(out, U'\u2592');
  AppendUtf8(out, U'\U0001FB82');
  EXPECT_EQ(out, "A\xc3\xa9\xe2\x96\x92\xf0\x9f\xae\x82");
}

}  // namespace
}  // namespace platform::terminal
