// One analysis point from the point plan and the point program built on it: the
// values the frequency does not change are taken from them, the stamps write only
// the entries they reach, each as its frequency-independent prefix plus the rest
// in order, and the reduction follows the non-zero pattern.  Every operation that
// remains is the one AssembleAndReducePlain performs, on the same operands and in
// the same order for each entry, so both give the same bits.
#include "ac/assemble_and_reduce.h"

#include <cstring>

#include "ac/assemble_and_reduce_plain.h"
#include "ac/fast_point/fast_point.h"
#include "ac/fast_point/sparse_reduce.h"
#include "base/simd.h"

namespace ac {

namespace {
using Pair = base::DoublePair;
}  // namespace

void AssembleAndReduce(ac_record::AcCircuitRecord& record, AcAnalysis& analysis) {
  double ratio = record.FrequencyRatio;
  if (!(ratio > 0.0)) ratio = base::Real6::MinPositive();
  const int n = record.NodeCount;
  FastPoint& fast = FastPointOf(analysis);
  PointPlan& plan = fast.Plan;
  UpdatePointPlan(record, plan);
  PointProgram& program = fast.Program;
  if (plan.DistinctOrder) UpdatePointProgram(record, plan, program);
  if (!plan.DistinctOrder || !program.Valid) {
    AssembleAndReducePlain(record, analysis);
    return;
  }

  StampPoint(record, plan, ratio, program);
  const OutputPort& port = plan.Port;
  std::memcpy(record.NodeOrder, plan.Order, static_cast<std::size_t>(n));
  if (n > 3) Reduce(record, program);

  const int in = record.InputPlus;
  const int out = port.Plus;
  const double sign = port.Reversed ? -1.0 : 1.0;
  const Pair* work = reinterpret_cast<const Pair*>(program.Work);
  const int stride = program.Stride;
  const Pair y11 = work[in * stride + in];
  const Pair y12 = work[in * stride + out];
  const Pair y21 = work[out * stride + in];
  const Pair y22 = work[out * stride + out];
  analysis.BlockG.y[0] = y11[0];
  analysis.BlockG.y[1] = sign * y12[0];
  analysis.BlockG.y[2] = sign * y21[0];
  analysis.BlockG.y[3] = y22[0];
  analysis.BlockB.y[0] = y11[1];
  analysis.BlockB.y[1] = sign * y12[1];
  analysis.BlockB.y[2] = sign * y21[1];
  analysis.BlockB.y[3] = y22[1];
}

}  // namespace ac
