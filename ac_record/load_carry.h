// What survives the load of a circuit file.  The image read from the file replaces
// the whole record; the name of the file just chosen and the letter of the last
// graph are kept aside before the read and put back after it, and the load leaves
// the program in its circuit-loaded state.
#pragma once

#include "ac_record/circuit_record.h"

namespace ac_record {

struct AcLoadCarry {
  base::ShortString<12> CircuitFileName;
  char LastGraph;
};

// Call after the file has been chosen (CircuitFileName holds its name) and before
// the image is read over the record.
AcLoadCarry KeepCarriedFields(const AcCircuitRecord& record);

// Call after the read: puts back CircuitFileName and LastGraph, sets CurrentKind to
// 'a', the last key to 'Z' and NoFileFlag to 0.  DrawColour and ColourScreen are
// re-derived from the adapter by the caller.
void RestoreCarriedFields(AcCircuitRecord& record, const AcLoadCarry& carry);

}  // namespace ac_record
