/*
 * Turns a grid of character cells into the escape sequences and UTF-8 text that update the
 * terminal. Paint compares the cells with its record of the last painting and appends moves,
 * colours and characters to the caller's string. Nothing is sent from here, so the record matches
 * the screen only once the caller delivers that string.
 */
#include "platform/frontends/terminal/cell_painter.h"

namespace platform::terminal {

// The lead byte marks the length and later bytes carry six bits each: U+2500 becomes E2 94 80.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void AppendCursorTo(std::string& out, int column, int row) {
  // The terminal counts from 1, row first: column 4, row 2 gives ESC[3;5H.
  out += "\x1b[";
  out += std::to_string(row + 1);
  out += ';';
  out += std::to_string(column + 1);
  out += 'H';
}

bool CellPainter::Paint(std::span<const TermCell> cells, int width, int height, int left, int top,
                        ColourMode mode, std::string& out) {
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (cells.size() < count) return false;
  // Forget empties shown_, so the size differs and everything is repainted.
  const bool all = shown_.size() != count || width != width_ || height != height_ || left != left_ ||
                   top != top_ || mode != mode_;
  if (all) {
    shown_.assign(count, TermCell{});
    width_ = width;
    height_ = height;
    left_ = left;
    top_ = top;
    mode_ = mode;
  }
  bool wrote = false;
  int cursorColumn = -1;  // where the terminal's cursor is after the last cell written
  int cursorRow = -1;
  // No cell colour equals -1, so the first cell written always sets its colours.
  int fg = -1;
  int bg = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
      const TermCell& cell = cells[i];
      if (!all && cell == shown_[i]) continue;
      if (cursorRow != y || cursorColumn != x) AppendCursorTo(out, left + x, top + y);
      if (cell.fg != fg || cell.bg != bg) {
        AppendColours(out, mode, cell.fg, cell.bg);
        fg = cell.fg;
        bg = cell.bg;
      }
      // A control character would upset the tracked cursor position, so a space is written.
      AppendUtf8(out, cell.ch < 0x20 ? U' ' : cell.ch);
      shown_[i] = cell;
      cursorColumn = x + 1;
      cursorRow = y;
      wrote = true;
    }
  }
  return wrote;
}

}  // namespace platform::terminal
