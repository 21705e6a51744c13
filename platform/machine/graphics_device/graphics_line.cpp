// Lines, rectangles and circles of the graphics device.
//
// A line is walked along its longer axis; step i of n lands on the minor coordinate
// round(i * minor / n) (halves away from the start), which gives the pixels of the
// classic incremental walk.  Only the steps inside the clip rectangle are visited, so
// lines far off the screen cost nothing; the pattern bit of a step is that of its
// index, so a clipped line keeps the phase of its pattern.
#include <algorithm>
#include <cstdlib>

#include "platform/machine/graphics_device/graphics_device.h"

namespace platform {

namespace {

// Coordinates beyond this are pulled in before a line is walked, which keeps every
// product of the walk within 64 bits.
constexpr long long kCoordinateLimit = 1LL << 29;

long long Limit(long long v) { return std::clamp(v, -kCoordinateLimit, kCoordinateLimit); }

// The minor offset of step i of a walk of n steps towards a minor distance m.
long long MinorOffset(long long i, long long m, long long n) { return n == 0 ? 0 : (2 * i * m + n) / (2 * n); }

// The step range [first, last] of 0..n whose minor offset lies in [lo, hi] (empty
// when first > last); the offset grows monotonically with the step.
void OffsetRange(long long m, long long n, long long lo, long long hi, long long& first, long long& last) {
  long long a = 0, b = n + 1;  // first step with offset >= lo
  while (a < b) {
    const long long mid = a + (b - a) / 2;
    if (MinorOffset(mid, m, n) >= lo) b = mid; else a = mid + 1;
  }
  first = a;
  a = 0;
  b = n + 1;  // first step with offset > hi
  while (a < b) {
    const long long mid = a + (b - a) / 2;
    if (MinorOffset(mid, m, n) > hi) b = mid; else a = mid + 1;
  }
  last = a - 1;
}

// The steps [first, last] at which start + direction * value lies in [lo, hi].
void AxisRange(long long start, long long direction, long long lo, long long hi, long long& first, long long& last) {
  if (direction > 0) {
    first = lo - start;
    last = hi - start;
  } else {
    first = start - hi;
    last = start - lo;
  }
}

}  // namespace

void GraphicsDevice::DrawLineOnce(long long x1, long long y1, long long x2, long long y2, std::uint16_t pattern,
                                  const Clip& clip) {
  const long long dx = x2 - x1, dy = y2 - y1;
  const long long ax = std::llabs(dx), ay = std::llabs(dy);
  const bool xMajor = ax >= ay;
  const long long n = xMajor ? ax : ay;
  const long long m = xMajor ? ay : ax;
  const long long majorStart = xMajor ? x1 : y1, minorStart = xMajor ? y1 : x1;
  const long long majorDir = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const long long minorDir = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const long long majorLo = xMajor ? clip.left : clip.top, majorHi = xMajor ? clip.right : clip.bottom;
  const long long minorLo = xMajor ? clip.top : clip.left, minorHi = xMajor ? clip.bottom : clip.right;

  long long first = 0, last = n, f = 0, l = 0;
  AxisRange(majorStart, majorDir, majorLo, majorHi, f, l);
  first = std::max(first, f);
  last = std::min(last, l);
  long long offLo = 0, offHi = 0;
  AxisRange(minorStart, minorDir, minorLo, minorHi, offLo, offHi);
  if (first > last || offHi < 0 || offLo > m) return;
  OffsetRange(m, n, offLo, offHi, f, l);
  first = std::max(first, f);
  last = std::min(last, l);

  for (long long i = first; i <= last; ++i) {
    if (((pattern >> (15 - i % 16)) & 1) == 0) continue;
    const long long major = majorStart + majorDir * i;
    const long long minor = minorStart + minorDir * MinorOffset(i, m, n);
    Plot(static_cast<int>(xMajor ? major : minor), static_cast<int>(xMajor ? minor : major), colour_, writeMode_);
  }
}

// A line in screen coordinates with the current style; a thick line is three lines
// side by side across its longer axis.
void GraphicsDevice::DrawLine(long long x1, long long y1, long long x2, long long y2) {
  x1 = Limit(x1);
  y1 = Limit(y1);
  x2 = Limit(x2);
  y2 = Limit(y2);
  const Clip clip = DrawingClip();
  const std::uint16_t pattern = ActiveLinePattern();
  DrawLineOnce(x1, y1, x2, y2, pattern, clip);
  if (thickness_ == kThickWidth) {
    const bool xMajor = std::llabs(x2 - x1) >= std::llabs(y2 - y1);
    for (int side : {-1, 1}) {
      if (xMajor) DrawLineOnce(x1, y1 + side, x2, y2 + side, pattern, clip);
      else DrawLineOnce(x1 + side, y1, x2 + side, y2, pattern, clip);
    }
  }
  ++generation_;
}

void GraphicsDevice::Line(int x1, int y1, int x2, int y2) {
  const long long ox = view_.left, oy = view_.top;
  DrawLine(ox + x1, oy + y1, ox + x2, oy + y2);
}

void GraphicsDevice::LineTo(int x, int y) {
  Line(cpX_, cpY_, x, y);
  MoveTo(x, y);
}

void GraphicsDevice::LineRel(int dx, int dy) {
  const int x = cpX_, y = cpY_;
  MoveRel(dx, dy);
  Line(x, y, cpX_, cpY_);
}

void GraphicsDevice::Rectangle(int left, int top, int right, int bottom) {
  Line(left, top, right, top);
  Line(right, top, right, bottom);
  Line(right, bottom, left, bottom);
  Line(left, bottom, left, top);
}

// The midpoint walk of an ellipse with radii r (across) and r * aspect (down), the
// decision values scaled by four to stay in integers.
void GraphicsDevice::Circle(int x, int y, int radius) {
  if (radius < 0 || radius > 32767) return;
  int xAspect = 0, yAspect = 0;
  GetAspectRatio(xAspect, yAspect);
  const long long rx = radius;
  const long long ry = (rx * xAspect + yAspect / 2) / yAspect;
  const long long cx = static_cast<long long>(view_.left) + x;
  const long long cy = static_cast<long long>(view_.top) + y;
  const Clip c = DrawingClip();
  ++generation_;
  if (cx + rx < c.left || cx - rx > c.right || cy + ry < c.top || cy - ry > c.bottom) return;

  auto plot4 = [&](long long px, long long py) {
    for (long long sx : {cx - px, cx + px}) {
      for (long long sy : {cy - py, cy + py}) {
        if (sx >= c.left && sx <= c.right && sy >= c.top && sy <= c.bottom) {
          Plot(static_cast<int>(sx), static_cast<int>(sy), colour_, kCopyPut);
        }
      }
    }
  };
  if (ry == 0) {  // only radius 0 comes here
    plot4(0, 0);
    return;
  }
  const long long rx2 = rx * rx, ry2 = ry * ry;
  long long px = 0, py = ry;
  long long ddx = 0, ddy = 2 * rx2 * py;  // 2 ry² x and 2 rx² y
  long long p = 4 * ry2 - 4 * rx2 * ry + rx2;
  while (ddx < ddy) {
    plot4(px, py);
    ++px;
    ddx += 2 * ry2;
    if (p < 0) {
      p += 4 * (ddx + ry2);
    } else {
      --py;
      ddy -= 2 * rx2;
      p += 4 * (ddx - ddy + ry2);
    }
  }
  p = (ry2 * (2 * px + 1) * (2 * px + 1) - 4 * rx2 * ry2) + 4 * rx2 * (py - 1) * (py - 1);
  while (py >= 0) {
    plot4(px, py);
    --py;
    ddy -= 2 * rx2;
    if (p > 0) {
      p += 4 * (rx2 - ddy);
    } else {
      ++px;
      ddx += 2 * ry2;
      p += 4 * (ddx - ddy + rx2);
    }
  }
}

}  // namespace platform
