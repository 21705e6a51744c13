#include "tests/zepin/arc_walk.h"

#include <cmath>

namespace zepin_test {

namespace {

int Sign(long long v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

struct Direction {
  bool majorIsX;
  int major;  // step of the walking coordinate
  int minor;  // step of the other one, when taken
  int octant;
};

// From the tangent (-y, x): the larger component walks; on a diagonal the walk is
// along x where x and y have the same sign (45 and 225 degrees begin the octants
// walked along x).  A minor component of 0 (on an axis) steps towards the centre.
Direction DirectionAt(long long x, long long y) {
  const long long ax = x < 0 ? -x : x;
  const long long ay = y < 0 ? -y : y;
  const bool majorIsX = ay > ax || (ay == ax && x * y > 0);
  Direction d{};
  d.majorIsX = majorIsX;
  if (majorIsX) {
    d.major = Sign(-y);
    d.minor = x != 0 ? Sign(x) : -Sign(y);
  } else {
    d.major = Sign(x);
    d.minor = y != 0 ? Sign(-y) : -Sign(x);
  }
  // The octant, counted from 0 degrees towards +y, from how the walk moves there.
  if (!majorIsX) {
    if (d.major > 0) d.octant = d.minor < 0 ? 0 : 7;
    else d.octant = d.minor < 0 ? 3 : 4;
  } else {
    if (d.major < 0) d.octant = d.minor > 0 ? 1 : 2;
    else d.octant = d.minor < 0 ? 5 : 6;
  }
  return d;
}

long long Polar(int r, int degrees, bool sine) {
  const double a = degrees * M_PI / 180.0;
  return std::lround(r * (sine ? std::sin(a) : std::cos(a)));
}

}  // namespace

std::vector<Offset> WalkArc(int r, int a0, int a1) {
  std::vector<Offset> out;
  long long x = Polar(r, a0, false), y = Polar(r, a0, true);
  const long long ex = Polar(r, a1, false), ey = Polar(r, a1, true);
  const Direction endDir = DirectionAt(ex, ey);
  int turns = (endDir.octant - DirectionAt(x, y).octant + 8) % 8;
  if (turns == 0 && (a1 % 360) < (a0 % 360)) turns = 8;
  int octant = DirectionAt(x, y).octant;
  int passed = 0;
  out.push_back({x, y});
  for (;;) {
    if (passed == turns && octant == endDir.octant) {
      const long long along = endDir.majorIsX ? x - ex : y - ey;
      if (along * endDir.major >= 0) break;
    }
    if (passed > turns || out.size() > static_cast<std::size_t>(16 * r + 100)) break;
    const Direction d = DirectionAt(x, y);
    const double ax = static_cast<double>(x + (d.majorIsX ? d.major : 0));
    const double ay = static_cast<double>(y + (d.majorIsX ? 0 : d.major));
    const double bx = ax + (d.majorIsX ? 0 : d.minor);
    const double by = ay + (d.majorIsX ? d.minor : 0);
    const double mx = (ax + bx) / 2.0, my = (ay + by) / 2.0;
    const bool midInside = mx * mx + my * my < static_cast<double>(r) * r;
    const bool aFarther = std::hypot(ax, ay) > std::hypot(bx, by);
    const bool takeA = midInside == aFarther;
    x = static_cast<long long>(takeA ? ax : bx);
    y = static_cast<long long>(takeA ? ay : by);
    const int now = DirectionAt(x, y).octant;
    passed += (now - octant + 8) % 8;
    octant = now;
    out.push_back({x, y});
  }
  return out;
}

void PlotArc(platform::GraphicsDevice& g, bool mode480, int x, int y, int r, int a0, int a1, std::uint16_t pattern) {
  for (const Offset& o : WalkArc(r, a0, a1)) {
    const long long dy = mode480 ? o.dy : o.dy - static_cast<long long>(std::trunc(o.dy / 4.0)) +
                                              static_cast<long long>(std::trunc(o.dy / 48.0));
    if (pattern & 1u) g.PutPixel(static_cast<int>(x + o.dx), static_cast<int>(y + dy), 15);
    pattern = static_cast<std::uint16_t>((pattern << 1) | (pattern >> 15));
  }
}

}  // namespace zepin_test
