// Command N: the circuit analysed at one typed frequency, and its admittance
// parameters, input and output admittances and the current, voltage and power
// gains (dB, plain ratio, phase) written on the text screen.
#pragma once

#include "puxan/session.h"

namespace puxan {

void NumericCommand(Session& s);

}  // namespace puxan
