// Voltage sources: an ideal generator with one of nine waveforms behind its
// internal resistance, added as its Norton equivalent (the conductance 1/Ri and
// the current waveform / Ri pushed into the + node).
#pragma once

#include "transient/assembly.h"

namespace transient {

// sin((t - d) * rate) of source k, the phase of the periodic waveforms.
double SourcePhase(const Assembly& a, int k);

// The Norton current of source k at the assembly's time, in mA.  Evaluating a
// noise source draws the next random number; evaluating a saw source may move the
// circuit's shared saw period (SawStart, SawSign).
double SourceCurrent(Assembly& a, int k);

// Adds every voltage source of the circuit.
void AddSources(Assembly& a);

}  // namespace transient
