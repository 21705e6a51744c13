/*
 * Maps a normalised admittance to a pixel, holding extreme values within drawable range.
 */
#include "zepin/chart_point.h"

#include <algorithm>

#include "base/number_format.h"

namespace zepin {

namespace {
constexpr double kFar = 30000.0;

// The clamp comes before the cast, since a double beyond int's range has no defined conversion.
int Offset(double v) { return static_cast<int>(base::RoundHalfAway(std::clamp(v, -kFar, kFar))); }
}  // namespace

ScreenPoint ChartPoint(const ChartGeometry& chart, double g, double b) {
  const double d = (1.0 + g) * (1.0 + g) + b * b;
  const double r = chart.ChartRadius;
  const ScreenPoint rightEnd{chart.ChartCentreX + chart.ChartRadius, chart.ChartCentreY};
  if (d == 0.0) return rightEnd;
  const double u = r * (1.0 - g * g - b * b) / d;
  // For g = b = 1, radius 210 and scale 1.28: d = 5, u = -42, v = 65.6.
  const double v = r * 2.0 * b / d / chart.PointScale;
  if (u != u || v != v) return rightEnd;
  return ScreenPoint{chart.ChartCentreX + Offset(u), chart.ChartCentreY - Offset(v)};
}

}  // namespace zepin
