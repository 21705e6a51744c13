// Compares what a window shows on the X server's screen with a snapshot picture of
// the same machine screen.  The X server keeps its screen in an XWD file (Xvfb
// -fbdir); the window's area is given in screen coordinates.  The picture must fill
// the largest 4:3 rectangle centred in the window (give or take a pixel of
// rounding), each of its pixels shown at the centre of its scaled place, and the
// bars beside it must be black.  With --cursor, one text cell may differ (the
// blinking cursor).  --crop writes the window's area as a PNG.
//
//   screen_compare SCREEN.xwd EXPECTED.png X Y W H [--cursor] [--crop OUT.png]
// Exit status: 0 same, 1 different, 2 unreadable input.
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/screen_image.h"

namespace {

using platform::RgbImage;

std::uint32_t Be32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

int Shift(std::uint32_t mask) {
  int s = 0;
  while (mask != 0 && (mask & 1) == 0) {
    mask >>= 1;
    ++s;
  }
  return s;
}

// Reads a 24/32-bit true-colour XWD screen dump.
bool ReadXwd(const std::string& path, RgbImage& out, std::string& why) {
  std::ifstream f(path, std::ios::binary | std::ios::ate);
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
  if (bitsPerPixel != 32 || width == 0 || height == 0 || width > 16384 || height > 16384) {
    why = "unsupported XWD layout (" + std::to_string(bitsPerPixel) + " bits per pixel)";
    return false;
  }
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

struct Rect {
  int x, y, w, h;
};

// The screen pixel that shows picture pixel (px, py) when the picture fills r.
std::pair<int, int> Place(const Rect& r, const RgbImage& picture, int px, int py) {
  const double x = r.x + (px + 0.5) * r.w / picture.width;
  const double y = r.y + (py + 0.5) * r.h / picture.height;
  return {static_cast<int>(x), static_cast<int>(y)};
}

struct Verdict {
  long mismatches = 0;
  std::vector<bool> cellHit = std::vector<bool>(80 * 60, false);
  std::vector<std::pair<int, int>> cells;  // text cells (column, row from 1) that differ
  int firstX = -1, firstY = -1;
  std::uint32_t shown = 0, wanted = 0;
};

// Gives up once more than `enough` pixels differ.
Verdict Judge(const RgbImage& screen, const RgbImage& picture, const Rect& r, long enough) {
  Verdict v;
  const int cellHeight = picture.height / 25;
  for (int py = 0; py < picture.height; ++py) {
    for (int px = 0; px < picture.width; ++px) {
      const auto [sx, sy] = Place(r, picture, px, py);
      const std::uint32_t wanted = picture.pixels[static_cast<std::size_t>(py * picture.width + px)];
      const std::uint32_t shown = (sx >= 0 && sy >= 0 && sx < screen.width && sy < screen.height)
                                      ? screen.pixels[static_cast<std::size_t>(sy * screen.width + sx)]
                                      : 0xFF000000u;
      if (shown == wanted) continue;
      if (v.mismatches++ == 0) {
        v.firstX = px;
        v.firstY = py;
        v.shown = shown;
        v.wanted = wanted;
      }
      const int column = px / 8 + 1, row = cellHeight > 0 ? py / cellHeight + 1 : 1;
      const std::size_t cell = static_cast<std::size_t>((row - 1) * 80 + column - 1);
      if (cell < v.cellHit.size() && !v.cellHit[cell]) {
        v.cellHit[cell] = true;
        v.cells.push_back({column, row});
      }
      if (v.mismatches > enough) return v;
    }
  }
  return v;
}

// The bars beside the picture, a pixel away from its edge, must be black.
long BarPixels(const RgbImage& screen, const Rect& window, const Rect& r) {
  long lit = 0;
  for (int y = window.y; y < window.y + window.h; ++y) {
    for (int x = window.x; x < window.x + window.w; ++x) {
      const bool inside = x >= r.x - 1 && x <= r.x + r.w && y >= r.y - 1 && y <= r.y + r.h;
      if (inside || x < 0 || y < 0 || x >= screen.width || y >= screen.height) continue;
      if (screen.pixels[static_cast<std::size_t>(y * screen.width + x)] != 0) ++lit;
    }
  }
  return lit;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 7) {
    std::fprintf(stderr, "usage: %s SCREEN.xwd EXPECTED.png X Y W H [--cursor] [--crop OUT.png]\n", argv[0]);
    return 2;
  }
  const Rect window{std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6])};
  bool cursor = false;
  std::string crop;
  for (int i = 7; i < argc; ++i) {
    if (std::strcmp(argv[i], "--cursor") == 0) cursor = true;
    else if (std::strcmp(argv[i], "--crop") == 0 && i + 1 < argc) crop = argv[++i];
  }
  RgbImage screen, picture;
  std::string why;
  if (!ReadXwd(argv[1], screen, why) || !ReadPng(argv[2], picture, why)) {
    std::fprintf(stderr, "screen_compare: %s\n", why.c_str());
    return 2;
  }
  if (window.w <= 0 || window.h <= 0 || window.x < 0 || window.y < 0 || window.x + window.w > screen.width ||
      window.y + window.h > screen.height) {
    std::fprintf(stderr, "screen_compare: window %dx%d+%d+%d is not on the %dx%d screen\n", window.w, window.h,
                 window.x, window.y, screen.width, screen.height);
    return 2;
  }
  if (!crop.empty()) {
    RgbImage part;
    part.Resize(window.w, window.h);
    for (int y = 0; y < window.h; ++y)
      for (int x = 0; x < window.w; ++x)
        part.pixels[static_cast<std::size_t>(y * window.w + x)] =
            screen.pixels[static_cast<std::size_t>((window.y + y) * screen.width + window.x + x)];
    if (!platform::WritePng(crop, part)) std::fprintf(stderr, "screen_compare: cannot write %s\n", crop.c_str());
  }

  // The 4:3 rectangle centred in the window.
  Rect fit{window.x, window.y, window.w, window.h};
  if (window.w * 3 > window.h * 4) {
    fit.w = window.h * 4 / 3;
    fit.x = window.x + (window.w - fit.w) / 2;
  } else {
    fit.h = window.w * 3 / 4;
    fit.y = window.y + (window.h - fit.h) / 2;
  }
  // The exact fit first; rounding may put the picture a pixel off.
  Rect best = fit;
  const long cellPixels = 8L * (picture.height / 25);
  Verdict bestVerdict = Judge(screen, picture, fit, picture.width * static_cast<long>(picture.height));
  const auto good = [&](const Verdict& v) {
    return v.mismatches == 0 || (cursor && v.cells.size() == 1 && v.mismatches <= cellPixels);
  };
  for (int dx = -1; dx <= 1 && !good(bestVerdict); ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      for (int dw = -1; dw <= 1; ++dw)
        for (int dh = -1; dh <= 1; ++dh) {
          const Rect r{fit.x + dx, fit.y + dy, fit.w + dw, fit.h + dh};
          Verdict v = Judge(screen, picture, r, cellPixels);
          if (good(v)) {
            bestVerdict = std::move(v);
            best = r;
          }
        }

  const long bars = BarPixels(screen, window, best);
  const bool cellsOk = good(bestVerdict);
  std::printf("picture %dx%d shown at %dx%d+%d+%d in window %dx%d+%d+%d, %ld lit bar pixels\n", picture.width,
              picture.height, best.w, best.h, best.x, best.y, window.w, window.h, window.x, window.y, bars);
  std::printf("%ld pixels differ in %zu cells", bestVerdict.mismatches, bestVerdict.cells.size());
  int listed = 0;
  for (const auto& [column, row] : bestVerdict.cells)
    if (listed++ < 8) std::printf(" (%d,%d)", column, row);
  std::printf("\n");
  if (bestVerdict.mismatches > 0)
    std::printf("first difference at picture pixel (%d, %d): shown %06X, expected %06X\n", bestVerdict.firstX,
                bestVerdict.firstY, bestVerdict.shown, bestVerdict.wanted);
  return cellsOk && bars == 0 ? 0 : 1;
}
