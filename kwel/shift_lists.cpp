/*
 * Shifts by the count still stored, which must therefore include the removed element; an unknown
 * kind letter changes nothing.
 */
#include "kwel/shift_lists.h"

#include <optional>

#include "kwel_record/element_kinds.h"

namespace kwel {

void ShiftLists(kwel_record::CircuitRecord& r, char kind, int n) {
  const std::optional<kwel_record::KwelKind> found = kwel_record::KwelKindOfLetter(kind);
  if (!found) return;
  kwel_record::ShiftKindLists(r, *found, n, kwel_record::ElementCount(r, *found));
}

}  // namespace kwel
