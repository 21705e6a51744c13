/*
 * Keeps the screen as one array of cells, row after row, and applies console output, line editing
 * and direct cell access to it. Strings go byte by byte through Write, which either captures the
 * byte or acts on the screen, calling LineFeed and, on the last row, ScrollUp. The cursor stays
 * within columns 1 to 80 and rows 1 to 25, and the index arithmetic relies on that. Rows freed by
 * scrolling or clearing take the current attribute.
 */
#include "platform/machine/text_screen.h"

#include <algorithm>
#include <cstring>

#include "platform/machine/fonts/fonts.h"

namespace platform {

TextScreen::TextScreen() { cells_.fill(Cell{' ', 0x07}); }

void TextScreen::Write(std::uint8_t ch) {
  // Tested before the control codes, so 7, 8, 10 and 13 are captured as bytes too, and neither
  // cursor nor generation moves.
  if (capturing_) {
    capture_.push_back(static_cast<char>(ch));
    return;
  }
  ++generation_;
  switch (ch) {
    case 7:
      if (bell_) bell_();
      return;
    case 8:
      // Moves the cursor only: the character stays, and column 1 does not lead back to the row
      // above.
      if (column_ > 1) --column_;
      return;
    case 10:
      LineFeed();
      return;
    case 13:
      column_ = 1;
      return;
    default:
      break;
  }
  cells_[static_cast<std::size_t>((row_ - 1) * kColumns + (column_ - 1))] = Cell{ch, attr_};
  // Wraps as soon as column 80 is filled, so a character written at column 80 of row 25 scrolls
  // the screen at once.
  if (++column_ > kColumns) {
    column_ = 1;
    LineFeed();
  }
}

void TextScreen::Write(std::string_view text) {
  for (char c : text) Write(static_cast<std::uint8_t>(c));
}

void TextScreen::WriteLine(std::string_view text) {
  Write(text);
  Write(13);
  Write(10);
}

void TextScreen::LineFeed() {
  if (row_ < kRows) {
    ++row_;
  } else {
    ScrollUp();
  }
}

void TextScreen::ScrollUp() {
  std::copy(cells_.begin() + kColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kColumns, cells_.end(), Blank());
  ++generation_;
}

void TextScreen::GotoXY(int column, int row) {
  if (column < 1 || column > kColumns || row < 1 || row > kRows) return;
  column_ = column;
  row_ = row;
  ++generation_;
}

void TextScreen::ClrScr() {
  cells_.fill(Blank());
  column_ = 1;
  row_ = 1;
  ++generation_;
}

void TextScreen::ClrEol() {
  const auto start = cells_.begin() + (row_ - 1) * kColumns;
  std::fill(start + (column_ - 1), start + kColumns, Blank());
  ++generation_;
}

void TextScreen::DelLine() {
  const auto start = cells_.begin() + (row_ - 1) * kColumns;
  // On row 25 the source range is empty, and the line is just blanked.
  std::copy(start + kColumns, cells_.end(), start);
  std::fill(cells_.end() - kColumns, cells_.end(), Blank());
  ++generation_;
}

void TextScreen::InsLine() {
  const auto start = cells_.begin() + (row_ - 1) * kColumns;
  // Copies from the end, because the target overlaps the source further down; a forward copy would
  // overwrite rows before they were read.
  std::copy_backward(start, cells_.end() - kColumns, cells_.end());
  std::fill(start, start + kColumns, Blank());
  ++generation_;
}

Cell TextScreen::At(int column, int row) const {
  if (column < 1 || column > kColumns || row < 1 || row > kRows) return Cell{' ', 0x07};
  return cells_[static_cast<std::size_t>((row - 1) * kColumns + (column - 1))];
}

void TextScreen::Put(int column, int row, Cell cell) {
  if (column < 1 || column > kColumns || row < 1 || row > kRows) return;
  cells_[static_cast<std::size_t>((row - 1) * kColumns + (column - 1))] = cell;
  ++generation_;
}

void TextScreen::SetCharHeight(int height) {
  charHeight_ = height == 14 ? 14 : 16;
  ++generation_;
}

void TextScreen::LoadUserFont(const std::uint8_t* glyphs, int height) {
  if (glyphs == nullptr || (height != 14 && height != 16)) return;
  // Glyphs are packed at `height` bytes each, while ShownGlyphs is read in steps of CharHeight(),
  // so the two must agree when the set is shown. Loading does not select it.
  std::memcpy(userFont_.data(), glyphs, static_cast<std::size_t>(256 * height));
  userFontLoaded_ = true;
  ++generation_;
}

const std::uint8_t* TextScreen::ShownGlyphs() const {
  if (userFontSelected_) return userFont_.data();
  return charHeight_ == 14 ? fonts::kRom8x14 : fonts::kRom8x16;
}

void TextScreen::ResetMode() {
  userFontLoaded_ = false;
  userFontSelected_ = false;
  ++generation_;
}

void TextScreen::BeginCapture() {
  capturing_ = true;
  capture_.clear();
}

std::string TextScreen::EndCapture() {
  capturing_ = false;
  std::string out;
  out.swap(capture_);
  return out;
}

void TextScreen::RestoreFrom(const TextScreen& copy) {
  // Saved first because the assignment overwrites it: at generation 50, restoring a copy from 20
  // gives 51, a number no front-end has seen yet.
  const std::uint64_t generation = generation_;
  *this = copy;
  generation_ = generation + 1;
}

}  // namespace platform
