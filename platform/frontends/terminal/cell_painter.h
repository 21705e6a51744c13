// Bringing a block of character cells on the terminal up to date: it remembers what
// it last painted and writes only the cells that changed, each with its colours.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/frontends/terminal/terminal_colour.h"

namespace platform::terminal {

// One terminal cell: a Unicode character in PC colours.
struct TermCell {
  char32_t ch = U' ';
  std::uint8_t fg = 7;
  std::uint8_t bg = 0;
  friend bool operator==(const TermCell&, const TermCell&) = default;
};

// Appends the UTF-8 form of a character.
void AppendUtf8(std::string& out, char32_t ch);

class CellPainter {
 public:
  // The terminal's contents are no longer known (cleared, resized): paint all next time.
  void Forget() { shown_.clear(); }
  // Appends to `out` what makes the terminal show `cells` (width x height, row by
  // row) with its top-left corner at 0-based (left, top); returns whether anything
  // was written.
  bool Paint(std::span<const TermCell> cells, int width, int height, int left, int top, ColourMode mode,
             std::string& out);

 private:
  std::vector<TermCell> shown_;
  int width_ = 0;
  int height_ = 0;
  int left_ = 0;
  int top_ = 0;
  ColourMode mode_ = ColourMode::Ansi16;
};

// Appends the sequence that moves the cursor to 0-based (column, row).
void AppendCursorTo(std::string& out, int column, int row);

}  // namespace platform::terminal
