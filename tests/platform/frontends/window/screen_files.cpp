/*
 * Turns the two kinds of picture file into the same 0xRRGGBB pixel form and works out where a
 * window shows a picture, so that a screen dump and a snapshot can be compared number for number.
 * Both readers report failure by returning false with a reason in why, and resize the output
 * picture only once the file has passed their checks. FitRect yields the rectangle that Place then
 * uses to map each picture pixel to a screen pixel.
 */
#include "tests/platform/frontends/window/screen_files.h"

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace window_test {

using platform::RgbImage;

namespace {

// XWD header fields are stored most significant byte first whatever the host. Widening each byte
// before its shift keeps a byte of 0x80 or more out of the sign bit of an int.
std::uint32_t Be32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Counts the zero bits below a colour mask: 0x00FF0000 gives 16. An empty mask gives 0; without
// that test the loop would not end.
int Shift(std::uint32_t mask) {
  int s = 0;
  while (mask != 0 && (mask & 1) == 0) {
    mask >>= 1;
    ++s;
  }
  return s;
}

}  // namespace

bool ReadXwd(const std::string& path, RgbImage& out, std::string& why) {
  std::ifstream f(path, std::ios::binary | std::ios::ate);
  // The file was opened at its end, so tellg is its size. A file that did not open gives an empty
  // buffer and is turned down by the check below.
  std::vector<unsigned char> data(f ? static_cast<std::size_t>(f.tellg()) : 0);
  f.seekg(0);
  f.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
  if (!f || data.size() < 100) {
    why = "no XWD header in " + path;
    return false;
  }
  const unsigned char* h = data.data();
  const std::uint32_t headerSize = Be32(h), width = Be32(h + 16), height = Be32(h + 20), byteOrder = Be32(h + 28),
                      bitsPerPixel = Be32(h + 44), bytesPerLine = Be32(h + 48), redMask = Be32(h + 56),
                      greenMask = Be32(h + 60), blueMask = Be32(h + 64), colours = Be32(h + 76);
  // The size limit also keeps pixel indexes within an int, as screen_compare computes them: 16384
  // * 16384 is 2^28.
  if (bitsPerPixel != 32 || width == 0 || height == 0 || width > 16384 || height > 16384) {
    why = "unsupported XWD layout (" + std::to_string(bitsPerPixel) + " bits per pixel)";
    return false;
  }
  // The pixels follow the header, whose size includes the window name, and the colour table of 12
  // bytes an entry. A header of 160 bytes with 256 colours puts them at 160 + 3072 = 3232.
  const std::size_t offset = std::size_t{headerSize} + std::size_t{colours} * 12;
  if (data.size() < offset + std::size_t{bytesPerLine} * height) {
    why = "XWD file shorter than its picture";
    return false;
  }
  out.Resize(static_cast<int>(width), static_cast<int>(height));
  const int redShift = Shift(redMask), greenShift = Shift(greenMask), blueShift = Shift(blueMask);
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      const unsigned char* p = h + offset + std::size_t{y} * bytesPerLine + std::size_t{x} * 4;
      // Byte order 0 means least significant byte first: bytes 33 22 11 00 in hex read as
      // 0x00112233.
      const std::uint32_t v = byteOrder == 0 ? (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) |
                                                   (std::uint32_t{p[1]} << 8) | p[0]
                                             : Be32(p);
      const std::uint32_t r = (v & redMask) >> redShift;
      const std::uint32_t g = (v & greenMask) >> greenShift;
      const std::uint32_t b = (v & blueMask) >> blueShift;
      out.pixels[std::size_t{y} * width + x] = (r << 16) | (g << 8) | b;
    }
  }
  return true;
}

bool ReadPng(const std::string& path, RgbImage& out, std::string& why) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
    why = "cannot read " + path;
    return false;
  }
  // The format must be set before PNG_IMAGE_SIZE, which depends on it; libpng then converts
  // whatever the file holds to three bytes a pixel. The row stride of 0 below means rows without
  // padding, which the i * 3 indexing relies on.
  image.format = PNG_FORMAT_RGB;
  std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) == 0) {
    why = "cannot decode " + path;
    png_image_free(&image);
    return false;
  }
  out.Resize(static_cast<int>(image.width), static_cast<int>(image.height));
  for (std::size_t i = 0; i < out.pixels.size(); ++i)
    out.pixels[i] = (std::uint32_t{rgb[i * 3]} << 16) | (std::uint32_t{rgb[i * 3 + 1]} << 8) | rgb[i * 3 + 2];
  return true;
}

// The screen pixel that shows picture pixel (px, py) when the picture fills r.
std::pair<int, int> Place(const Rect& r, const RgbImage& picture, int px, int py) {
  // The half aims at the pixel's centre. With 640 pixels across a width of 1024, pixel 1 lands at
  // 1.5 * 1.6 = 2.4, so column 2.
  const double x = r.x + (px + 0.5) * r.w / picture.width;
  const double y = r.y + (py + 0.5) * r.h / picture.height;
  return {static_cast<int>(x), static_cast<int>(y)};
}

Rect FitRect(const Rect& window, bool hintStrip) {
  Rect fit = window;
  if (hintStrip) {
    // Picture and strip together are 26/25 of the picture's height, so the picture gets at most
    // 25/26 of the window's. For 1000x600 that is min(750, 576) = 576, giving a width of 768, x =
    // 116 and a strip of 23.
    const long long height =
        std::min(static_cast<long long>(window.w) * 3 / 4, static_cast<long long>(window.h) * 25 / 26);
    fit.h = static_cast<int>(height);
    // Adding 1 rounds the third to the nearest pixel: a height of 578 gives 2313 / 3 = 771, where
    // plain division would give 770.
    fit.w = std::min(window.w, static_cast<int>((height * 4 + 1) / 3));
    fit.x = window.x + (window.w - fit.w) / 2;
    fit.y = window.y + (window.h - fit.h - fit.h / 25) / 2;
    return fit;
  }
  // Cross-multiplied to compare the shapes without fractions. 1000x600 is too wide (3000 > 2400)
  // and becomes 800x600 at x = 100; an exact 4:3 window takes the other branch and keeps its size.
  if (window.w * 3 > window.h * 4) {
    fit.w = window.h * 4 / 3;
    fit.x = window.x + (window.w - fit.w) / 2;
  } else {
    fit.h = window.w * 3 / 4;
    fit.y = window.y + (window.h - fit.h) / 2;
  }
  return fit;
}

}  // namespace window_test
