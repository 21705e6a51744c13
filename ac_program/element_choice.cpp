// Choosing an element of a kind to change, append or remove, and removing one.
#include <string>

#include "ac_program/ac_entry.h"
#include "ac_program/shift_elements.h"
#include "ac_record/element_kinds.h"
#include "ac_record/kind_letters.h"
#include "console/coupling_removal.h"
#include "console/field_hint.h"

namespace ac_program {

namespace {
constexpr int kSingleRule = 196;
constexpr int kDoubleRule = 205;
}  // namespace

int AcEntry::AskElementNumber(int count) {
  c_.Write(std::string(1, r_.CurrentKind) + "(?)   ");
  c_.MarkField();
  const console::FieldHint hint(c_, console::ElementNumberHint(r_.CurrentKind, count, ac_record::kElementLimit));
  int choice = kEscChoice;
  for (;;) {
    c_.GotoField(-3);
    c_.ClrEol();
    choice = fields_.ReadNumberField(2, &c_.Description().help.elementNumber, 0, count + 1);
    // Enter alone may stand for the previous choice; it then passes the same checks.
    if (choice == kEnterAloneChoice && texts_.enterRepeatsChoice) choice = lastChoice_;
    if (choice > count + 1 || (choice == count + 1 && count >= ac_record::kElementLimit)) {
      // Beyond the next free number, or no room for one more.
      c_.ErrorBeep();
      continue;
    }
    if (choice == kRemoveChoice && count == 1) {
      c_.ErrorBeep();  // the last element of a kind stays
      choice = kEscChoice;
    }
    break;
  }
  c_.GotoField(0);
  return choice;
}

int AcEntry::ChooseElement() {
  const char kind = r_.CurrentKind;
  if (!ac_record::IsKindLetter(kind)) return kEscChoice;
  WriteKindHeader(kind);
  ListKind();
  std::uint8_t& count = ac_record::ElementCount(r_, kind);
  int choice = 1;
  if (count > 0) {
    choice = AskElementNumber(count);
    if (choice == count + 1) ++count;
  } else if (kind == 'M' && r_.InductorCount < 2) {
    c_.ErrorBeep();  // a mutual inductance needs two inductors
    choice = kEscChoice;
  } else {
    // The first element of an empty kind is counted like any appended one, and
    // the kind is in use again.
    count = 1;
    if (!Uses(kind)) r_.UsedElements.Append(kind);
  }
  c_.Write(13);
  c_.DelLine();
  c_.DrawRule(kDoubleRule);
  if (choice >= 0) r_.LastIndex = static_cast<std::uint8_t>(choice);
  lastChoice_ = choice;
  return choice;
}

void AcEntry::RemoveElement() {
  const char kind = r_.CurrentKind;
  if (!ac_record::IsKindLetter(kind)) return;
  std::uint8_t& count = ac_record::ElementCount(r_, kind);
  if (count == 0) return;
  const console::FieldHint hint(c_, std::string("To be removed ") + kind + "(?): " + console::WholeRange(1, count));
  int n = 0;
  for (;;) {
    c_.Write(std::string("To be removed ") + kind + "(?) : ");
    n = fields_.ReadNumberField(texts_.removalDigits, &c_.Description().help.removalNumber, 1, count);
    c_.GotoXY(1, c_.WhereY());
    c_.ClrEol();
    if (n >= 1 && n <= count) break;
    if (n >= 0) c_.ErrorBeep();  // no such element
  }
  ac_program::ShiftElements(r_, kind, n, count);
  --count;
  if (kind == 'L') ac_program::RenumberCoupledInductors(r_, n);
  c_.GotoXY(1, c_.WhereY());
  c_.DelLine();
  ListKind();
  FollowUpMutuals(kind);
}

void AcEntry::FollowUpMutuals(char removedKind) {
  if (!Uses('M')) return;
  if (console::CouplingsLeaveUse(r_.InductorCount, r_.MutualCount)) {
    // A single inductor couples with nothing, and no coupling may be left: the
    // mutual inductances go.
    ac_record::DropFromUsedElements(r_, 'M');
    r_.MutualCount = 0;
    return;
  }
  if (removedKind != 'L') return;
  // The user puts the mutual inductances right for the inductors that are left.
  r_.CurrentKind = 'M';
  c_.DrawRule(kSingleRule);
  const int choice = ChooseElement();
  if (choice > 0) {
    EnterKind(choice);
  } else if (choice == kRemoveChoice) {
    RemoveElement();
  }
  r_.CurrentKind = 'L';
}

}  // namespace ac_program
