/*
 * Picks the chart's centre, radius and vertical scale from the mode flag alone: radius 205 about
 * row 220 for 480 lines, otherwise 210 about row 178.
 */
#include "zepin/chart_geometry.h"

#include "base/number_format.h"

namespace zepin {

ChartGeometry ChartGeometryFor(bool mode480) {
  ChartGeometry g;
  g.ChartCentreX = 423;
  g.Mode480 = mode480;
  if (mode480) {
    g.ChartCentreY = 220;
    g.ChartRadius = 220 - 15;
    g.PointScale = 1.0;
  } else {
    g.ChartRadius = static_cast<int>(base::RoundHalfAway(150 * 1.4));
    g.ChartCentreY = 150 + 28;
    g.PointScale = 1.28;
  }
  return g;
}

}  // namespace zepin
