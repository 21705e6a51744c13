// The quantities of the loaded two-port, from y11..y22 in analysis.BlockG/BlockB
// (yij = gij + j bij, mS), the source resistance Rg and the load resistance Rl (kOhm):
// Gs = 1/Rg, Gl = 1/Rl.
#pragma once

#include "ac/ac_analysis.h"
#include "ac_record/circuit_record.h"

namespace ac {

struct Admittance {
  double G;  // mS
  double B;  // mS
};

// Stores p = y12 y21, S = Gs + g11 and L = Gl + g22 in analysis.Work.
void PrepareTwoPort(const ac_record::AcCircuitRecord& record, AcAnalysis& analysis);

// After PrepareTwoPort: Yin = y11 - p / (y22 + Gl).
Admittance InputAdmittance(const AcAnalysis& analysis);
// After PrepareTwoPort: Yout = y22 - p / (y11 + Gs).
Admittance OutputAdmittance(const AcAnalysis& analysis);
// A terminating admittance of exactly 0 (y22 + Gl = 0, or y11 + Gs = 0, as an
// active element can make it) has no quotient: with it the numerator vanishes too
// (0 / 0), and the term is taken as 0, leaving Yin = y11 or Yout = y22.  As with a
// gain of a vanishing denominator, the screens then show a number, never a NaN.

// Sets Q to V2 / Vs = -y21 / (Rg Delta), Delta = (y11 + Gs)(y22 + Gl) - y12 y21, the
// output voltage over the open-circuit source voltage.  Runs PrepareTwoPort; leaves
// Q and |Q|^2 in analysis.Work and returns |Q|^2.
double VoltageGain(const ac_record::AcCircuitRecord& record, AcAnalysis& analysis);

// Sets Q to y21 / (y11 + Rl (y11 y22 - y12 y21)), the output port current over the input
// current with Rl as load.  Runs PrepareTwoPort; returns |Q|^2.
double CurrentGain(const ac_record::AcCircuitRecord& record, AcAnalysis& analysis);

// Both gains: a denominator of magnitude 0 (a loaded two-port without a defined
// response, such as an input node that nothing touches) gives Q = 0, a gain shown
// at the dB floor.

}  // namespace ac
