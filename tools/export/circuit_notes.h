// The notes a netlist carries so that spice2circuit gives back the circuit it came
// from without options: comment lines "*@ SUBJECT key=value ...", which SPICE
// skips.  The circuit's note (subject kwel or puxan) holds what no element line
// says: the node count and the node that became ground, the units, the order the
// kinds were typed in, the scope nodes and window or the ports and the names of the
// drive and load elements.  An element's note (subject: the programs' kind letter
// and number, such as e2) holds a value as typed where the element line holds only
// what the analysis takes from it (a period behind a rate, a percentage behind a
// mutual inductance, a line's length behind its angle).
#pragma once

#include <string>

#include "ac_record/circuit_record.h"
#include "kwel_record/circuit_record.h"

namespace circuit_export {

std::string TransientNotes(const kwel_record::CircuitRecord& rec);

// `instance`: the name of the two-port's copy that is the circuit (the others
// serve the admittances); `drive`, `source` and `load`: the names of the AC
// source, Rg and Rl at it.
std::string AcNotes(const ac_record::AcCircuitRecord& rec, const std::string& instance, const std::string& drive,
                    const std::string& source, const std::string& load);

}  // namespace circuit_export
