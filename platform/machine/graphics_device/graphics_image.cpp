// Screen-rectangle images of the graphics device, and the graphics controller's
// row read.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/machine/graphics_device/graphics_device.h"

namespace platform {

namespace {

// Eight pixels as one number, the first in the lowest byte.
std::uint64_t EightPixels(const std::uint8_t* p) {
  std::uint64_t v = 0;
  // On a little-endian machine a plain 8-byte load already puts p[0] in the lowest byte; memcpy
  // makes it valid at any address.
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&v, p, 8);
  } else {
    // Goes from p[7] down to p[0], so the first pixel is shifted in last and ends lowest.
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
  }
  return v;
}

constexpr std::size_t kHeaderSize = 4;
constexpr int kGlyphSide = 8;  // the 8x8 font the text layer's runs are written in
constexpr long long kMaxImageSide = 65536;  // the header holds side - 1 in 16 bits

// Puts corners given in either order into ascending order, so the widths and heights taken from
// them are at least 1.
void Normalise(long long& a, long long& b) {
  if (a > b) std::swap(a, b);
}

}  // namespace

// The corners are widened before subtracting, so even the extremes of int don't overflow. A 10 x 3
// rectangle needs 2 bytes per plane row: 6 + 2 * 4 * 3 = 30.
std::size_t GraphicsDevice::ImageSize(int left, int top, int right, int bottom) {
  const unsigned long long w = static_cast<unsigned long long>(std::llabs(static_cast<long long>(right) - left)) + 1;
  const unsigned long long h = static_cast<unsigned long long>(std::llabs(static_cast<long long>(bottom) - top)) + 1;
  return static_cast<std::size_t>(6 + (w + 7) / 8 * 4 * h);
}

void GraphicsDevice::GetImage(int left, int top, int right, int bottom, void* buffer) const {
  if (buffer == nullptr) return;
  long long x1 = static_cast<long long>(view_.left) + left, x2 = static_cast<long long>(view_.left) + right;
  long long y1 = static_cast<long long>(view_.top) + top, y2 = static_cast<long long>(view_.top) + bottom;
  Normalise(x1, x2);
  Normalise(y1, y2);
  const long long w = x2 - x1 + 1, h = y2 - y1 + 1;
  // Must come before the first write: a larger side minus 1 would not fit the header's two bytes.
  if (w > kMaxImageSide || h > kMaxImageSide) return;
  const std::size_t bytesPerPlane = static_cast<std::size_t>((w + 7) / 8);

  auto* out = static_cast<std::uint8_t*>(buffer);
  out[0] = static_cast<std::uint8_t>((w - 1) & 0xFF);
  out[1] = static_cast<std::uint8_t>((w - 1) >> 8);
  out[2] = static_cast<std::uint8_t>((h - 1) & 0xFF);
  out[3] = static_cast<std::uint8_t>((h - 1) >> 8);
  std::uint8_t* planes = out + kHeaderSize;
  // The loops below only set bits, so the planes have to start at zero; pixels off the screen keep
  // that zero.
  std::memset(planes, 0, bytesPerPlane * 4 * static_cast<std::size_t>(h));

  // Texts lie on the screen: the rectangle is taken no further than just beyond it.
  const auto near = [](long long v, long long last) { return static_cast<int>(std::clamp<long long>(v, -1, last + 1)); };
  // Called ahead of the early return, so the text layer is told of this buffer even when the
  // screen is blank.
  textLayer_.KeepForImage(buffer, near(x1, GetMaxX()), near(y1, GetMaxY()), near(x2, GetMaxX()), near(y2, GetMaxY()),
                          kGlyphSide);
  // A screen not drawn on since it was cleared gives planes of zeros, as set above.
  if (pixels_.AllZero()) return;
  // The part of the rectangle on the screen; with none, from exceeds to and the loops do nothing.
  const long long xFrom = std::max<long long>(x1, 0), xTo = std::min<long long>(x2, GetMaxX());
  const long long yFrom = std::max<long long>(y1, 0), yTo = std::min<long long>(y2, GetMaxY());
  for (long long y = yFrom; y <= yTo; ++y) {
    std::uint8_t* row = planes + static_cast<std::size_t>(y - y1) * 4 * bytesPerPlane;
    const std::uint8_t* source = pixels_.data() + y * kWidth;
    const auto one = [&](long long x) {
      const std::uint8_t value = source[x];
      const auto c = static_cast<std::size_t>(x - x1);
      const auto bit = static_cast<std::uint8_t>(0x80 >> (c % 8));
      for (std::size_t p = 0; p < 4; ++p) {
        if ((value >> p) & 1) row[p * bytesPerPlane + c / 8] |= bit;
      }
    };
    long long x = xFrom;
    // Bytes of a plane count from the image's left edge, not the screen's. With x1 = -3, screen
    // columns 0 to 4 are image columns 3 to 7 and go singly; column 5 starts a whole byte.
    for (; x <= xTo && (x - x1) % 8 != 0; ++x) one(x);
    // Whole bytes of the planes: eight pixels at a time, each plane's bit of every
    // pixel gathered into one byte, the leftmost pixel in the top bit.
    for (; x + 7 <= xTo; x += 8) {
      const std::uint64_t eight = EightPixels(source + x);
      const auto c = static_cast<std::size_t>(x - x1) / 8;
      for (std::size_t p = 0; p < 4; ++p) {
        const std::uint64_t bits = (eight >> p) & 0x0101010101010101ULL;
        // Pixel i sits at bit 8i, and the multiplier's bit 9(7 - i) moves it to bit 63 - i. No two
        // partial products share a bit, so nothing carries into the top byte. A lone first pixel
        // gives 80h, a lone eighth 01h.
        row[p * bytesPerPlane + c] = static_cast<std::uint8_t>((bits * 0x8040201008040201ULL) >> 56);
      }
    }
    for (; x <= xTo; ++x) one(x);
  }
}

