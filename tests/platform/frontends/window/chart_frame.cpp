// Looks at a chart with a growing curve as a window shows it on the X server's
// screen (an XWD file, Xvfb -fbdir): the window's picture is read back at the
// machine's resolution (each picture pixel at the centre of its scaled place in the
// largest 4:3 rectangle centred in the window, give or take a pixel of rounding)
// and written to OUT.png.  It must be the chart picture CHART.png with the curve
// drawn over it: every pixel as in CHART.png or in the curve's colour (a palette
// index).  The curve's pixels are those in its colour where CHART.png has another.
//
// --running ROW: the program is still drawing; from ROW down (the status line) the
// window must not show what CHART.png shows there (the prompt after the curve).
// --after EARLIER.png: every curve pixel of an earlier OUT.png is still shown.
// --grown: with --after, the curve has more pixels than in EARLIER.png.
// --hint-strip: the window has its hint strip under the picture.
//
//   chart_frame SCREEN.xwd CHART.png X Y W H COLOUR OUT.png [--running ROW] [--after EARLIER.png [--grown]]
//               [--hint-strip]
// Exit status: 0 as asked, 1 not, 2 unreadable input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "platform/machine/snapshot/screen_image.h"
#include "tests/platform/frontends/window/screen_files.h"

namespace {

using platform::RgbImage;
using window_test::Rect;

struct Look {
  long foreign = 0;  // pixels neither as in the chart nor in the curve's colour
  long curve = 0;
  bool statusAsChart = true;
  int firstX = -1, firstY = -1;
};

// The picture pixels the window shows when its picture fills r.
RgbImage Sample(const RgbImage& screen, const RgbImage& chart, const Rect& r) {
  RgbImage out;
  out.Resize(chart.width, chart.height);
  for (int py = 0; py < chart.height; ++py) {
    for (int px = 0; px < chart.width; ++px) {
      const auto [sx, sy] = window_test::Place(r, chart, px, py);
      const bool on = sx >= 0 && sy >= 0 && sx < screen.width && sy < screen.height;
      out.pixels[static_cast<std::size_t>(py * chart.width + px)] =
          on ? screen.pixels[static_cast<std::size_t>(sy * screen.width + sx)] : 0xFF000000u;
    }
  }
  return out;
}

Look Judge(const RgbImage& shown, const RgbImage& chart, std::uint32_t colour, int statusRow) {
  Look look;
  for (int y = 0; y < chart.height; ++y) {
    for (int x = 0; x < chart.width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * chart.width + x);
      if (y >= statusRow) {
        if (shown.pixels[i] != chart.pixels[i]) look.statusAsChart = false;
        continue;
      }
      if (shown.pixels[i] == chart.pixels[i]) continue;
      if (shown.pixels[i] == colour) {
        ++look.curve;
        continue;
      }
      if (look.foreign++ == 0) {
        look.firstX = x;
        look.firstY = y;
      }
    }
  }
  return look;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 9) {
    std::fprintf(stderr,
                 "usage: %s SCREEN.xwd CHART.png X Y W H COLOUR OUT.png [--running ROW] [--after EARLIER.png "
                 "[--grown]] [--hint-strip]\n",
                 argv[0]);
    return 2;
  }
  const Rect window{std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6])};
  const std::uint32_t colour = platform::PaletteColour(std::atoi(argv[7]));
  const std::string out = argv[8];
  int running = -1;
  std::string after;
  bool grown = false;
  bool hintStrip = false;
  for (int i = 9; i < argc; ++i) {
    if (std::strcmp(argv[i], "--hint-strip") == 0) hintStrip = true;
    else if (std::strcmp(argv[i], "--running") == 0 && i + 1 < argc) running = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--after") == 0 && i + 1 < argc) after = argv[++i];
    else if (std::strcmp(argv[i], "--grown") == 0) grown = true;
  }
  RgbImage screen, chart, earlier;
  std::string why;
  if (!window_test::ReadXwd(argv[1], screen, why) || !window_test::ReadPng(argv[2], chart, why) ||
      (!after.empty() && !window_test::ReadPng(after, earlier, why))) {
    std::fprintf(stderr, "chart_frame: %s\n", why.c_str());
    return 2;
  }
  if (!after.empty() && (earlier.width != chart.width || earlier.height != chart.height)) {
    std::fprintf(stderr, "chart_frame: %s is not %dx%d\n", after.c_str(), chart.width, chart.height);
    return 2;
  }
  const int statusRow = running >= 0 ? running : chart.height;

  // The exact fit first; rounding may put the picture a pixel off.
  const Rect fit = window_test::FitRect(window, hintStrip);
  Rect best = fit;
  RgbImage shown = Sample(screen, chart, fit);
  Look look = Judge(shown, chart, colour, statusRow);
  for (int dx = -1; dx <= 1 && look.foreign > 0; ++dx)
    for (int dy = -1; dy <= 1 && look.foreign > 0; ++dy)
      for (int dw = -1; dw <= 1 && look.foreign > 0; ++dw)
        for (int dh = -1; dh <= 1 && look.foreign > 0; ++dh) {
          const Rect r{fit.x + dx, fit.y + dy, fit.w + dw, fit.h + dh};
          RgbImage s = Sample(screen, chart, r);
          Look l = Judge(s, chart, colour, statusRow);
          if (l.foreign < look.foreign) {
            look = l;
            shown = std::move(s);
            best = r;
          }
        }
  if (!platform::WritePng(out, shown)) {
    std::fprintf(stderr, "chart_frame: cannot write %s\n", out.c_str());
    return 2;
  }

  // The earlier curve's pixels that are no longer shown in the curve's colour.
  long earlierCurve = 0, lost = 0;
  for (std::size_t i = 0; !after.empty() && i < chart.pixels.size(); ++i) {
    if (static_cast<int>(i) / chart.width >= statusRow) break;
    if (earlier.pixels[i] != colour || chart.pixels[i] == colour) continue;
    ++earlierCurve;
    if (shown.pixels[i] != colour) ++lost;
  }

  std::printf("shown at %dx%d+%d+%d: %ld curve pixels", best.w, best.h, best.x, best.y, look.curve);
  if (!after.empty()) std::printf(" (earlier %ld, %ld of them lost)", earlierCurve, lost);
  std::printf(", %ld other pixels differ from the chart", look.foreign);
  if (look.foreign > 0) std::printf(" (first at %d,%d)", look.firstX, look.firstY);
  std::printf("\n");
  bool ok = look.foreign == 0 && lost == 0;
  if (running >= 0 && look.statusAsChart) {
    std::printf("the status line shows the prompt after the curve\n");
    ok = false;
  }
  if (grown && look.curve <= earlierCurve) {
    std::printf("the curve has not grown\n");
    ok = false;
  }
  return ok ? 0 : 1;
}
