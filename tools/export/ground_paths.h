// The paths to ground that the AC netlist adds so that ngspice can solve every
// node, chosen so that they do not change what it computes.
//
// A group of nodes that no element joins to the rest of the circuit by a current
// (a transformer's secondary, joined only by its coupling) floats: the analysis
// fixes only the voltages inside it, and ngspice stops on a singular matrix.  One
// resistor from such a group to ground carries no current (nothing else joins the
// group to ground), so it fixes the group's level and changes no other voltage.
//
// ngspice also solves an operating point before the AC sweep, where capacitors,
// lines and controlled sources carry no direct current: a node reached only
// through them gets a resistor that conducts at DC and is open in the AC sweep
// (1E300 Ohm there), which changes nothing the sweep computes.
#pragma once

#include "ac_record/circuit_record.h"

namespace circuit_export {

struct GroundPaths {
  // The lowest node of each floating group, and of each group the operating
  // point alone would leave without a path (in ascending order).
  int floating[base::NodeLimit];
  int floatingCount = 0;
  int dcOnly[base::NodeLimit];
  int dcOnlyCount = 0;
};

// The groups of the elements of the kinds in use, with the two ports joined (the
// source and the load lie across them).  The input's minus node is ground.
GroundPaths FindGroundPaths(const ac_record::AcCircuitRecord& record);

}  // namespace circuit_export
