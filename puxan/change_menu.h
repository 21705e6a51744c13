// The Change menu of the main menu: an element kind of the circuit (its elements
// re-entered, appended or removed), tErminate (Rg and Rl), Nodes (the two node
// pairs), File (another circuit, loaded at the next turn of the main menu with the
// graph settings kept) and Quit.  Each Change gives the next curve a new colour.
#pragma once

#include "puxan/session.h"

namespace puxan {

void ChangeMenu(Session& s);

// The File command's load: the band, the gain range, their steps, the kind of
// frequency grid and the curve colour survive it.
void ReloadKeepingGraph(Session& s);

}  // namespace puxan
