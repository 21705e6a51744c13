// The count of a kind and the entry of its elements in turn.
#include <algorithm>
#include <string>

#include "ac_program/ac_entry.h"
#include "ac_program/kind_texts.h"
#include "ac_record/kind_letters.h"

namespace ac_program {

void AcEntry::AskKindCount() {
  const char kind = r_.CurrentKind;
  const std::string name = KindName(kind);
  r_.KindName.Set(name);
  c_.Write("Number of " + name + " : ");
  // Mutual inductances need two inductors at least.
  const int lo = kind == 'L' && Uses('M') ? 1 : 0;
  const std::uint8_t count = fields_.ReadSmallInt(lo, ac_record::kElementLimit, "Number of " + name);
  ac_record::ElementCount(r_, kind) = count;
  r_.LastIndex = count;
  c_.WriteLine();
  WriteColumnHeader(c_, r_, kind);
}

void AcEntry::EnterKind(int first) {
  const char kind = r_.CurrentKind;
  if (!ac_record::IsKindLetter(kind)) return;
  if (first < 0) {
    AskKindCount();
    first = 1;
  }
  // A LastIndex from a loaded image may point past the arrays.
  const int last = std::min<int>(r_.LastIndex, ac_record::kElementLimit);
  for (int i = first; i <= last; ++i) {
    r_.CurrentIndex = static_cast<std::uint8_t>(i);
    EnterElement(i);
    c_.WriteLine();
  }
}

void AcEntry::EnterElement(int i) {
  switch (r_.CurrentKind) {
    case 'R': EnterResistor(i); break;
    case 'C': EnterCapacitor(i); break;
    case 'L': EnterInductor(i); break;
    case 'M': EnterMutual(i); break;
    case 'O': EnterOpAmp(i); break;
    case 'T': EnterTransistor(i); break;
    case 'I': EnterSource(i); break;
    case 'V': EnterLine(i); break;
    default: break;
  }
}

}  // namespace ac_program
