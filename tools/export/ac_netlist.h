// A frequency-domain circuit as a SPICE netlist for ngspice's AC analysis: the
// two-port with the source resistance Rg and a 1 V AC source at the input, the
// load resistance Rl at the output, .ac over the stored band and .print of the
// output voltage, which is the voltage gain V2 / Vs.
//
// Element values stored at the reference frequency become SI elements that give
// the same admittances at every frequency: capacitors, inductors, transistor
// susceptances (capacitive transadmittances through a copying source), lines as
// lossless or distortionless lines.  An inductor's loss, a conductance that falls
// with the frequency, has no SPICE element: it becomes the parallel resistance
// equal at the reference frequency, with a comment line; so do the susceptances of
// typed y-parameters that do not grow in proportion with the frequency.
#pragma once

#include <string>

#include "ac/ac_circuit_record.h"

namespace circuit_export {

std::string AcNetlist(const ac::AcCircuitRecord& record, const std::string& title);

}  // namespace circuit_export
