// The summary shown after a circuit file is loaded: node count and reference node,
// the element count of each kind, and the time unit.  It also renumbers the engine's
// nodes for the loaded reference node and marks any old graph as not showing this
// circuit.
#pragma once

namespace kwel {

struct Session;

void ShowCircuitSummary(Session& s);

}  // namespace kwel
