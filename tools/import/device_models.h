// The .model cards of diodes and transistors against the transient program's
// fixed devices (diode: IS 1 nA, n VT 40 mV; bipolar: IS 0.1 pA, BF 1000, BR 0.3,
// VT 26 mV; MOSFET: a square law of its own).  A parameter the program cannot keep
// is named in a warning; a model of another type is refused.
#pragma once

#include "tools/import/import_context.h"

namespace circuit_import {

bool CheckDiodeModel(Context& context, const Element& d);
// '1' NPN, '2' PNP.
bool BipolarType(Context& context, const Element& q, char& type);
// '3' N enhancement, '4' P enhancement, '5' N depletion, '6' P depletion, by the
// sign of VTO.
bool MosfetType(Context& context, const Element& m, char& type);

// The thermal voltage at the netlist's .temp (27 degrees when none).
double ThermalVoltage(const Context& context);

}  // namespace circuit_import
