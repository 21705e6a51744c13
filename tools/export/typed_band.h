// The frequency band and the chart's reference admittance set from the command
// line, as the graph and chart dialogues set them when the user types them: a
// band wider than a decade starts at the power of ten below its typed start, and
// the chart steps by a tenth of the decade of the band's start.
#pragma once

#include "ac_record/circuit_record.h"

namespace circuit_export {

// BandStart, BandEnd, DecadeGrid and the chart's FrequencyStep from a typed band
// (in the circuit's frequency unit); 0 < from < to.
void SetTypedBand(ac_record::AcCircuitRecord& record, double from, double to);

// The chart's reference admittance in mS, kept where the chart keeps it.
void SetReferenceAdmittance(ac_record::AcCircuitRecord& record, double millisiemens);

}  // namespace circuit_export
