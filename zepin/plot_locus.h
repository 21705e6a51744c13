// The locus run: the two markers, the readout and the locus over the band, drawn
// point by point; a key ends it early and stays for the next prompt.
#pragma once

#include "ac/ac_analysis.h"
#include "ac_record/circuit_record.h"
#include "ac/locus_frequency.h"
#include "platform/machine/machine.h"
#include "zepin/chart_geometry.h"
#include "zepin/chart_values.h"

namespace zepin {

struct LocusRun {
  platform::Machine& machine;
  ac_record::AcCircuitRecord& record;
  ac::AcAnalysis& analysis;
  const ChartGeometry& chart;
  const ChartMarkers& markers;
  AdmittanceKind kind;
  // Worker threads for a long locus (0: every point on this thread).
  int workers = 0;
};

// The step of the locus: a tenth of the decade below BandStart.
using ac::LocusStep;

// Draws in DrawColour with the line style set before (dotted over a kept chart).
// Returns the number of locus points drawn.
long long PlotLocus(const LocusRun& run);

}  // namespace zepin
