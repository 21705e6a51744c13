// The Change menu of the main menu: an element kind of the circuit (its elements
// re-entered, appended or removed), tErm. resistance (Rg and Rl), Nodes (the
// two node pairs), File (another circuit, loaded at the next turn of the main menu
// with the chart's settings kept) and Quit.  Each Change gives the next locus a new
// colour.
#pragma once

#include "zepin/zepin_session.h"

namespace zepin {

void ChangeMenu(Session& s);

// The File command's load: the band, its step, the reference admittance and the
// locus colour survive it.
void ReloadKeepingGraph(Session& s);

}  // namespace zepin
