// Fill styles and filled bars of the graphics device.  A pattern is 8 rows of 8
// pixels, the top bit the leftmost, laid on the screen from its top-left corner:
// screen pixel (x, y) takes bit x mod 8 of row y mod 8.
#include <algorithm>
#include <array>

#include "platform/machine/graphics_device/graphics_device.h"

namespace platform {

namespace {

using Pattern = std::array<std::uint8_t, 8>;

constexpr std::array<Pattern, 12> kFillPatterns = {{
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // empty: background only
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // solid
    {0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // horizontal lines
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // light slashes
    {0x07, 0x0E, 0x1C, 0x38, 0x70, 0xE0, 0xC1, 0x83},  // thick slashes
    {0xE0, 0x70, 0x38, 0x1C, 0x0E, 0x07, 0x83, 0xC1},  // thick back-slashes
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // light back-slashes
    {0xFF, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80},  // hatch
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // cross-hatch
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},  // interleaving
    {0x80, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00},  // wide dots
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // close dots
}};

}  // namespace

void GraphicsDevice::SetFillStyle(int pattern, int colour) {
  if (pattern < kEmptyFill || pattern > kCloseDotFill || colour < 0 || colour > kMaxColor) return;
  fillStyle_ = pattern;
  fillColour_ = colour;
}

void GraphicsDevice::SetFillPattern(const std::uint8_t pattern[8], int colour) {
  if (pattern == nullptr || colour < 0 || colour > kMaxColor) return;
  std::copy(pattern, pattern + 8, userFill_.begin());
  fillStyle_ = kUserFill;
  fillColour_ = colour;
}

void GraphicsDevice::FillRect(long long left, long long top, long long right, long long bottom, const Clip& clip) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  left = std::max<long long>(left, clip.left);
  right = std::min<long long>(right, clip.right);
  top = std::max<long long>(top, clip.top);
  bottom = std::min<long long>(bottom, clip.bottom);
  const Pattern& rows = fillStyle_ == kUserFill ? userFill_ : kFillPatterns[static_cast<std::size_t>(fillStyle_)];
  for (long long y = top; y <= bottom; ++y) {
    const std::uint8_t bits = rows[static_cast<std::size_t>(y % 8)];
    std::uint8_t* row = pixels_.data() + y * kWidth;
    for (long long x = left; x <= right; ++x) {
      row[x] = ((bits >> (7 - x % 8)) & 1) ? static_cast<std::uint8_t>(fillColour_) : std::uint8_t{0};
    }
  }
}

void GraphicsDevice::Bar(int left, int top, int right, int bottom) {
  const long long ox = view_.left, oy = view_.top;
  FillRect(ox + left, oy + top, ox + right, oy + bottom, DrawingClip());
  ++generation_;
}

}  // namespace platform
