// Exponential junction laws of the diode and the bipolar transistor, clamped so
// that nothing overflows: above 0.8 V a law is continued along its tangent at
// 0.8 V, and exponents at or below -88 count as 0.
#pragma once

#include "transient/assembly.h"

namespace transient {

struct ExpResult {
  double current;  // Is * exp(min(v, 0.8) / vt), mA
  bool clamped;    // the voltage was held at 0.8 V
};

struct JunctionResult {
  double current;      // mA
  double conductance;  // mS
};

ExpResult ExpCurrent(double v, double is, double vt);

// A bipolar junction (Is 1.0E-10 mA, VT 0.026 V) carrying p1 - p2.
JunctionResult JunctionCurrent(double p1, double p2);

// The diode law (Is 1.0E-6 mA, n*VT 0.04 V) at the voltage v across it.
JunctionResult DiodeModel(double v);

// Each diode, linearised at its stored iterate DiodeVoltage.
void AddDiodes(Assembly& a);

}  // namespace transient
