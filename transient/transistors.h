// Transistors: bipolar NPN/PNP (an Ebers-Moll transport model) and MOSFETs,
// N/P enhancement and depletion (a square-law model with body effect).  Each is
// linearised at its stored iterates Vbe (control voltage: base-emitter or
// gate-source) and Vce (output voltage: collector-emitter or drain-source).
// The P types and the PNP are the N types and the NPN with all voltages and
// currents mirrored.
#pragma once

#include "transient/assembly.h"

namespace transient {

// Currents into the base and collector at the linearisation point (mA) and the
// conductances of the linearised device (mS): Yxy is the current into x per volt
// on y, both against the emitter (B base, K collector).
struct TransistorLinearisation {
  double ib;
  double ic;
  double ybb;
  double ybk;
  double ykb;
  double ykk;
};

// type '1'..'6'; vbe, vce the stored iterates; vsb and vdb source-substrate and
// drain-substrate voltages of the last accepted time point (MOSFET only);
// bodyOffset the record's BodyEffectOffset.
TransistorLinearisation TransistorModel(char type, double vbe, double vce, double vsb, double vdb, double bodyOffset);

void AddTransistors(Assembly& a);

}  // namespace transient
