// The 80x25 colour text screen: cells of character and attribute, the cursor, the
// text colours, and the character set the adapter shows.  Columns and rows count
// from 1.  Writing follows the console conventions: wrap past column 80, scroll past
// row 25, control codes 7 (bell), 8, 10 and 13.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

struct Cell {
  std::uint8_t ch;
  std::uint8_t attr;  // background colour in the high nibble, foreground in the low one
};

class TextScreen {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;

  TextScreen();

  // Writing at the cursor.
  void Write(std::uint8_t ch);
  void Write(std::string_view text);
  void WriteLine(std::string_view text = {});  // text, then 13 and 10

  void GotoXY(int column, int row);  // ignored outside the screen
  int WhereX() const { return column_; }
  int WhereY() const { return row_; }
  void ClrScr();
  void ClrEol();
  void DelLine();
  void InsLine();

  void TextColor(int colour) { attr_ = static_cast<std::uint8_t>((attr_ & 0xF0) | (colour & 0x0F)); }
  void TextBackground(int colour) { attr_ = static_cast<std::uint8_t>((attr_ & 0x0F) | ((colour & 0x0F) << 4)); }
  std::uint8_t TextAttr() const { return attr_; }
  void SetTextAttr(std::uint8_t attr) { attr_ = attr; }

  // Direct cell access, column and row from 1; out-of-range reads give a blank.
  Cell At(int column, int row) const;
  void Put(int column, int row, Cell cell);
  // The character and attribute under the cursor, and writing one there without
  // moving the cursor (the video service the file picker uses for its highlight).
  Cell ReadAtCursor() const { return At(column_, row_); }
  void WriteAtCursor(std::uint8_t ch, std::uint8_t attr) { Put(column_, row_, Cell{ch, attr}); }

  // The character set shown: the adapter's own after every mode set, or a set the
  // program loaded and selected.
  void SetCharHeight(int height);  // 16 on VGA, 14 on EGA
  int CharHeight() const { return charHeight_; }
  void LoadUserFont(const std::uint8_t* glyphs, int height);
  void SelectUserFont(bool user) { userFontSelected_ = user && userFontLoaded_; ++generation_; }
  bool UserFontShown() const { return userFontSelected_; }
  const std::uint8_t* ShownGlyphs() const;  // 256 glyphs of CharHeight() bytes
  void ResetMode();                         // a text mode set: adapter's font, screen kept

  // Output capture: while on, written characters go to the capture instead of the
  // screen (a listing sent to a file); cursor moves still act on the screen.
  void BeginCapture();
  std::string EndCapture();
  bool Capturing() const { return capturing_; }

  // Called for character 7.
  void SetBellHandler(std::function<void()> bell) { bell_ = std::move(bell); }

  // Bumped by every change, so that front-ends redraw only when needed.
  std::uint64_t Generation() const { return generation_; }

  // Everything as in `copy`, a copy of this screen taken earlier (a window was drawn
  // over the screen for a while): cells, cursor, colours and character set.  The
  // generation still moves on, so front-ends show the screen again.
  void RestoreFrom(const TextScreen& copy);

 private:
  void LineFeed();
  void ScrollUp();
  Cell Blank() const { return Cell{' ', attr_}; }

  std::array<Cell, kColumns * kRows> cells_;
  int column_ = 1;
  int row_ = 1;
  std::uint8_t attr_ = 0x07;
  int charHeight_ = 16;
  bool userFontLoaded_ = false;
  bool userFontSelected_ = false;
  std::array<std::uint8_t, 256 * 16> userFont_{};
  bool capturing_ = false;
  std::string capture_;
  std::function<void()> bell_;
  std::uint64_t generation_ = 0;
};

}  // namespace platform
