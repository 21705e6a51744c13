// The count of a kind and the entry of its elements in turn.
#include <algorithm>
#include <array>
#include <optional>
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
  using ac_record::AcKind;
  // The entry routine of each kind.
  struct EntryRoutine {
    AcKind kind;
    void (AcEntry::*enter)(int i);
  };
  static constexpr std::array<EntryRoutine, ac_record::kAcKindCount> kRoutines{{
      {AcKind::Resistor, &AcEntry::EnterResistor},
      {AcKind::Capacitor, &AcEntry::EnterCapacitor},
      {AcKind::Inductor, &AcEntry::EnterInductor},
      {AcKind::Mutual, &AcEntry::EnterMutual},
      {AcKind::Line, &AcEntry::EnterLine},
      {AcKind::OpAmp, &AcEntry::EnterOpAmp},
      {AcKind::Transistor, &AcEntry::EnterTransistor},
      {AcKind::Source, &AcEntry::EnterSource},
  }};
  static_assert(ac_record::CoversEveryAcKind(kRoutines));
  const std::optional<AcKind> kind = ac_record::AcKindOfLetter(r_.CurrentKind);
  if (kind) (this->*kRoutines[ac_record::Index(*kind)].enter)(i);
}

}  // namespace ac_program
