// Closing the gap a removed element leaves in the fields of its kind.
#pragma once

#include "ac_record/circuit_record.h"

namespace ac_program {

// Every stored field of `kind` (value arrays, node arrays, transistor types and
// parameter records, all five real arrays of M): entry i takes entry i + 1 for
// i = n .. count - 1, the entry at `count` keeping its old content.  The count
// itself is not changed.
void ShiftElements(ac_record::AcCircuitRecord& r, char kind, int n, int count);

// After inductor n went: a mutual inductance naming it goes (the later ones move up
// and MutualCount goes down), and one naming an inductor above n names it by its new
// number, so it still couples the same two inductors.
void RenumberCoupledInductors(ac_record::AcCircuitRecord& r, int n);

}  // namespace ac_program
