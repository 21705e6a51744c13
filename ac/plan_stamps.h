// The element stamps of one analysis point from the values of a point plan.  Each
// kind makes exactly the stamp calls of element_stamps.h, in the same order and
// with the same values computed in the same way, so the matrices come out the same
// bit for bit; only the conversions from the record's reals and the derivation of
// the inductor groups are left out, the plan holding their results.
#pragma once

#include "ac/ac_analysis.h"
#include "ac/ac_circuit_record.h"
#include "ac/point_plan.h"

namespace ac {

// The stamp of one kind letter at frequency ratio r; letters that are no kind stamp
// nothing.  The plan must be derived from the record.
void StampKindFromPlan(char letter, const PointPlan& plan, const AcCircuitRecord& record, double ratio,
                       AcAnalysis& analysis);

}  // namespace ac
