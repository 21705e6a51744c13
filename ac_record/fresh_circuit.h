// The defaults of a circuit that is about to be typed in.
#pragma once

#include "ac_record/circuit_record.h"

namespace ac_record {

// InputPlus 1, InputMinus 2, OutputMinus 2, ReferenceFrequency 1.0; for every
// element number 1..50 every value array 0, every node array (TransistorType too) 1,
// every real of TransistorParameterList 1.0; NodeOrder 1.  OutputPlus and every
// other field keep what they hold (the output-node prompt offers NodeCount).
void FreshCircuit(AcCircuitRecord& record);

}  // namespace ac_record
