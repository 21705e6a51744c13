/*
 * Draws the admittance grid and leaves the device with the colour and line style for the locus
 * that follows. The circles and the axis are computed from the chart geometry, but the susceptance
 * arcs come from a fixed table for each mode, so a changed centre or radius needs new tables too.
 */
#include "zepin/draw_chart.h"

#include <array>

#include "zepin/draw_arc.h"

namespace zepin {

using G = platform::GraphicsDevice;

namespace {

// The 350-line chart has no "-1.0" label: its place is under the status line.
constexpr std::array<SusceptanceArc, 6> kArcs350 = {{{"-2.0", 258, 105, 275, 40, 268, 310},
                                                     {"-1.0", 337, 210, 280, 0, 413, -1},
                                                     {"-0.5", 495, 420, 282, 324, 538, 310},
                                                     {"+2.0", 98, 105, 322, 82, 268, 35},
                                                     {"+1.0", 19, 210, 0, 80, 413, 5},
                                                     {"+0.5", -138, 420, 36, 78, 538, 35}}};
// Each radius is the chart's divided by |b|: 205 / 2 gives 102 and 205 / 0.5 gives 410. The centre
// lies about as far from row 220, above it for positive b.
constexpr std::array<SusceptanceArc, 6> kArcs480 = {{{"-2.0", 323, 102, 270, 38, 268, 390},
                                                     {"-1.0", 426, 205, 280, 359, 413, 430},
                                                     {"-0.5", 631, 410, 280, 323, 538, 390},
                                                     {"+2.0", 118, 102, 322, 90, 268, 45},
                                                     {"+1.0", 16, 205, 0, 80, 413, 5},
                                                     {"+0.5", -189, 410, 36, 80, 538, 45}}};

}  // namespace

const SusceptanceArc* SusceptanceArcs(bool mode480) { return mode480 ? kArcs480.data() : kArcs350.data(); }

void DrawChart(G& g, const ChartGeometry& chart, bool keepOld, std::uint8_t drawColour) {
  g.SetColor(kGridColour);
  g.SetLineStyle(G::kUserLine, 0x8888, G::kNormalWidth);
  if (keepOld) return;

  const int cx = chart.ChartCentreX;
  const int cy = chart.ChartCentreY;
  const int r = chart.ChartRadius;
  // Not 360: DrawArc takes angles modulo 360, so the walk would start on its own end point and
  // stop there.
  DrawArc(g, chart.Mode480, cx, cy, r, 0, 359);
  g.SetBkColor(kChartBackground);
  g.Line(cx - r, cy, cx + r, cy);

  // Conductance g has its centre at r g / (1 + g) left of cx and radius r / (1 + g), here for g =
  // 2, 1 and 0.5; all touch the axis' left end.
  g.Circle(cx - 2 * r / 3, cy, r / 3);
  g.Circle(cx - r / 2, cy, r / 2);
  g.Circle(cx - r / 3, cy, 2 * r / 3);

  const int labelY = cy + 2;
  g.OutTextXY(604, labelY, "0.0");
  g.OutTextXY(cx, labelY, "1.0");
  g.OutTextXY(cx + r / 3, labelY, "0.5");
  g.OutTextXY(cx - r / 3, labelY, "2.0");

  const int x0 = cx - r;
  const SusceptanceArc* arcs = SusceptanceArcs(chart.Mode480);
  for (int i = 0; i < kSusceptanceArcCount; ++i) {
    const SusceptanceArc& a = arcs[i];
    DrawArc(g, chart.Mode480, x0, a.centreY, a.radius, a.from, a.to);
  }
  for (int i = 0; i < kSusceptanceArcCount; ++i) {
    const SusceptanceArc& a = arcs[i];
    if (a.labelY >= 0) g.OutTextXY(a.labelX, a.labelY, a.label);
  }

  g.SetLineStyle(G::kSolidLine, 0, G::kNormalWidth);
  g.SetColor(drawColour);
}

}  // namespace zepin
