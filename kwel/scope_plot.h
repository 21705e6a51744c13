// The scope loop: one time point per pixel column from ScopeStart to ScopeEnd, the
// voltages of the two scope nodes drawn as lines from column to column.  A key
// pressed during the loop ends it at that column and is left for the next prompt.
#pragma once

namespace kwel_record {
struct CircuitRecord;
}  // namespace kwel_record

namespace kwel {

struct Session;

// The row of a node's voltage against the reference node, from NodeVector.
int NodeRow(const kwel_record::CircuitRecord& r, int node);

// Runs the solution across the window and draws both curves in DrawColour.
void PlotCurves(Session& s);

}  // namespace kwel
