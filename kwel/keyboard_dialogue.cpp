#include "kwel/keyboard_dialogue.h"

#include <string>

#include "kwel/edit_kind.h"
#include "kwel/kind_names.h"
#include "kwel/node_entry.h"
#include "kwel/save_question.h"
#include "kwel/session.h"

namespace kwel {

namespace {

constexpr char kMicro = MicroSign;

bool Used(const CircuitRecord& r, char kind) { return r.UsedElements.Str().find(kind) != std::string::npos; }

void AddKind(Session& s, char kind) {
  CircuitRecord& r = s.Rec();
  s.console.AddUsedElement(kind, r.UsedElements, r.ElementOrder.item, KindLimit, r.CurrentIndex);
}

// Couplings are assembled after the inductors they couple: M goes right behind L.
void PlaceCouplingsAfterInductors(CircuitRecord& r) {
  int l = 0;
  int m = 0;
  for (int i = 1; i <= r.KindCount; ++i) {
    if (r.ElementOrder(i) == 'L') l = i;
    if (r.ElementOrder(i) == 'M') m = i;
  }
  if (l == 0 || m == 0 || m == l + 1) return;
  if (m > l) {
    for (int i = m; i > l + 1; --i) r.ElementOrder(i) = r.ElementOrder(i - 1);
    r.ElementOrder(l + 1) = 'M';
  }
}

void ChooseTimeUnit(Session& s) {
  console::Console& c = s.console;
  CircuitRecord& r = s.Rec();
  c.Write("Time in ns (1), ");
  c.Write(static_cast<std::uint8_t>(kMicro));
  c.Write("s (2), ms (3) :");
  char key = 0;
  c.ExpectKeys("123");
  do {
    key = c.ReadUpperKey();
  } while (key < '1' || key > '3');
  c.GotoXY(1, c.WhereY());
  c.DelLine();
  switch (key) {
    case '1':
      r.TimeUnit = 'n';
      r.CapacitancePrefix.Set("p");
      r.InductancePrefix.Set(std::string(1, kMicro));
      break;
    case '2':
      r.TimeUnit = kMicro;
      r.CapacitancePrefix.Set("n");
      r.InductancePrefix.Set("m");
      break;
    default:
      r.TimeUnit = 'm';
      r.CapacitancePrefix.Set(std::string(1, kMicro));
      r.InductancePrefix.Set("");
      break;
  }
}

void NodeSettings(Session& s) {
  do {
    NodeCountEntry(s);
    ReferenceNodeEntry(s);
    ScopeNodeEntry(s);
    s.console.WriteLine();
    s.Rec().Answer = s.console.AskGoOnCorrect();
  } while (s.Rec().Answer != 'P');
}

void AllElements(Session& s) {
  CircuitRecord& r = s.Rec();
  for (int k = 1; k <= r.KindCount; ++k) {
    r.CurrentKind = r.ElementOrder(k);
    int first = 0;
    int last = 0;
    do {
      EditKind(s, first, last);
      r.Answer = s.console.AskGoOnCorrect();
    } while (r.Answer != 'P');
    s.console.DrawRule(196);
  }
}

}  // namespace

void ChooseKinds(Session& s) {
  console::Console& c = s.console;
  CircuitRecord& r = s.Rec();
  c.WriteLine("Valid elements : E,R,C,L,m,o,t,i,D");
  c.Write("Used elements : E");
  r.CurrentIndex = 2;
  r.ElementOrder(1) = 'E';
  r.NotConverged = 1;  // no inductor chosen yet
  c.ExpectKeys(std::string(KindLetters.substr(1)) + "\r");
  for (;;) {
    const char key = c.ReadUpperKey();
    if (key == 13) break;
    const auto code = static_cast<unsigned char>(key);
    if (KindLetters.find(key) == std::string_view::npos || !r.AllowedKinds.Contains(code) || Used(r, key)) continue;
    if (key == 'L') r.NotConverged = 0;
    if (key == 'M' && r.NotConverged == 1) AddKind(s, 'L');
    AddKind(s, key);
    if (NonlinearLetters.find(key) != std::string_view::npos) {
      ++r.NonlinearKindCount;
      r.NonlinearPresent = 1;
      r.ElementOrder(KindLimit + r.NonlinearKindCount) = key;
    }
  }
  r.KindCount = static_cast<std::uint8_t>(r.CurrentIndex - 1);
  c.WriteLine();
  PlaceCouplingsAfterInductors(r);
}

void KeyboardDialogue(Session& s) {
  ChooseKinds(s);
  s.console.DrawRule(196);
  ChooseTimeUnit(s);
  NodeSettings(s);
  s.console.DrawRule(4);
  AllElements(s);
  AskSaveOnDisk(s);
}

}  // namespace kwel
