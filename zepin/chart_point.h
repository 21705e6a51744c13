// The screen point of a normalised admittance g + jb on the chart: the reflection
// coefficient (1 - y) / (1 + y) scaled by the chart radius, positive susceptance
// above the axis.
#pragma once

#include "zepin/chart_geometry.h"

namespace zepin {

struct ScreenPoint {
  int x;
  int y;
};

// D = (1 + g)^2 + b^2; D = 0 (y = -1) lies at the right end of the axis, as an open
// circuit does.  Otherwise x = centre + round(R (1 - g^2 - b^2) / D) and
// y = centre - round(R 2b / D / k).  Points far off the chart (an active circuit can
// make |y| of the reflection huge) are held at +-30000 pixels, and a value that is
// not a number at the right end of the axis, so every result can be drawn.
ScreenPoint ChartPoint(const ChartGeometry& chart, double g, double b);

}  // namespace zepin
