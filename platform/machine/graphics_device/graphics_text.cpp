// Text of the graphics device in the 8x8 font.
#include <algorithm>
#include <string_view>

#include "platform/machine/fonts/fonts.h"
#include "platform/machine/graphics_device/graphics_device.h"

namespace platform {

namespace {
// A glyph is eight rows of one byte each, so this is its width and height in pixels and also its
// length in bytes within a font table.
constexpr int kGlyphSize = 8;
}

// The table starts at the glyph for code 128, not code 0. Only the pointer is kept, so the table
// must stay alive while text is drawn or checked with it.
void GraphicsDevice::SetUpperGlyphTable(const std::uint8_t* table) {
  upperGlyphs_ = table != nullptr ? table : fonts::kRom8x8 + 128 * kGlyphSize;
}

int GraphicsDevice::TextWidth(const std::string& text) const {
  // Strings longer than the screen could ever show are counted up to a bound that
  // keeps the width an int.
  const std::size_t chars = std::min<std::size_t>(text.size(), 1u << 24);
  return static_cast<int>(chars) * kGlyphSize;
}

int GraphicsDevice::TextHeight(const std::string&) const { return kGlyphSize; }

// Bit 7 of a row byte is the leftmost pixel, and clear bits leave the screen as it was. The clip
// edges are inclusive, and coordinates are narrowed to int only after passing them.
void GraphicsDevice::DrawGlyph(long long sx, long long sy, const std::uint8_t* glyph, const Clip& clip) {
  for (int row = 0; row < kGlyphSize; ++row) {
    const long long y = sy + row;
    if (y < clip.top || y > clip.bottom) continue;
    for (int col = 0; col < kGlyphSize; ++col) {
      const long long x = sx + col;
      if (x < clip.left || x > clip.right || ((glyph[row] >> (7 - col)) & 1) == 0) continue;
      Plot(static_cast<int>(x), static_cast<int>(y), colour_, kCopyPut);
    }
  }
}

void GraphicsDevice::OutTextXY(int x, int y, const std::string& text) {
  const long long width = TextWidth(text);
  long long left = static_cast<long long>(view_.left) + x;
  long long top = static_cast<long long>(view_.top) + y;
  // Three characters are 24 pixels wide, so centring them on x = 100 of a view starting at 0 puts
  // the first glyph at 88.
  if (textH_ == kCenterText) left -= width / 2;
  if (textH_ == kRightText) left -= width;
  if (textV_ == kCenterText) top -= kGlyphSize / 2;
  if (textV_ == kBottomText) top -= kGlyphSize;
  const Clip clip = DrawingClip();
  ++generation_;
  if (top + kGlyphSize <= clip.top || top > clip.bottom) return;
  // The glyphs drawn whole are kept in the text layer, from the first to the last.
  std::size_t first = text.size();
  std::size_t end = 0;
  const bool wholeRows = top >= clip.top && top + kGlyphSize - 1 <= clip.bottom;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const long long cell = left + static_cast<long long>(i) * kGlyphSize;
    // Cells only move right, so no later glyph can be visible either.
    if (cell > clip.right) break;
    if (cell + kGlyphSize <= clip.left) continue;
    const auto code = static_cast<std::uint8_t>(text[i]);
    DrawGlyph(cell, top, Glyph(code), clip);
    // A glyph cut by the clip is still drawn but stays out of the run. With left = -4 and a clip
    // from 0 to 639, glyph 0 is cut, first becomes 1 and the run starts at pixel 4.
    if (wholeRows && cell >= clip.left && cell + kGlyphSize - 1 <= clip.right) {
      first = std::min(first, i);
      end = i + 1;
    }
  }
  if (first < end) {
    textLayer_.Add(static_cast<int>(left + static_cast<long long>(first) * kGlyphSize), static_cast<int>(top),
                   static_cast<std::uint8_t>(colour_), std::string_view(text).substr(first, end - first));
  }
}

const std::uint8_t* GraphicsDevice::Glyph(std::uint8_t code) const {
  // Code 130 lies 2 * 8 = 16 bytes into the upper table.
  return code < 128 ? fonts::kRom8x8 + code * kGlyphSize : upperGlyphs_ + (code - 128) * kGlyphSize;
}

bool GraphicsDevice::GlyphShown(const TextRun& run, std::size_t index) const {
  if (index >= run.codes.size()) return false;
  const long long left = run.left + static_cast<long long>(index) * kGlyphSize;
  // This check must come before the pixel reads below, which index the screen without any test of
  // their own.
  if (left < 0 || run.top < 0 || left + kGlyphSize > kWidth || run.top + kGlyphSize > height_) return false;
  const std::uint8_t* glyph = Glyph(static_cast<std::uint8_t>(run.codes[index]));
  for (int row = 0; row < kGlyphSize; ++row) {
    const std::uint8_t* pixel = &pixels_[static_cast<std::size_t>(run.top + row) * kWidth + static_cast<std::size_t>(left)];
    for (int col = 0; col < kGlyphSize; ++col) {
      // Only set bits are compared, so a glyph with none counts as shown anywhere on the screen.
      if (((glyph[row] >> (7 - col)) & 1) != 0 && pixel[col] != run.colour) return false;
    }
  }
  return true;
}

void GraphicsDevice::OutText(const std::string& text) {
  OutTextXY(cpX_, cpY_, text);
  // The position advances only for left-justified text, letting the next call continue the line.
  if (textH_ == kLeftText) MoveRel(TextWidth(text), 0);
}

}  // namespace platform
