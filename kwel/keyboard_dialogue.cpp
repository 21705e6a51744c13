/*
 * Leads the user through typing in a new circuit, step by step, with the answers going into the
 * session's record. The kinds come first because AllElements later walks the element order the
 * record holds, and the time unit is set before any element value is entered. Node settings and
 * each kind's elements are repeated until the answer is 'P'.
 */
#include "kwel/keyboard_dialogue.h"

#include <string>

#include "console/prompt_help.h"
#include "kwel/kind_names.h"
#include "kwel/kwel_entry.h"
#include "kwel/save_question.h"
#include "kwel/session.h"
#include "kwel_record/typed_values.h"

namespace kwel {

namespace {

constexpr char kMicro = kwel_record::MicroSign;

void ChooseTimeUnit(Session& s) {
  console::Console& c = s.console;
  kwel_record::CircuitRecord& r = s.Rec();
  c.Write("Time in ns (1), ");
  c.Write(static_cast<std::uint8_t>(kMicro));
  c.Write("s (2), ms (3) :");
  char key = 0;
  {
    // Lives in a block of its own so that it is destroyed before the prompt line is deleted.
    const console::PromptKeys keys(c, c.Description().help.unitChoice, "123");
    do {
      key = c.ReadUpperKey();
    } while (key < '1' || key > '3');
  }
  c.GotoXY(1, c.WhereY());
  c.DelLine();
  kwel_record::SetTimeUnit(r, key);
}

void NodeSettings(Session& s) {
  do {
    s.entry.NodeCountEntry();
    s.entry.ReferenceNodeEntry();
    s.entry.ScopeNodeEntry();
    s.console.WriteLine();
    s.Rec().Answer = s.console.AskGoOnCorrect();
  } while (s.Rec().Answer != 'P');
}

void AllElements(Session& s) {
  kwel_record::CircuitRecord& r = s.Rec();
  for (int k = 1; k <= r.KindCount; ++k) {
    r.CurrentKind = r.ElementOrder(k);
    // Set outside the repeat loop: the first EditKind call asks for the count and changes first to
    // 1, so a correction re-enters the elements without asking for the count again.
    int first = 0;
    int last = 0;
    do {
      s.entry.EditKind(first, last);
      r.Answer = s.console.AskGoOnCorrect();
    } while (r.Answer != 'P');
    s.console.DrawRule(196);
  }
}

}  // namespace

void ChooseKinds(Session& s) {
  console::Console& c = s.console;
  kwel_record::CircuitRecord& r = s.Rec();
  c.WriteLine("Valid elements : E,R,C,L,m,o,t,i,D");
  c.Write("Used elements : E");
  kwel_record::BeginKindChoice(r);
  // The first kind letter is left out, since the prompt already shows E as used, and \"\r\" is the
  // Enter (13) that ends the loop.
  const console::PromptKeys keys(c, c.Description().help.kinds, std::string(kwel_record::KindLetters.substr(1)) + "\r");
  for (;;) {
    const char key = c.ReadUpperKey();
    if (key == 13) break;
    // One key may add several letters, as M brings L with it, so whatever TakeKind returns is
    // echoed.
    for (char taken : kwel_record::TakeKind(r, key)) c.Write(static_cast<std::uint8_t>(taken));
  }
  kwel_record::EndKindChoice(r);
  c.WriteLine();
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
