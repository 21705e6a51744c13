// The reduction of the fast point: ReducePlain's elimination (reduce.h) in the
// point program's work area, visiting only the entries the stamps write and the
// fill-in of the elimination so far; it gives the same bits.
#pragma once

#include "ac/fast_point/point_program.h"
#include "ac_record/circuit_record.h"

namespace ac {

void Reduce(ac_record::AcCircuitRecord& record, PointProgram& program);

}  // namespace ac
