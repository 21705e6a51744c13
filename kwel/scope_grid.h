// The scope graph's dotted grid and its labels: horizontal lines MarkerSpacing
// volts apart from VoltageTo down, vertical lines ScopeStep apart from ScopeStart
// on, the voltage and time values at the edges and the names of the scope nodes.
#pragma once

#include "console/console.h"
#include "kwel_record/circuit_record.h"
#include "platform/machine/graphics_device/graphics_device.h"

namespace kwel {

// The grid of the present settings, then the labels.
void DrawGrid(platform::GraphicsDevice& g, const console::Console& c, kwel_record::CircuitRecord& rec);

// The labels alone (after an old graph picture is put back); the drawing colour
// is DrawColour afterwards.  Uses the time formatter, so DisplayUnit and
// DisplayValue change.
void DrawLabels(platform::GraphicsDevice& g, const console::Console& c, kwel_record::CircuitRecord& rec);

}  // namespace kwel