// Size comes from the header alone, so the buffer must hold all the planes it announces. The
// viewport gives only the origin; its clip flag is not consulted.
void GraphicsDevice::PutImage(int x, int y, const void* buffer, int op) {
  if (buffer == nullptr || op < kCopyPut || op > kNotPut) return;
  const auto* in = static_cast<const std::uint8_t*>(buffer);
  const long long w = (in[0] | (in[1] << 8)) + 1;
  const long long h = (in[2] | (in[3] << 8)) + 1;
  const std::size_t bytesPerPlane = static_cast<std::size_t>((w + 7) / 8);
  const std::uint8_t* planes = in + kHeaderSize;

  const long long x1 = static_cast<long long>(view_.left) + x, y1 = static_cast<long long>(view_.top) + y;
  const long long xFrom = std::max<long long>(x1, 0), xTo = std::min<long long>(x1 + w - 1, GetMaxX());
  const long long yFrom = std::max<long long>(y1, 0), yTo = std::min<long long>(y1 + h - 1, GetMaxY());
  for (long long sy = yFrom; sy <= yTo; ++sy) {
    const std::uint8_t* row = planes + static_cast<std::size_t>(sy - y1) * 4 * bytesPerPlane;
    for (long long sx = xFrom; sx <= xTo; ++sx) {
      // Counted from the unclipped left edge, so an image partly off the left starts at the right
      // column.
      const auto c = static_cast<std::size_t>(sx - x1);
      int value = 0;
      for (std::size_t p = 0; p < 4; ++p) {
        if ((row[p * bytesPerPlane + c / 8] >> (7 - c % 8)) & 1) value |= 1 << p;
      }
      std::uint8_t& pixel = pixels_[static_cast<std::size_t>(sy * kWidth + sx)];
      switch (op) {
        case kCopyPut: pixel = static_cast<std::uint8_t>(value); break;
        case kXorPut: pixel = static_cast<std::uint8_t>(pixel ^ value); break;
        case kOrPut: pixel = static_cast<std::uint8_t>(pixel | value); break;
        case kAndPut: pixel = static_cast<std::uint8_t>(pixel & value); break;
        // Only kNotPut gets here, as op was checked above. The mask keeps the pixel within 0..15:
        // value 5 is stored as 10.
        default: pixel = static_cast<std::uint8_t>(~value & 0x0F); break;
      }
    }
  }
  // Its texts, where it had any: they show again wherever their glyphs show.
  if (std::llabs(x1) <= kMaxImageSide && std::llabs(y1) <= kMaxImageSide)
    textLayer_.BringBackForImage(buffer, static_cast<int>(x1), static_cast<int>(y1));
  ++generation_;
}

bool GraphicsDevice::ReadRowBackgroundMask(int row, std::uint8_t out[80]) const {
  if (out == nullptr) return false;
  // The limit is the current mode's height: in a 350-line mode row 400 is refused although the
  // framebuffer has room for it.
  if (row < 0 || row > GetMaxY()) {
    std::fill_n(out, 80, std::uint8_t{0xFF});
    return false;
  }
  const std::uint8_t* pixels = pixels_.data() + static_cast<std::size_t>(row) * kWidth;
  for (int byte = 0; byte < 80; ++byte) {
    std::uint8_t mask = 0;
    for (int bit = 0; bit < 8; ++bit) {
      // Pixels 0, 3, 0, 0, 0, 0, 0, 0 give BFh: only the second bit stays clear.
      if (pixels[byte * 8 + bit] == 0) mask = static_cast<std::uint8_t>(mask | (0x80 >> bit));
    }
    out[byte] = mask;
  }
  return true;
}

}  // namespace platform
