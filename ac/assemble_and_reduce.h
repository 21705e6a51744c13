// One analysis point: the y-parameters of the circuit as a two-port between
// (InputPlus, InputMinus) and (OutputPlus, OutputMinus) at FrequencyRatio.
#pragma once

#include "ac/ac_analysis.h"
#include "ac_record/circuit_record.h"

namespace ac {

// Clears both matrices, stamps every kind of KindOrder (positions 1..KindCount) with
// all its elements, arranges the nodes, folds the output port, reduces (NodeCount
// > 3) and leaves g11, g12, g21, g22 in analysis.BlockG.y[0..3] and b11..b22 in
// analysis.BlockB.y[0..3].  Changes the blocks and NodeOrder, and the matrices or
// the point program's work area, where the reduction took place.
//
// The record must pass CheckAcImage.  A FrequencyRatio of 0 or below (a ratio too
// small for the real format) is taken as the smallest positive real.
void AssembleAndReduce(ac_record::AcCircuitRecord& record, AcAnalysis& analysis);

}  // namespace ac
