// Resistors, capacitors and voltage-controlled current sources.
#pragma once

#include "transient/assembly.h"

namespace transient {

// Each resistor: its conductance between its two nodes.
void AddResistors(Assembly& a);

// Each capacitor as its backward-Euler companion: C/h between its nodes and the
// history current C/h * (previous voltage across it).  Left out at the operating
// point, where a capacitor is an open circuit.
void AddCapacitors(Assembly& a);

// Each source drives S * (V(c+) - V(c-)) into its + output and out of its - output;
// the matrix only.
void AddVccs(Assembly& a);

}  // namespace transient
