/*
 * Checks the letter, position and count before ShiftKindLists moves the entries, and uses the same
 * shift to drop mutual inductances.
 */
#include "ac_program/shift_elements.h"

#include <algorithm>
#include <optional>

#include "ac_record/element_kinds.h"
#include "console/coupling_removal.h"

namespace ac_program {

void ShiftElements(ac_record::AcCircuitRecord& r, char kind, int n, int count) {
  // A count byte can hold up to 255, but the lists end at 50.
  count = std::min(count, ac_record::kElementLimit);
  const std::optional<ac_record::AcKind> found = ac_record::AcKindOfLetter(kind);
  if (n < 1 || !found) return;
  ac_record::ShiftKindLists(r, *found, n, count);
}

void RenumberCoupledInductors(ac_record::AcCircuitRecord& r, int n) {
  // The callback reads MutualCount at each call, since removals lower it.
  console::RemoveInductorFromCouplings(r.CoupledInductorA, r.CoupledInductorB, r.MutualCount, n,
                                       [&r](int i) { ShiftElements(r, 'M', i, r.MutualCount); });
}

}  // namespace ac_program
