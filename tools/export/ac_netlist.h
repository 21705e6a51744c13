// A frequency-domain circuit as a SPICE netlist for ngspice's AC analysis: the
// two-port with the source resistance Rg and a 1 V AC source at the input, the
// load resistance Rl at the output, .ac over the stored band and .print of the
// output voltage, which is the voltage gain V2 / Vs.
//
// Element values stored at the reference frequency become SI elements that give
// the same admittances at every frequency: capacitors, inductors with their loss
// |b| / Q as a resistance proportional to the frequency (ngspice's `hertz`),
// transistor susceptances, built-in or typed (a capacitive one through a capacitor,
// an inductive one through an inductor, fed by a copy of the control voltage),
// lines as lossless lines, with a resistive pad for a constant attenuation.
#pragma once

#include <string>

#include "ac/ac_circuit_record.h"

namespace circuit_export {

std::string AcNetlist(const ac::AcCircuitRecord& record, const std::string& title);

}  // namespace circuit_export
