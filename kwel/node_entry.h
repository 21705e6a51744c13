// The node settings of a circuit: the node count (typed with the circuit), the
// reference node all voltages are measured against, and the two scope nodes the
// graph shows.
#pragma once

namespace kwel {

struct Session;

// "Number of nodes (min - 50) :" until a count of at least min (3 with mutual
// inductances, else 2) is typed.
void NodeCountEntry(Session& s);

// "Reference node :", then the engine's node numbering for it.
void ReferenceNodeEntry(Session& s);

// "Scope nodes : " a - b; the two may be equal.
void ScopeNodeEntry(Session& s);

}  // namespace kwel
