// Compares what a window shows on the X server's screen with a snapshot picture of
// the same machine screen.  The X server keeps its screen in an XWD file (Xvfb
// -fbdir); the window's area is given in screen coordinates.  The picture must fill
// the largest 4:3 rectangle centred in the window (give or take a pixel of
// rounding), each of its pixels shown at the centre of its scaled place, and the
// bars beside it must be black.  With --cursor, one text cell may differ (the
// blinking cursor).  --crop writes the window's area as a PNG.  With --hint-strip
// the window has its hint strip under the picture (it counts as a bar, black while
// no hint shows); --hint HINT.png compares the strip with a picture of the hint.
//
//   screen_compare SCREEN.xwd EXPECTED.png X Y W H [--cursor] [--hint-strip] [--hint HINT.png]
//                  [--crop OUT.png]
// Exit status: 0 same, 1 different, 2 unreadable input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/machine/snapshot/screen_image.h"
#include "tests/platform/frontends/window/screen_files.h"

namespace {

using platform::RgbImage;
using window_test::Place;
using window_test::ReadPng;
using window_test::ReadXwd;
using window_test::Rect;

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

// The bars beside the picture (and the hint strip `strip`, where one is compared), a
// pixel away from their edges, must be black.
long BarPixels(const RgbImage& screen, const Rect& window, const Rect& r, const Rect& strip) {
  long lit = 0;
  const auto within = [](const Rect& a, int x, int y) {
    return a.w > 0 && x >= a.x - 1 && x <= a.x + a.w && y >= a.y - 1 && y <= a.y + a.h;
  };
  for (int y = window.y; y < window.y + window.h; ++y) {
    for (int x = window.x; x < window.x + window.w; ++x) {
      const bool inside = within(r, x, y) || within(strip, x, y);
      if (inside || x < 0 || y < 0 || x >= screen.width || y >= screen.height) continue;
      if (screen.pixels[static_cast<std::size_t>(y * screen.width + x)] != 0) ++lit;
    }
  }
  return lit;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 7) {
    std::fprintf(stderr,
                 "usage: %s SCREEN.xwd EXPECTED.png X Y W H [--cursor] [--hint-strip] [--hint HINT.png] "
                 "[--crop OUT.png]\n",
                 argv[0]);
    return 2;
  }
  const Rect window{std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6])};
  bool cursor = false;
  bool hintStrip = false;
  std::string crop;
  std::string hintPicture;
  for (int i = 7; i < argc; ++i) {
    if (std::strcmp(argv[i], "--cursor") == 0) cursor = true;
    else if (std::strcmp(argv[i], "--hint-strip") == 0) hintStrip = true;
    else if (std::strcmp(argv[i], "--hint") == 0 && i + 1 < argc) hintStrip = true, hintPicture = argv[++i];
    else if (std::strcmp(argv[i], "--crop") == 0 && i + 1 < argc) crop = argv[++i];
  }
  RgbImage screen, picture, hint;
  std::string why;
  if (!ReadXwd(argv[1], screen, why) || !ReadPng(argv[2], picture, why) ||
      (!hintPicture.empty() && !ReadPng(hintPicture, hint, why))) {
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
  const Rect fit = window_test::FitRect(window, hintStrip);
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

  // The hint strip under the picture, a 25th of its height, as wide.
  Rect strip{0, 0, 0, 0};
  bool hintOk = true;
  if (!hintPicture.empty()) {
    const Rect fitStrip{best.x, best.y + best.h, best.w, best.h / 25};
    strip = fitStrip;
    Verdict hv = Judge(screen, hint, fitStrip, hint.width * static_cast<long>(hint.height));
    for (int dy = -1; dy <= 1 && hv.mismatches > 0; ++dy)
      for (int dh = -1; dh <= 1 && hv.mismatches > 0; ++dh) {
        const Rect r{fitStrip.x, fitStrip.y + dy, fitStrip.w, fitStrip.h + dh};
        Verdict v = Judge(screen, hint, r, hint.width * static_cast<long>(hint.height));
        if (v.mismatches < hv.mismatches) {
          hv = std::move(v);
          strip = r;
        }
      }
    hintOk = hv.mismatches == 0;
    std::printf("hint %dx%d shown at %dx%d+%d+%d: %ld pixels differ\n", hint.width, hint.height, strip.w, strip.h,
                strip.x, strip.y, hv.mismatches);
  }
  const long bars = BarPixels(screen, window, best, strip);
  const bool cellsOk = good(bestVerdict) && hintOk;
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
