// Changing the elements of one kind from the Change menu: the list of the kind and
// the choice of an element, and the removal with the renumbering it causes.
#include <string>

#include "console/coupling_removal.h"
#include "console/field_hint.h"
#include "kwel/column_header.h"
#include "kwel/element_lines.h"
#include "kwel/kwel_entry.h"
#include "kwel/shift_lists.h"
#include "kwel_record/element_kinds.h"

namespace kwel {

namespace {

constexpr int kEsc = -1;
constexpr int kEnterAlone = -2;

// After inductor `removed` went: the couplings that named it go too, and those that
// name a later inductor follow its new number, so no coupling points at a removed
// or a wrong inductor.
void RenumberCouplings(kwel_record::CircuitRecord& r, int removed) {
  console::RemoveInductorFromCouplings(r.CouplingInductorA, r.CouplingInductorB, r.CouplingCount, removed,
                                       [&r](int i) { ShiftLists(r, 'M', i); });
}

}  // namespace

// The number typed at the "(?)" prompt of a kind that has elements.
int KwelEntry::AskElementNumber(int count) {
  const char kind = r_.CurrentKind;
  c_.Write(std::string(1, kind) + "(?)   ");
  c_.MarkField();
  const console::FieldHint hint(c_, console::ElementNumberHint(kind, count, kwel_record::ListSize));
  int n = 0;
  for (;;) {
    c_.GotoField(-3);
    c_.ClrEol();
    n = fields_.ReadNumberField(2, &c_.Description().help.elementNumber, 0, count + 1);
    if (n > count + 1 || (n == count + 1 && count >= kwel_record::ListSize)) {
      // Beyond the next free number, or no room left for one more.
      c_.ErrorBeep();
      continue;
    }
    if (n == 0 && count == 1) {
      c_.ErrorBeep();  // the last element of a kind stays
      n = kEsc;
    }
    break;
  }
  c_.GotoField(0);
  return n;
}

void KwelEntry::FollowUpCouplings(char removedKind) {
  if (!kwel_record::InUsedElements(r_, 'M')) return;
  if (console::CouplingsLeaveUse(r_.InductorCount, r_.CouplingCount)) {
    // A single inductor couples with nothing, and no coupling may be left: the
    // mutual inductances go.
    kwel_record::DropFromUsedElements(r_, 'M');
    r_.CouplingCount = 0;
    return;
  }
  if (removedKind != 'L') return;
  // The couplings name inductors by number; the user puts them right.
  r_.CurrentKind = 'M';
  c_.DrawRule(196);
  ChangeElements();
  r_.CurrentKind = 'L';
}

int KwelEntry::ChooseElement() {
  const char kind = r_.CurrentKind;
  WriteColumnHeader(c_, r_, kind, HeaderForm::Screen);
  WriteElementLines(c_, r_, kind);
  std::uint8_t& count = kwel_record::ElementCount(r_, kind);
  int n = 1;
  if (count > 0) {
    n = AskElementNumber(count);
    if (n == count + 1) ++count;
  } else if (kind == 'M' && r_.InductorCount < 2) {
    c_.ErrorBeep();  // a coupling needs two inductors
    n = kEsc;
  } else {
    // The first element of an empty kind is appended like any other, and its kind
    // is in use again.
    count = 1;
    if (!kwel_record::InUsedElements(r_, kind)) r_.UsedElements.Append(kind);
  }
  c_.Write(13);
  c_.DelLine();
  c_.DrawRule(205);
  if (n >= 0) r_.LastIndex = static_cast<std::uint8_t>(n);
  return n;
}

void KwelEntry::RemoveElement() {
  const char kind = r_.CurrentKind;
  std::uint8_t& count = kwel_record::ElementCount(r_, kind);
  const int row = c_.WhereY();
  const console::FieldHint hint(c_, std::string("Remove ") + kind + "(?): " + console::WholeRange(1, count));
  int n = 0;
  for (;;) {
    c_.Write(std::string("Remove ") + kind + "(?): ");
    n = fields_.ReadNumberField(2, &c_.Description().help.removalNumber, 1, count);
    c_.GotoXY(1, row);
    c_.ClrEol();
    if (n == kEsc || n == kEnterAlone) return;  // no element named: nothing removed
    if (n >= 1 && n <= count) break;
    c_.ErrorBeep();
  }
  ShiftLists(r_, kind, n);
  --count;
  if (kind == 'L') RenumberCouplings(r_, n);
  c_.GotoXY(1, row);
  c_.DelLine();
  WriteElementLines(c_, r_, kind);
  FollowUpCouplings(kind);
}

void KwelEntry::ChangeElements() {
  const int n = ChooseElement();
  if (n >= 1) {
    int first = n;
    int last = n;
    EditKind(first, last);
  } else if (n == 0) {
    RemoveElement();
  }
}

}  // namespace kwel
