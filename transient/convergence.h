// The convergence test of the Newton iteration: after each solve every device's
// stored iterate takes its new value, and the time point is repeated while any of
// them moved by more than the iteration tolerance.
#pragma once

#include <cstdint>

#include "kwel_record/circuit_record.h"
#include "network/network.h"
#include "transient/run_control.h"

namespace transient {

// s takes the value u; notConverged is set when it moved by more than tolerance.
// The move is measured between the values as stored, so a value that repeats
// exactly counts as no move at all.
void UpdateIterate(base::Real6& s, double u, double tolerance, std::uint8_t& notConverged);

// Clears NotConverged, updates the iterates of the nonlinear kinds in the order
// they were chosen (diodes, transistors, op amps), and sets stopRequested when a
// key is waiting (without reading it).  v holds the voltages of the solve just made.
void CheckConvergence(kwel_record::CircuitRecord& rec, const network::NodeVector& v, double tolerance,
                      RunControl& control, bool& stopRequested);

}  // namespace transient
