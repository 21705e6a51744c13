/*
 * Computes where the text screen and the picture sit on a terminal, which text rows are visible,
 * and the wrapped message for a terminal that is too small. The functions keep no state, and sizes
 * and positions are in whole cells.
 */
#include "platform/frontends/terminal/screen_layout.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/machine/text_screen.h"

namespace platform::terminal {

std::optional<Area> TextArea(int columns, int rows) {
  constexpr int w = TextScreen::kColumns;
  if (columns < kMinTextColumns || rows < kMinTextRows) return std::nullopt;
  const int h = std::min(rows, TextScreen::kRows);
  // On 100 x 30 this gives left 10, top 2, 80 x 25; an odd remainder goes to the right or bottom.
  return Area{(columns - w) / 2, (rows - h) / 2, w, h};
}

int TextViewTop(int shownRows, int cursorRow, bool bottomRowBlank) {
  const int hidden = std::max(0, TextScreen::kRows - shownRows);
  if (hidden == 0) return 0;
  // With 24 rows shown, hidden is 1, so cursor row 0 forces the top view; a blank bottom row does
  // so only while the cursor is above row 24.
  if (cursorRow < hidden || (bottomRowBlank && cursorRow < shownRows)) return 0;
  return hidden;
}

Area PictureArea(int columns, int rows, double pictureAspect, double cellAspect) {
  if (columns <= 0 || rows <= 0) return Area{};
  // The picture's height in cells if it used every column.
  int width = columns;
  // For 80 x 25 cells, picture aspect 4/3 and cell aspect 0.5, this gives 30 rows; that is too
  // many, so height becomes 25 and width 67.
  int height = static_cast<int>(std::lround(columns * cellAspect / pictureAspect));
  if (height > rows) {
    height = rows;
    width = static_cast<int>(std::lround(rows * pictureAspect / cellAspect));
  }
  // Rounding can reach 0 for extreme shapes; the clamp keeps at least one cell.
  width = std::clamp(width, 1, columns);
  height = std::clamp(height, 1, rows);
  return Area{(columns - width) / 2, (rows - height) / 2, width, height};
}

std::vector<std::string> TooSmallMessage(const std::string& program, int columns, int rows) {
  std::ostringstream text;
  text << program << " needs a terminal of at least " << kMinTextColumns << " x " << kMinTextRows
       << " characters; this one is " << columns << " x " << rows << ". Please make it larger.";
  std::vector<std::string> lines;
  std::istringstream words(text.str());
  std::string word;
  std::string line;
  const std::size_t width = static_cast<std::size_t>(std::max(columns, 1));
  while (words >> word) {
    // Cutting here guarantees that any word fits on an empty line.
    if (word.size() > width) word.resize(width);
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace platform::terminal
