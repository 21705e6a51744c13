#include "zepin/draw_arc.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "base/number_format.h"

namespace zepin {

namespace {

// The octant [45k, 45(k + 1)) degrees of an offset, y growing downwards.
int OctantOf(long long x, long long y) {
  if (y == 0) return x >= 0 ? 0 : 4;
  if (y > 0) {
    if (x > 0) return y < x ? 0 : 1;
    if (x == 0) return 2;
    return y > -x ? 2 : 3;
  }
  if (x < 0) return -y < -x ? 4 : 5;
  if (x == 0) return 6;
  return -y > x ? 6 : 7;
}

// How the walk moves in an octant: along y (alongY) or x by `major`, the other
// coordinate by `minor` when the midpoint test says so.
struct OctantStep {
  bool alongY;
  int major;
  int minor;
};
constexpr std::array<OctantStep, 8> kSteps = {{{true, 1, -1},
                                               {false, -1, 1},
                                               {false, -1, -1},
                                               {true, -1, -1},
                                               {true, -1, 1},
                                               {false, 1, -1},
                                               {false, 1, 1},
                                               {true, 1, 1}}};

long long MajorOf(const OctantStep& s, long long x, long long y) { return s.alongY ? y : x; }

long long RoundedPolar(int r, int degrees, bool sine) {
  const double a = degrees * (3.14159265358979323846 / 180.0);
  return base::RoundHalfAway(r * (sine ? std::sin(a) : std::cos(a)));
}

std::uint16_t RotateLeft(std::uint16_t p) { return static_cast<std::uint16_t>((p << 1) | (p >> 15)); }

}  // namespace

std::uint16_t ArcPattern(const platform::GraphicsDevice& g) {
  static constexpr std::array<std::uint16_t, 4> kArcPatterns = {0xFFFF, 0x3333, 0x0C3F, 0x1F1F};
  const platform::GraphicsDevice::LineSettings s = g.GetLineSettings();
  if (s.style == platform::GraphicsDevice::kUserLine) return s.userPattern;
  if (s.style >= 0 && s.style < 4) return kArcPatterns[static_cast<std::size_t>(s.style)];
  return 0xFFFF;
}

void DrawArc(platform::GraphicsDevice& g, bool mode480, int x, int y, int r, int a0, int a1) {
  if (r < 0) return;
  std::uint16_t pattern = ArcPattern(g);
  const int colour = g.GetColor();
  auto plot = [&](long long dx, long long dy) {
    const long long shown = mode480 ? dy : dy + dy / 48 - dy / 4;
    if ((pattern & 1) != 0) {
      const long long px = x + dx;
      const long long py = y + shown;
      if (px >= -1000000 && px <= 1000000 && py >= -1000000 && py <= 1000000)
        g.PutPixel(static_cast<int>(px), static_cast<int>(py), colour);
    }
    pattern = RotateLeft(pattern);
  };

  long long px = RoundedPolar(r, a0, false);
  long long py = RoundedPolar(r, a0, true);
  const long long ex = RoundedPolar(r, a1, false);
  const long long ey = RoundedPolar(r, a1, true);
  const int startOctant = OctantOf(px, py);
  const int endOctant = OctantOf(ex, ey);
  const OctantStep& endStep = kSteps[static_cast<std::size_t>(endOctant)];
  auto reachedEnd = [&](long long cx, long long cy) {
    return (MajorOf(endStep, cx, cy) - MajorOf(endStep, ex, ey)) * endStep.major >= 0;
  };
  // Octant changes on the way; an end in the start's octant but at a smaller angle
  // is reached after a whole turn.
  const int from = ((a0 % 360) + 360) % 360;
  const int to = ((a1 % 360) + 360) % 360;
  int changesNeeded = (endOctant - startOctant + 8) % 8;
  if (changesNeeded == 0 && to < from) changesNeeded = 8;

  const long long rr4 = 4LL * r * r;
  int octant = startOctant;
  int changes = 0;
  plot(px, py);
  // A full turn visits fewer than 8 r + 8 points; the bound only guards the loop.
  const long long limit = 8LL * r + 64;
  for (long long n = 0; n < limit; ++n) {
    if (changes == changesNeeded && octant == endOctant && reachedEnd(px, py)) return;
    if (changes > changesNeeded) return;
    const OctantStep& s = kSteps[static_cast<std::size_t>(octant)];
    // Candidates: a = the major step alone, b = with the minor step; the midpoint
    // between them in doubled coordinates.
    long long ax = px, ay = py;
    if (s.alongY) ay += s.major; else ax += s.major;
    long long bx = ax, by = ay;
    if (s.alongY) bx += s.minor; else by += s.minor;
    const long long mx2 = ax + bx, my2 = ay + by;
    const long long mid = mx2 * mx2 + my2 * my2 - rr4;  // 4 F(midpoint)
    const bool aOuter = ax * ax + ay * ay > bx * bx + by * by;
    const bool takeOuter = mid < 0;
    if (takeOuter == aOuter) {
      px = ax;
      py = ay;
    } else {
      px = bx;
      py = by;
    }
    const int now = OctantOf(px, py);
    if (now != octant) {
      changes += (now - octant + 8) % 8;
      octant = now;
    }
    plot(px, py);
  }
}

}  // namespace zepin
