#include "kwel/scope_grid.h"

#include <cmath>
#include <string>

#include "graphics/graph_labels.h"
#include "kwel/scope_geometry.h"
#include "kwel/time_format.h"
#include "base/number_format.h"

namespace kwel {

namespace {

using G = platform::GraphicsDevice;
using base::Real6;

// Values the settings are computed with are held as the record holds its reals.
double Stored(double value) { return Real6(value); }

void HorizontalLines(G& g, const kwel_record::CircuitRecord& rec) {
  const double h = Stored(rec.MarkerSpacing / (rec.VoltageTo - rec.VoltageFrom));
  if (!(h > 0.0) || !std::isfinite(h)) return;  // bounds a loaded file never set
  const double n = base::IntPart(Stored(1.0 / h));
  auto row = [&](double k) { return static_cast<int>(base::RoundHalfAway(k * h * PlotRows + PlotTop)); };
  if (h * PlotRows < 1.0) {
    // Lines closer than a pixel cover every row down to the last one.
    const int last = row(n);
    for (int y = PlotTop; y <= last; ++y) g.Line(PlotLeft, y, PlotRight, y);
    return;
  }
  for (double k = 0; k <= n; k += 1.0) {
    const int y = row(k);
    g.Line(PlotLeft, y, PlotRight, y);
  }
}

void VerticalLines(G& g, const kwel_record::CircuitRecord& rec) {
  const double step = rec.StepInPixels;
  constexpr int kLastColumn = PlotRight + 1;
  if (!(step > 0.0) || !std::isfinite(step)) return;
  if (step < 1.0) {
    // Lines closer than a pixel cover every column.
    for (int x = PlotLeft; x <= kLastColumn; ++x) g.Line(x, PlotTop, x, PlotBottom);
    return;
  }
  // The offsets are compared while still reals: a step far larger than the
  // window (a grid step of 5E6 on a window of 1) would overflow a pixel column.
  constexpr double kLastOffset = kLastColumn - PlotLeft;
  double s = 0.0;
  do {
    const int x = static_cast<int>(base::RoundHalfAway(s)) + PlotLeft;
    g.Line(x, PlotTop, x, PlotBottom);
    s = Stored(s + step);
  } while (base::RoundHalfAway(s) <= kLastOffset);
}

std::string TimeLabel(const console::Console& c, kwel_record::CircuitRecord& rec, const char* prefix, double t,
                      const char* closing) {
  FormatTime(rec, t);
  std::string suffix(1, rec.DisplayUnit);
  suffix += closing;
  return c.FormatValueLabel(prefix, rec.DisplayValue, suffix);
}

}  // namespace

void DrawLabels(G& g, const console::Console& c, kwel_record::CircuitRecord& rec) {
  graphics::GraphLabels labels;
  labels.top = c.FormatValueLabel(" ", rec.VoltageTo, "V");
  labels.stepWordColumn = 35;
  labels.step = c.FormatValueLabel(" ", rec.MarkerSpacing, "V");
  labels.bottom = c.FormatValueLabel(" ", rec.VoltageFrom, "V");
  // In this order: each time label leaves its unit and value in the record, the
  // end's last.
  labels.bandStart = TimeLabel(c, rec, " ", rec.ScopeStart, "s");
  labels.bandStepColumn = 257;
  labels.bandStep = TimeLabel(c, rec, "(step ", rec.ScopeStep, "s)");
  labels.bandEnd = TimeLabel(c, rec, " ", rec.ScopeEnd, "s");
  std::string nodes = "U" + base::FormatInt(rec.ScopeNode1, 0) + "-" + base::FormatInt(rec.ReferenceNode, 0);
  if (rec.ScopeNode1 != rec.ScopeNode2) {
    nodes += ";   U" + base::FormatInt(rec.ScopeNode2, 0) + "-" + base::FormatInt(rec.ReferenceNode, 0);
  }
  labels.heading = nodes + ";";
  graphics::DrawGraphLabels(g, labels, GridColour, rec.DrawColour);
}

void DrawGrid(G& g, const console::Console& c, kwel_record::CircuitRecord& rec) {
  g.SetColor(GridColour);
  g.SetLineStyle(G::kDottedLine, 0, G::kNormalWidth);
  HorizontalLines(g, rec);
  VerticalLines(g, rec);
  DrawLabels(g, c, rec);
}

}  // namespace kwel
