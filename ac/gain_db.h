// Gains in dB with their phase.
//
// A gain of exactly zero has no logarithm.  Every dB value is therefore kept inside
// [kGainFloorDb, kGainCeilingDb]: zero (and anything below the floor) reads as the
// floor, -999.99 dB, which the numeric result prints as such and which lies below
// every lower graph bound that can be typed (bounds lie in (-999, 999)), so a graph
// draws it at its lower edge.  No NaN or infinity leaves these routines.
#pragma once

#include "ac/ac_analysis.h"
#include "ac_record/circuit_record.h"

namespace ac {

inline constexpr double kGainFloorDb = -999.99;
inline constexpr double kGainCeilingDb = 999.99;

// 20 log10(sqrt(x)), computed as 2 * 4.3429448 * ln(sqrt(x)); stores sqrt(x)
// in GainLinear.
double DbOfSquare(ac_record::AcCircuitRecord& record, double x);

// 10 log10(x * PowerGainFactor), computed as 4.3429448 * ln(x * PowerGainFactor);
// stores x * PowerGainFactor in GainLinear.  With |V2/Vs|^2 this is the transducer gain.
double DbOfPower(ac_record::AcCircuitRecord& record, double x);

// The plain ratio shown after a voltage or current gain in dB: |Q| itself, as
// GainAndPhase leaves it in GainLinear.  It is not recomputed from the dB value,
// whose constants (4.3429448 one way, 0.1151292 back) would show a gain of exactly
// 1000 as 999.997.
double PlainRatio(const ac_record::AcCircuitRecord& record);

// Phase of Q = analysis.Work.Gain (degrees, two decimals, in (-90, 270]) into
// analysis.Work.Phase, and DbOfSquare(|Q|^2) into GainDb.
void GainAndPhase(ac_record::AcCircuitRecord& record, AcAnalysis& analysis);

// The same phase of Q in (-90, 270] degrees before its rounding to two decimals.
double UnroundedPhase(const TwoPortWork& work);

}  // namespace ac
