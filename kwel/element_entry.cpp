#include "kwel/element_entry.h"

#include <string>

#include "console/field_hint.h"
#include "kwel/entry_kinds.h"
#include "kwel/session.h"
#include "base/number_format.h"

namespace kwel {

void GotoColumn(Session& s, int column) { s.console.GotoXY(column, s.console.FieldRow()); }

double ReadNonzeroReal(Session& s, double lo, double hi, std::string_view what) {
  console::Console& c = s.console;
  const console::FieldHint hint(c, console::HintLine(what, "not 0, " + console::RealRange(lo, hi, false)));
  for (;;) {
    const int column = c.WhereX();
    const double value = s.fields.ReadRealOpen(lo, hi);
    if (value != 0.0) return value;
    GotoColumn(s, column);
    c.ErrorBeep();
    c.ClrEol();
  }
}

void ReadSingleNode(Session& s, std::uint8_t& node, int maxNode) {
  console::Console& c = s.console;
  const console::FieldHint hint(c, "node: " + console::WholeRange(1, maxNode));
  c.MarkField();
  for (;;) {
    const int typed = s.fields.ReadNumberField(2, nullptr, 1, maxNode);
    if (typed == -2) {
      c.GotoField(-3);
      c.Write(std::to_string(node) + "  ");
      return;
    }
    if (typed >= 1 && typed <= maxNode) {
      node = static_cast<std::uint8_t>(typed);
      c.GotoField(0);
      return;
    }
    c.GotoField(-3);
    c.ClrEol();
    c.ErrorBeep();
    c.GotoField(-3);
  }
}

void EnterElement(Session& s, int k) {
  kwel_record::CircuitRecord& r = s.Rec();
  const char kind = r.CurrentKind;
  r.CurrentIndex = static_cast<std::uint8_t>(k);
  if (kind == 'D') {
    s.console.Write(" D" + base::FormatInt(k, 0) + "      ");
  } else {
    s.console.Write(std::string(1, kind) + base::FormatInt(k, 2) + "      ");
  }
  switch (kind) {
    case 'R': EnterResistor(s, k); break;
    case 'C': EnterCapacitor(s, k); break;
    case 'L': EnterInductor(s, k); break;
    case 'M': EnterCoupling(s, k); break;
    case 'O': EnterOpAmp(s, k); break;
    case 'T': EnterTransistor(s, k); break;
    case 'I': EnterVccs(s, k); break;
    case 'E': EnterSource(s, k); break;
    case 'D': EnterDiode(s, k); break;
    default: break;
  }
}

}  // namespace kwel
