// The transistor models: three built-in parameter sets and the typed y-parameters.
// Port 1 is base-emitter, port 2 collector-emitter; values in mS, the b values at
// the reference frequency (the analysis multiplies them by the frequency ratio).
#pragma once

#include "ac/ac_circuit_record.h"

namespace ac {

struct TransistorSet {
  double G[4];  // g11, g12, g21, g22
  double B[4];  // b11, b12, b21, b22
};

// Types 1 (bipolar), 2 (FET) and 3 (MOSFET).
const TransistorSet& BuiltInTransistor(int type);

// A typed susceptance b, measured at MeasurementFrequency (MHz), carried by
// t = r / MeasurementFrequency * u with u = 1, 0.001, 0.000001 for FrequencyUnit
// 3, 2, 1: a b greater than 0 is multiplied by t, a b of 0 or less divided by t.
// The result still gets the factor r that every transistor's b receives.
double CarriedSusceptance(double b, double ratio, double measurementFrequency, int frequencyUnit);

// g and b of transistor i (1-based) at frequency ratio r, b already multiplied by r.
TransistorSet TransistorAt(const AcCircuitRecord& record, int i, double ratio);

}  // namespace ac
