// A frequency-domain circuit as a SPICE netlist for ngspice's AC analysis.
//
// The circuit is a subcircuit `twoport` whose pins are the port nodes (the input's
// plus node, the output's plus and minus nodes; the input's minus node is ground
// 0), written by TwoPortElements.  Three copies of it are driven as the programs
// see it: with Rg and a 1 V source at the input and Rl at the output, whose output
// voltage is the voltage gain V2 / Vs; with 1 A into the input and Rl at the
// output, whose input voltage is 1 / Yin; with Rg at the input and 1 A into the
// output, whose output voltage is 1 / Yout.  The first copy's pins keep the
// circuit's node names (nk), the others' are ik and ok.  An .ac sweep over the
// stored band passes through the gain graph's points; .print lines give the gain
// (dB, phase, real and imaginary part) and Yin and Yout (S, real and imaginary).
#pragma once

#include <string>

#include "ac_record/circuit_record.h"

namespace circuit_export {

std::string AcNetlist(const ac_record::AcCircuitRecord& record, const std::string& title);

}  // namespace circuit_export
