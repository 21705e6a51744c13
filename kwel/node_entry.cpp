#include "kwel/node_entry.h"

#include "console/field_hint.h"
#include "kwel/session.h"

namespace kwel {

namespace {
bool UsesCouplings(const kwel_record::CircuitRecord& r) { return r.UsedElements.Str().find('M') != std::string::npos; }
}  // namespace

void NodeCountEntry(Session& s) {
  console::Console& c = s.console;
  kwel_record::CircuitRecord& r = s.Rec();
  const int least = UsesCouplings(r) ? 3 : 2;
  const console::FieldHint hint(c, "Number of nodes: " + console::WholeRange(least, kwel_record::ListSize));
  for (;;) {
    c.Write(13);
    c.Write("Number of nodes (" + std::to_string(least) + " - " + std::to_string(kwel_record::ListSize) + ") :");
    r.NodeCount = s.fields.ReadSmallInt(1, kwel_record::ListSize + 1);
    const int row = c.FieldRow();  // the prompt's row, after any scrolling
    c.WriteLine();
    if (r.NodeCount >= least) return;
    c.ErrorBeep();
    c.GotoXY(1, row);
    c.ClrEol();
  }
}

void ReferenceNodeEntry(Session& s) {
  console::Console& c = s.console;
  kwel_record::CircuitRecord& r = s.Rec();
  const int row = c.WhereY();
  const console::FieldHint hint(c, "Reference node: " + console::WholeRange(1, r.NodeCount));
  for (;;) {
    c.Write("Reference node :");
    const int node = s.fields.ReadNumberField(2, nullptr, 1, r.NodeCount);
    if (node >= 1 && node <= r.NodeCount) {
      r.ReferenceNode = static_cast<std::uint8_t>(node);
      break;
    }
    c.ErrorBeep();
    c.GotoXY(1, row);
    c.ClrEol();
  }
  kwel_record::RebuildNodeMap(r, s.nodeMap);
}

void ScopeNodeEntry(Session& s) {
  console::Console& c = s.console;
  kwel_record::CircuitRecord& r = s.Rec();
  const int above = r.NodeCount + 1;
  c.WriteLine();
  c.Write("Scope nodes : ");
  c.MarkField();
  r.ScopeNode1 = s.fields.ReadSmallInt(0, above, "Scope node");
  c.Write("-  ");
  c.MarkField();
  r.ScopeNode2 = s.fields.ReadSmallInt(0, above, "Scope node");
  c.GotoField(0);
  c.WriteLine();
}

}  // namespace kwel
