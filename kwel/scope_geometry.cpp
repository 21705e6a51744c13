#include "kwel/scope_geometry.h"

#include "base/number_format.h"

namespace kwel {

int PlotRow(double d) {
  // Decided before rounding, so that voltages of any size (the solver's 1E30 for a
  // floating node among them) land on the edge rows.
  if (d >= PlotRows + 0.5) return PlotTop - 1;
  if (!(d > -0.5)) return PlotBottom + 1;
  return PlotBottom - static_cast<int>(base::RoundHalfAway(d));
}

}  // namespace kwel
