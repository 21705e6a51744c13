// The Numeric command: the node voltages at one moment t, computed from the
// operating point at t = 0 and printed as a table against the reference node.
#pragma once

namespace kwel_record {
struct CircuitRecord;
}  // namespace kwel_record

namespace kwel {

struct Session;

void NumericCommand(Session& s);

// The table of all node voltages in NodeVector, two nodes to a line.
void WriteVoltageTable(Session& s);

}  // namespace kwel
