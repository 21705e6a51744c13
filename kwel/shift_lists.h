// Closing the gap an element leaves in the lists of its kind.
#pragma once

#include "kwel_record/circuit_record.h"

namespace kwel {

// For every list of `kind`: entry i takes entry i + 1 for i = n..ElementCount - 1;
// the entry at the old last index keeps its value.  The count is not changed.
void ShiftLists(kwel_record::CircuitRecord& r, char kind, int n);

}  // namespace kwel
