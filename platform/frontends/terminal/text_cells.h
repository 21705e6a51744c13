// The machine's text screen as terminal cells: each code through the code page to
// Unicode, the attribute's low nibble as foreground and high nibble as background.
#pragma once

#include <vector>

#include "platform/frontends/terminal/cell_painter.h"
#include "platform/machine/text_screen.h"

namespace platform::terminal {

// Fills `out` with the 80 x 25 cells, row by row.
void TextCells(const TextScreen& text, std::vector<TermCell>& out);

// The console cursor as a 0-based cell of the text screen.
struct CursorCell {
  int column = 0;
  int row = 0;
};
CursorCell TextCursor(const TextScreen& text);

}  // namespace platform::terminal
