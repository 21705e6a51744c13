// Where the scope graph lies on the 640x350 screen: 510 pixel steps of
// TimePerPixel from column 100 (ScopeStart) to 610 (ScopeEnd), and 300 pixels from
// row 10 (VoltageTo) down to row 310 (VoltageFrom).
#pragma once

namespace kwel {

constexpr int PlotLeft = 100;
constexpr int PlotRight = 610;
constexpr int PlotTop = 10;
constexpr int PlotBottom = 310;
constexpr int PlotColumns = PlotRight - PlotLeft;  // 510
constexpr int PlotRows = PlotBottom - PlotTop;     // 300
constexpr int GridColour = 1;

// The row of a voltage offset d = (v - VoltageFrom) * volts-to-pixels: 310 - round(d),
// held to row 9 above the plot and row 311 below it (just outside the grid).
int PlotRow(double d);

}  // namespace kwel
