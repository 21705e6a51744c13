// One analysis point from the point plan: the values the frequency does not change
// are taken from the plan, only the rows and columns 1..NodeCount of the matrices
// (all that the reduction and the result read) are cleared, and the reduction
// follows the matrices' non-zero pattern.  Every operation that remains is the one
// AssembleAndReducePlain performs, on the same operands and in the same order for
// each entry, so both give the same bits.
#include "ac/assemble_and_reduce.h"

#include <algorithm>
#include <cstring>

#include "ac/assemble_and_reduce_plain.h"
#include "ac/plan_stamps.h"
#include "ac/reduce.h"

namespace ac {

namespace {

void ClearInUse(network::NetworkMatrix& m, int n) {
  for (int r = 1; r <= n; ++r) std::fill(m.at[r] + 1, m.at[r] + 1 + n, 0.0);
}

}  // namespace

void AssembleAndReduce(AcCircuitRecord& record, AcAnalysis& analysis) {
  double ratio = record.FrequencyRatio;
  if (!(ratio > 0.0)) ratio = platform::Real6::MinPositive();
  const int n = record.NodeCount;
  PointPlan& plan = analysis.Plan;
  UpdatePointPlan(record, plan);
  if (!plan.DistinctOrder) {
    AssembleAndReducePlain(record, analysis);
    return;
  }

  ClearInUse(analysis.ConductanceMatrix, n);
  ClearInUse(analysis.SusceptanceMatrix, n);
  const int kinds = std::min<int>(record.KindCount, sizeof record.KindOrder);
  for (int k = 1; k <= kinds; ++k) StampKindFromPlan(record.KindOrder[k - 1], plan, record, ratio, analysis);

  const OutputPort& port = plan.Port;
  std::memcpy(record.NodeOrder, plan.Order, static_cast<std::size_t>(n));
  FoldOutputPort(record, port, analysis);
  if (n > 3) Reduce(plan, record, analysis);

  const int in = record.InputPlus;
  const int out = port.Plus;
  const double sign = port.Reversed ? -1.0 : 1.0;
  const auto& g = analysis.ConductanceMatrix.at;
  const auto& b = analysis.SusceptanceMatrix.at;
  analysis.BlockG.y[0] = g[in][in];
  analysis.BlockG.y[1] = sign * g[in][out];
  analysis.BlockG.y[2] = sign * g[out][in];
  analysis.BlockG.y[3] = g[out][out];
  analysis.BlockB.y[0] = b[in][in];
  analysis.BlockB.y[1] = sign * b[in][out];
  analysis.BlockB.y[2] = sign * b[out][in];
  analysis.BlockB.y[3] = b[out][out];
}

}  // namespace ac
