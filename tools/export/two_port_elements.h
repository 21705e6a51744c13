// The elements of a frequency-domain circuit as the lines of a SPICE netlist, in
// SI units, each giving the admittances the analysis stamps at every frequency:
// element values stored at the reference frequency become capacitors, inductors
// with their loss |b| / Q as a resistance proportional to the frequency (ngspice's
// `hertz`), transistor susceptances, built-in or typed (a capacitive one through a
// capacitor, an inductive one through an inductor, fed by a copy of the control
// voltage), lines as lossless lines with a resistive pad for a constant
// attenuation.  Then the resistors that give every node a path to ground without
// changing the result (ground_paths.h).  Node k is "nk", the input's minus node
// ground 0.
#pragma once

#include <string>

#include "ac_record/circuit_record.h"

namespace circuit_export {

std::string TwoPortElements(const ac_record::AcCircuitRecord& record);

}  // namespace circuit_export
