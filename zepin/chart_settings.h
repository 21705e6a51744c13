// The settings of a new chart, typed on the text screen: the band, the two markers
// and the reference admittance; then the graphics screen with the grid.
#pragma once

#include "ac_record/circuit_record.h"
#include "console/field_entry.h"
#include "graphics/display.h"
#include "zepin/chart_geometry.h"
#include "zepin/chart_values.h"

namespace zepin {

// A band wider than a decade starts at the decade below its start (DecadeGrid 1);
// the step is a tenth of the decade below the start.  0 < BandStart < BandEnd <
// 1E20, BandStart < Marker1 < Marker2 < BandEnd, 0 < ReferenceAdmittance < 100000.
void ChartSettings(ac_record::AcCircuitRecord& record, ChartMarkers& markers, console::FieldEntry& fields,
                   graphics::Display& display, const ChartGeometry& chart);

}  // namespace zepin
