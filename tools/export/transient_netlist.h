// A transient circuit as a SPICE netlist that ngspice runs as it stands.
//
// Units become SI (the circuit's time unit, kOhm, mS, mA and the capacitance and
// inductance units tied to the time unit).  Node k is "nk"; the reference node is
// SPICE's ground 0.  Every element carries the equations of the transient engine:
// the waveforms and the device laws as behavioural sources (evaluated at each
// time point, as the engine samples them), resistors, capacitors, inductors with
// their series resistance and couplings as such, the op amp as an ideal amplifier
// with the soft output limits.  Where SPICE cannot express an element exactly a
// comment line before it says what differs.
//
// The .tran line steps by the scope graph's time per pixel with backward Euler
// (gear of order 1) and prints the two scope nodes.
#pragma once

#include <string>

#include "kwel_record/circuit_record.h"

namespace circuit_export {

std::string TransientNetlist(const kwel_record::CircuitRecord& rec, const std::string& title);

}  // namespace circuit_export
