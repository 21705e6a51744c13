// Operational amplifiers: 1 MOhm between the inputs and, at the output, a source
// of bias + gain * (V(+) - V(-)) volts against the common node behind 10 Ohm.
// After each solve the working gain and bias are adjusted so that the output
// stays inside the supply limits with a soft knee in the outer 5 % of the range.
#pragma once

#include "kwel_record/circuit_record.h"
#include "network/network.h"
#include "transient/assembly.h"

namespace transient {

void AddOpAmps(Assembly& a);

// Adjusts OpAmpGain(k) and OpAmpBias(k) to the solved voltages v and sets
// NotConverged while the op amp's model is still moving.
void UpdateOpAmp(kwel_record::CircuitRecord& rec, int k, const network::NodeVector& v, double tolerance);

}  // namespace transient
