// The gain graph: the frame with its dotted grid, the value labels, and the sweep
// that draws the voltage gain (U) or the power gain (P) in dB over the frequency
// band, one analysis per pixel column from x = 100 to x = 610.  Gains run from
// GainHigh at y = 10 down to GainLow at y = 310; values beyond the range are drawn
// at y = 9 and y = 311.
#pragma once

#include "ac/ac_analysis.h"
#include "ac_record/circuit_record.h"
#include "ac/decade_below.h"
#include "console/console.h"
#include "graphics/graph_labels.h"
#include "platform/machine/graphics_device/graphics_device.h"
#include "puxan/session.h"

namespace puxan {

// The plot area every value-over-band graph shares.
inline constexpr int kGraphLeft = graphics::kPlotLeft;
inline constexpr int kGraphRight = graphics::kPlotRight;
inline constexpr int kGraphTop = graphics::kPlotTop;
inline constexpr int kGraphBottom = graphics::kPlotBottom;
inline constexpr int kGraphColumns = graphics::kPlotColumns;  // 510 steps, 511 points
inline constexpr int kFrameColour = graphics::kPlotGridColour;

// The largest power of ten not above a band start (one routine for every program).
using ac::DecadeBelow;

// The two vertical lines of the frame and the grid (only when CurrentKind is not
// 'N'), then DrawLabels.  With DecadeGrid 1 the grid's FrequencyStep grows by ten
// each decade and is left grown.
void DrawFrame(platform::GraphicsDevice& g, const console::Console& c, ac_record::AcCircuitRecord& r);
// The gain bounds and step at the left, the band and (without the decade grid)
// the frequency step under the axis; the drawing colour is DrawColour afterwards.
void DrawLabels(platform::GraphicsDevice& g, const console::Console& c, ac_record::AcCircuitRecord& r);

// The pixel row of the last voltage gain computed: its dB value for g = 'U', the
// power gain for g = 'P'.
int DbToPixel(ac_record::AcCircuitRecord& r, const ac::AcAnalysis& a, char g);

// The curve of graph g across the band; a key pressed after any point from the
// second on ends it there (the key stays for the next prompt).
void Sweep(Session& s, char g);

}  // namespace puxan
