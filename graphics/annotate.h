// The annotation editor: free text written into a finished graph, one 8x10-pixel
// cell at a time, with a block cursor that wraps around the graph area.  Alt-M
// writes µ and Alt-O writes Ω; Backspace erases a cell; Esc ends the editor.
#pragma once

#include <array>
#include <cstdint>

#include "graphics/display.h"

namespace graphics {

class GraphAnnotator {
 public:
  static constexpr int kCellWidth = 8;
  static constexpr int kCellHeight = 10;
  static constexpr std::uint8_t kCursorChar = 176;

  explicit GraphAnnotator(Display& display);

  // Runs the editor until Esc; the cursor starts at the program's start place.
  void AnnotateGraph();
  // Wraps the position into the allowed area, keeps the cell under it and draws the
  // cursor there.
  void PlaceCursor();

  int X() const { return x_; }
  int Y() const { return y_; }
  void SetPosition(int x, int y) {
    x_ = x;
    y_ = y;
  }
  int Left() const;
  int Right() const { return 629; }
  int Top() const { return 3; }
  int Bottom() const;

 private:
  void ShowHelp();
  void PutCell(const std::uint8_t* image);

  Display& display_;
  int x_ = 0;
  int y_ = 0;
  // Images of a 9x11 rectangle: 6 + 2 * 4 * 11 bytes.
  std::array<std::uint8_t, 94> under_{};
  std::array<std::uint8_t, 94> blank_{};
};

}  // namespace graphics
