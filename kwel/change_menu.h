// The Change command: a sub-menu of the kinds in use, the node settings and the
// circuit file; an element kind leads to its elements, Nodes to the reference and
// scope nodes, File to another circuit file shown with the present display
// settings; every branch ends with the offer to save.
#pragma once

namespace kwel {

struct Session;

void ChangeMenu(Session& s);

// Loads another circuit file, keeping the scope and time settings in force.
void LoadAnotherCircuit(Session& s);

}  // namespace kwel
