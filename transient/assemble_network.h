// The nodal equations of one iteration: every element kind in the order the kinds
// were chosen (the sources first), each adding to the matrix and right-hand side.
#pragma once

#include "transient/assembly.h"

namespace transient {

void AssembleNetwork(Assembly& a);

}  // namespace transient
