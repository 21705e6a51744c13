// Where the scope graph lies on the 640x350 screen: 510 pixel steps of
// TimePerPixel from column 100 (ScopeStart) to 610 (ScopeEnd), and 300 pixels from
// row 10 (VoltageTo) down to row 310 (VoltageFrom).
#pragma once

#include "graphics/graph_labels.h"

namespace kwel {

// The plot area every value-over-band graph shares.
constexpr int PlotLeft = graphics::kPlotLeft;
constexpr int PlotRight = graphics::kPlotRight;
constexpr int PlotTop = graphics::kPlotTop;
constexpr int PlotBottom = graphics::kPlotBottom;
constexpr int PlotColumns = graphics::kPlotColumns;  // 510
constexpr int PlotRows = graphics::kPlotRows;        // 300
constexpr int GridColour = graphics::kPlotGridColour;

// The row of a voltage offset d = (v - VoltageFrom) * volts-to-pixels: 310 - round(d),
// held to row 9 above the plot and row 311 below it (just outside the grid).
int PlotRow(double d);

}  // namespace kwel
