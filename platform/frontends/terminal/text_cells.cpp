/*
 * Converts the machine's text screen and cursor from 1-based positions to the 0-based cells that
 * the painter uses.
 */
#include "platform/frontends/terminal/text_cells.h"

#include <algorithm>

#include "base/codepage.h"

namespace platform::terminal {

void TextCells(const TextScreen& text, std::vector<TermCell>& out) {
  out.resize(static_cast<std::size_t>(TextScreen::kColumns * TextScreen::kRows));
  std::size_t i = 0;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      const Cell cell = text.At(column, row);
      // An attribute of 0x1E gives foreground 14 and background 1.
      out[i++] = TermCell{base::CodeToUnicode(cell.ch), static_cast<std::uint8_t>(cell.attr & 0x0F),
                          static_cast<std::uint8_t>(cell.attr >> 4)};
    }
  }
}

CursorCell TextCursor(const TextScreen& text) {
  // Clamped before the shift to 0-based, so column 81 becomes 79.
  return CursorCell{std::clamp(text.WhereX(), 1, TextScreen::kColumns) - 1,
                    std::clamp(text.WhereY(), 1, TextScreen::kRows) - 1};
}

}  // namespace platform::terminal
