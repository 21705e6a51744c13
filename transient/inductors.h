// Inductors with series resistance and the mutual inductances between them, as
// companion models of the backward-Euler rule with the fixed step h.
//
// An inductor's history current is computed afresh in every iteration from its
// accepted ("old") value and the previous voltages; at the operating point it is 0
// and the inductor is its series resistance; at the first step after it (t = h)
// it is the operating-point current.
#pragma once

#include "transient/assembly.h"

namespace transient {

void AddInductors(Assembly& a);

// Adds the difference between each coupled pair and its two single inductors.
// Reads the inductor histories AddInductors has just computed, so it must come
// after it in the assembly.
void AddCouplings(Assembly& a);

}  // namespace transient
