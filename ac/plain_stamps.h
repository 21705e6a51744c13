// The plain assembler of the element descriptions: each element's values computed
// from the record at the point and its blocks placed into the real (G) and
// imaginary (B) nodal matrices by the network's stamps.
#pragma once

#include "ac/ac_analysis.h"
#include "ac/admittance_blocks.h"
#include "ac_record/circuit_record.h"

namespace ac {

// Adds the block `form` with `values` on `terminals` to `matrix`.
void StampBlock(Form form, const Terminals& terminals, const double* values, network::NetworkMatrix& matrix);

// Adds all elements of kind `letter` at frequency ratio r; a letter that is no kind
// stamps nothing.  The groups of coupled inductors are analysis.Groups, derived
// from the record.
void StampKind(char letter, const ac_record::AcCircuitRecord& record, double ratio, AcAnalysis& analysis);

}  // namespace ac
