// One analysis point in its plain form: every element converted from the record and
// stamped, both matrices cleared over all their columns, and the reduction run over
// the full rows and columns of the positions still to be eliminated.
// AssembleAndReduce gives the same results bit for bit, faster; this form is the
// yardstick it is tested against.
#pragma once

#include "ac/ac_analysis.h"
#include "ac_record/circuit_record.h"

namespace ac {

// The same contract as AssembleAndReduce.
void AssembleAndReducePlain(ac_record::AcCircuitRecord& record, AcAnalysis& analysis);

}  // namespace ac
