// The plot area and the labels of the two graphs that draw a value over a band (the
// scope graph of the transient program, the gain graph of the frequency-response
// program): 510 pixel steps from column 100 to 610 and 300 rows from row 10 down to
// row 310 on the 640x350 screen, the value range at the left edge and the band
// under the axis.  Each program formats its own texts; the places are these.
#pragma once

#include <string>

#include "platform/machine/graphics_device/graphics_device.h"

namespace graphics {

inline constexpr int kPlotLeft = 100;
inline constexpr int kPlotRight = 610;
inline constexpr int kPlotTop = 10;
inline constexpr int kPlotBottom = 310;
inline constexpr int kPlotColumns = kPlotRight - kPlotLeft;  // 510
inline constexpr int kPlotRows = kPlotBottom - kPlotTop;     // 300
inline constexpr int kPlotGridColour = 1;  // the frame and the dotted grid

struct GraphLabels {
  // Left of the plot: the value of the top row, the grid's step under the word
  // "step" (at `stepWordColumn`), the value of the bottom row.
  std::string top;
  int stepWordColumn = 0;
  std::string step;
  std::string bottom;
  // Under the axis: the band's start, its step at `bandStepColumn` (empty: none),
  // and its end, right-aligned.
  std::string bandStart;
  int bandStepColumn = 0;
  std::string bandStep;
  std::string bandEnd;
  // Over the plot's top at column 280, such as the names of what is drawn (empty:
  // none).
  std::string heading;
};

// Writes the labels in `colour`; the drawing colour is `drawColour` afterwards.
void DrawGraphLabels(platform::GraphicsDevice& g, const GraphLabels& labels, int colour, int drawColour);

}  // namespace graphics
