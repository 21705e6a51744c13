// The chart grid: the unit circle, the real axis, the circles of conductance 0.5, 1
// and 2, the arcs of susceptance +-0.5, +-1 and +-2 and their labels, dotted in
// white.
#pragma once

#include <cstdint>

#include "platform/machine/graphics_device/graphics_device.h"
#include "zepin/chart_geometry.h"

namespace zepin {

// The light grey the chart's background shows, and the white of its grid.
inline constexpr int kChartBackground = 7;
inline constexpr int kGridColour = 15;

// Colour 15 and the user line style 8888h; with keepOld nothing more, so that the
// next locus is drawn dotted over a kept chart.  Otherwise the grid and its labels,
// then the solid style in drawColour.
void DrawChart(platform::GraphicsDevice& g, const ChartGeometry& chart, bool keepOld, std::uint8_t drawColour);

// One arc of constant susceptance: its label, centre row, radius and angles.
struct SusceptanceArc {
  const char* label;
  int centreY;
  int radius;
  int from;
  int to;
  int labelX;
  int labelY;  // below 0: the arc has no label in this mode
};

// The six arcs of a mode, in drawing order (b = -2, -1, -0.5, +2, +1, +0.5).
const SusceptanceArc* SusceptanceArcs(bool mode480);
inline constexpr int kSusceptanceArcCount = 6;

}  // namespace zepin
