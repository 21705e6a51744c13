// The transistor models: three built-in parameter sets and the typed y-parameters.
// Port 1 is base-emitter, port 2 collector-emitter; values in mS.  The built-in b
// values hold at the circuit's reference frequency, whatever it is (the analysis
// multiplies them by the frequency ratio); typed b values hold at the frequency
// they were measured at.
#pragma once

#include "ac/point_frequency.h"


namespace ac {

struct TransistorSet {
  double G[4];  // g11, g12, g21, g22
  double B[4];  // b11, b12, b21, b22
};

// Types 1 (bipolar), 2 (FET) and 3 (MOSFET).
const TransistorSet& BuiltInTransistor(int type);

// A typed susceptance b, measured at MeasurementFrequency (MHz), at the analysis
// frequency f = r * ReferenceFrequency * u (MHz; u = 1, 0.001, 0.000001 for
// FrequencyUnit 3, 2, 1): with t = f / MeasurementFrequency a b greater than 0
// (capacitive) is multiplied by t, a b of 0 or less (inductive) divided by t.  At
// the measurement frequency (t = 1) the typed value holds as it is.  The result
// is the susceptance at f; it gets no further factor r.
double CarriedSusceptance(double b, const Frequency& f);

}  // namespace ac
