// The scope loop: one time point per pixel column from ScopeStart to ScopeEnd, the
// voltages of the two scope nodes drawn as lines from column to column.  A key
// pressed during the loop ends it at that column and is left for the next prompt.
#pragma once

namespace kwel {

struct Session;
struct CircuitRecord;

// The row of a node's voltage against the reference node, from NodeVector.
int NodeRow(const CircuitRecord& r, int node);

// Runs the solution across the window and draws both curves in DrawColour.
void PlotCurves(Session& s);

}  // namespace kwel
