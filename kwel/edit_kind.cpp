// Entering or re-entering elements first..last of the kind being edited.
#include "kwel/column_header.h"
#include "kwel/kind_names.h"
#include "kwel/kwel_entry.h"
#include "kwel_record/element_kinds.h"
#include "kwel_record/typed_values.h"

namespace kwel {

void KwelEntry::EditKind(int& first, int& last) {
  const char kind = r_.CurrentKind;
  if (first == 0) {
    // With couplings in use, the lower bound handed to the count field is 1 instead of 0, because
    // couplings name inductors by number.
    const bool pairsNeeded = kind == 'L' && kwel_record::InUsedElements(r_, 'M');
    c_.Write("Number " + std::string(KindPlural(kind)) + " : ");
    const int count =
        fields_.ReadSmallInt(pairsNeeded ? 1 : 0, kwel_record::ListSize, "Number of " + std::string(KindPlural(kind)));
    kwel_record::ElementCount(r_, kind) = static_cast<std::uint8_t>(count);
    last = count;
    c_.WriteLine();
    first = 1;
    WriteColumnHeader(c_, r_, kind, HeaderForm::Screen);
  }
  r_.LastIndex = static_cast<std::uint8_t>(last);
  // A count of 0 gives first 1 and last 0, so no element is entered, but the source values below
  // are still recomputed.
  for (int i = first; i <= last; ++i) {
    EnterElement(i);
    c_.WriteLine();
  }
  kwel_record::RecomputeSourceFlags(r_);
}

}  // namespace kwel
