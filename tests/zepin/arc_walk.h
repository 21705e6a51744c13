// The grid arcs walked again for the tests, from the rules of the chart's arcs but
// written apart from the program's walk: the direction of travel comes from the
// tangent (-y, x) of the present offset, the candidate from the midpoint's value
// in floating point.  The result is the list of offsets the walk visits, in order.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/machine/graphics_device/graphics_device.h"

namespace zepin_test {

struct Offset {
  long long dx;
  long long dy;
};

std::vector<Offset> WalkArc(int r, int a0, int a1);

// The walk plotted as the chart plots it: the 37/48 row scale unless mode480, the
// pattern's lowest bit deciding each point, rotated once per point.
void PlotArc(platform::GraphicsDevice& g, bool mode480, int x, int y, int r, int a0, int a1, std::uint16_t pattern);

}  // namespace zepin_test
