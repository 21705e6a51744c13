#include "kwel/element_choice.h"

#include <string>

#include "console/coupling_removal.h"
#include "console/field_hint.h"
#include "kwel/column_header.h"
#include "kwel/edit_kind.h"
#include "kwel/element_lines.h"
#include "kwel/session.h"
#include "kwel/shift_lists.h"

namespace kwel {

namespace {

constexpr int kEsc = -1;
constexpr int kEnterAlone = -2;

bool Used(const kwel_record::CircuitRecord& r, char kind) { return r.UsedElements.Str().find(kind) != std::string::npos; }

void DropUsed(kwel_record::CircuitRecord& r, char kind) {
  std::string used = r.UsedElements.Str();
  used.erase(used.find(kind), 1);
  r.UsedElements.Set(used);
}

// The number typed at the "(?)" prompt of a kind that has elements.
int AskElementNumber(Session& s, int count) {
  console::Console& c = s.console;
  const char kind = s.Rec().CurrentKind;
  c.Write(std::string(1, kind) + "(?)   ");
  c.MarkField();
  const console::FieldHint hint(c, console::ElementNumberHint(kind, count, kwel_record::ListSize));
  int n = 0;
  for (;;) {
    c.GotoField(-3);
    c.ClrEol();
    n = s.fields.ReadNumberField(2, &c.Description().help.elementNumber, 0, count + 1);
    if (n > count + 1 || (n == count + 1 && count >= kwel_record::ListSize)) {
      // Beyond the next free number, or no room left for one more.
      c.ErrorBeep();
      continue;
    }
    if (n == 0 && count == 1) {
      c.ErrorBeep();  // the last element of a kind stays
      n = kEsc;
    }
    break;
  }
  c.GotoField(0);
  return n;
}

// After inductor `removed` went: the couplings that named it go too, and those that
// name a later inductor follow its new number, so no coupling points at a removed
// or a wrong inductor.
void RenumberCouplings(kwel_record::CircuitRecord& r, int removed) {
  console::RemoveInductorFromCouplings(r.CouplingInductorA, r.CouplingInductorB, r.CouplingCount, removed,
                                       [&r](int i) { ShiftLists(r, 'M', i); });
}

void FollowUpCouplings(Session& s, char removedKind) {
  kwel_record::CircuitRecord& r = s.Rec();
  if (!Used(r, 'M')) return;
  if (console::CouplingsLeaveUse(r.InductorCount, r.CouplingCount)) {
    // A single inductor couples with nothing, and no coupling may be left: the
    // mutual inductances go.
    DropUsed(r, 'M');
    r.CouplingCount = 0;
    return;
  }
  if (removedKind != 'L') return;
  // The couplings name inductors by number; the user puts them right.
  r.CurrentKind = 'M';
  s.console.DrawRule(196);
  ChangeElements(s);
  r.CurrentKind = 'L';
}

}  // namespace

int ChooseElement(Session& s) {
  kwel_record::CircuitRecord& r = s.Rec();
  console::Console& c = s.console;
  const char kind = r.CurrentKind;
  WriteColumnHeader(c, r, kind, HeaderForm::Screen);
  WriteElementLines(c, r, kind);
  std::uint8_t& count = kwel_record::ElementCount(r, kind);
  int n = 1;
  if (count > 0) {
    n = AskElementNumber(s, count);
    if (n == count + 1) ++count;
  } else if (kind == 'M' && r.InductorCount < 2) {
    c.ErrorBeep();  // a coupling needs two inductors
    n = kEsc;
  } else {
    // The first element of an empty kind is appended like any other, and its kind
    // is in use again.
    count = 1;
    if (!Used(r, kind)) r.UsedElements.Append(kind);
  }
  c.Write(13);
  c.DelLine();
  c.DrawRule(205);
  if (n >= 0) r.LastIndex = static_cast<std::uint8_t>(n);
  return n;
}

void RemoveElement(Session& s) {
  kwel_record::CircuitRecord& r = s.Rec();
  console::Console& c = s.console;
  const char kind = r.CurrentKind;
  std::uint8_t& count = kwel_record::ElementCount(r, kind);
  const int row = c.WhereY();
  const console::FieldHint hint(c, std::string("Remove ") + kind + "(?): " + console::WholeRange(1, count));
  int n = 0;
  for (;;) {
    c.Write(std::string("Remove ") + kind + "(?): ");
    n = s.fields.ReadNumberField(2, &c.Description().help.removalNumber, 1, count);
    c.GotoXY(1, row);
    c.ClrEol();
    if (n == kEsc || n == kEnterAlone) return;  // no element named: nothing removed
    if (n >= 1 && n <= count) break;
    c.ErrorBeep();
  }
  ShiftLists(r, kind, n);
  --count;
  if (kind == 'L') RenumberCouplings(r, n);
  c.GotoXY(1, row);
  c.DelLine();
  WriteElementLines(c, r, kind);
  FollowUpCouplings(s, kind);
}

void ChangeElements(Session& s) {
  const int n = ChooseElement(s);
  if (n >= 1) {
    int first = n;
    int last = n;
    EditKind(s, first, last);
  } else if (n == 0) {
    RemoveElement(s);
  }
}

}  // namespace kwel
