/*
 * Edits text straight on the graph's pixels, with no copy of the text. AnnotateGraph reads keys in
 * a loop: each handled key first replaces the cursor with a saved image, then moves x_ and y_, and
 * PlaceCursor wraps them, saves the new cell in under_ and draws the cursor. The old cell must be
 * put back before the position changes, as PutCell draws at the current one.
 */
#include "graphics/annotate.h"

#include <string>
#include <string_view>

namespace graphics {

using platform::GraphicsDevice;

GraphAnnotator::GraphAnnotator(Display& display) : display_(display) {}

int GraphAnnotator::Left() const { return display_.Console().Description().annotation.left; }

int GraphAnnotator::Bottom() const { return display_.Console().Description().annotation.bottom; }

void GraphAnnotator::ShowHelp() {
  GraphicsDevice& g = display_.Device();
  const std::string_view statusHelp = display_.Console().Description().annotation.statusHelp;
  // A program with a status help text shows just that; otherwise the list is drawn into the
  // picture, and AnnotateGraph has to clear it at the end.
  if (!statusHelp.empty()) {
    display_.ShowStatus(std::string(statusHelp));
    return;
  }
  g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), true);
  g.SetTextJustify(GraphicsDevice::kLeftText, GraphicsDevice::kTopText);
  g.OutTextXY(3, 270, "\xE6: <ALT-M>");
  g.OutTextXY(3, 285, "\xEA: <ALT-O>");
  g.OutTextXY(3, 300, "remove: <BS>");
  g.OutTextXY(3, 315, "end: <ESC>");
}

void GraphAnnotator::PutCell(const std::uint8_t* image) {
  display_.Device().PutImage(x_, y_, image, GraphicsDevice::kCopyPut);
}

void GraphAnnotator::PlaceCursor() {
  const int left = Left();
  const int right = Right();
  const int top = Top();
  const int bottom = Bottom();
  // Past the right edge the cursor goes to the start of the next row: a step from x_ 625 gives
  // 633, beyond 629. Past the left edge it goes to the end of the row above.
  if (x_ > right) {
    x_ = left;
    y_ += kCellHeight;
    if (y_ > bottom) y_ = top;
  }
  if (x_ < left) {
    x_ = right;
    y_ -= kCellHeight;
    if (y_ < top) y_ = bottom;
  }
  if (y_ < top) y_ = bottom;
  if (y_ > bottom) y_ = top;
  GraphicsDevice& g = display_.Device();
  // Must come before the cursor is drawn, or the cursor would be saved as part of the graph. Both
  // corners count, so the image is 9x11 and overlaps the next cell by one pixel.
  g.GetImage(x_, y_, x_ + kCellWidth, y_ + kCellHeight, under_.data());
  g.OutTextXY(x_, y_, std::string(1, static_cast<char>(kCursorChar)));
}

void GraphAnnotator::AnnotateGraph() {
  static_assert(sizeof(under_) == 94);
  GraphicsDevice& g = display_.Device();
  console::Console& con = display_.Console();
  ShowHelp();
  // Whatever stands at this fixed place is what Backspace later puts into a cell.
  g.GetImage(1, 100, 9, 110, blank_.data());
  g.SetTextJustify(GraphicsDevice::kLeftText, GraphicsDevice::kTopText);
  x_ = con.Description().annotation.startX;
  y_ = 153;
  PlaceCursor();
  con.ExpectKeys("AZ09 .-\x1b\x08", "\x48\x50\x4b\x4d\x32\x18");  // text, Esc, Bksp; arrows, Alt-M, Alt-O
  for (;;) {
    int key = con.ReadKeyCode();
    // Mapped before the branches below, so that both are written as text like other codes from 32
    // up.
    if (key == console::key::kAltO) key = 234;
    if (key == console::key::kAltM) key = 230;
    if (key == console::key::kEsc) break;
    if (key == console::key::kBackspace) {
      // Erases the cell at the cursor, then steps left; the character there is saved by
      // PlaceCursor and goes only with the next Backspace.
      PutCell(blank_.data());
      x_ -= kCellWidth;
    } else if (key >= 32) {
      PutCell(under_.data());
      g.OutTextXY(x_, y_, std::string(1, static_cast<char>(key)));
      x_ += kCellWidth;
    } else if (key < 0) {
      PutCell(under_.data());
      switch (key) {
        case console::key::kUp: y_ -= kCellHeight; break;
        case console::key::kDown: y_ += kCellHeight; break;
        case console::key::kLeft: x_ -= kCellWidth; break;
        // Any other extended key moves right, like the right arrow.
        default: x_ += kCellWidth; break;
      }
    } else {
      // Skips PlaceCursor, which would save the cursor still on the screen into under_.
      continue;  // Enter, Tab and the other control codes
    }
    PlaceCursor();
  }
  PutCell(under_.data());
  if (con.Description().annotation.statusHelp.empty()) {
    // The list of keys at the left side goes again.
    g.SetViewPort(1, 260, 150, 325, true);
    g.ClearViewPort();
    g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), false);
  }
}

}  // namespace graphics
