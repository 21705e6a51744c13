// The node settings of a circuit: the node count (typed with the circuit), the
// reference node all voltages are measured against, and the two scope nodes the
// graph shows.
#include "console/field_hint.h"
#include "kwel/kwel_entry.h"
#include "kwel_record/element_kinds.h"

namespace kwel {

namespace {
bool UsesCouplings(const kwel_record::CircuitRecord& r) { return kwel_record::InUsedElements(r, 'M'); }
}  // namespace

void KwelEntry::NodeCountEntry() {
  const int least = UsesCouplings(r_) ? 3 : 2;
  const console::FieldHint hint(c_, "Number of nodes: " + console::WholeRange(least, kwel_record::ListSize));
  for (;;) {
    c_.Write(13);
    c_.Write("Number of nodes (" + std::to_string(least) + " - " + std::to_string(kwel_record::ListSize) + ") :");
    r_.NodeCount = fields_.ReadSmallInt(1, kwel_record::ListSize + 1);
    const int row = c_.FieldRow();  // the prompt's row, after any scrolling
    c_.WriteLine();
    if (r_.NodeCount >= least) return;
    c_.ErrorBeep();
    c_.GotoXY(1, row);
    c_.ClrEol();
  }
}

void KwelEntry::ReferenceNodeEntry() {
  const int row = c_.WhereY();
  const console::FieldHint hint(c_, "Reference node: " + console::WholeRange(1, r_.NodeCount));
  for (;;) {
    c_.Write("Reference node :");
    const int node = fields_.ReadNumberField(2, nullptr, 1, r_.NodeCount);
    if (node >= 1 && node <= r_.NodeCount) {
      r_.ReferenceNode = static_cast<std::uint8_t>(node);
      break;
    }
    c_.ErrorBeep();
    c_.GotoXY(1, row);
    c_.ClrEol();
  }
  kwel_record::RebuildNodeMap(r_, nodeMap_);
}

void KwelEntry::ScopeNodeEntry() {
  const int above = r_.NodeCount + 1;
  c_.WriteLine();
  c_.Write("Scope nodes : ");
  c_.MarkField();
  r_.ScopeNode1 = fields_.ReadSmallInt(0, above, "Scope node");
  c_.Write("-  ");
  c_.MarkField();
  r_.ScopeNode2 = fields_.ReadSmallInt(0, above, "Scope node");
  c_.GotoField(0);
  c_.WriteLine();
}

}  // namespace kwel
