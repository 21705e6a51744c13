/*
 * Computes one frequency point straight from the record. The matrices are cleared and stamped in
 * KindOrder, then the output port is chosen, the nodes arranged around it, the port folded and the
 * inner nodes reduced. Each step relies on the ones before it, so their order is fixed.
 */
#include "ac/assemble_and_reduce_plain.h"

#include <algorithm>

#include "ac/plain_stamps.h"
#include "ac/reduce.h"

namespace ac {

void AssembleAndReducePlain(ac_record::AcCircuitRecord& record, AcAnalysis& analysis) {
  double ratio = record.FrequencyRatio;
  // The negated comparison also catches a NaN. The ratio must not be zero because the inductive
  // stamps divide by it.
  if (!(ratio > 0.0)) ratio = base::Real6::MinPositive();
  const int n = record.NodeCount;

  network::ClearMatrix(analysis.ConductanceMatrix, n);
  network::ClearMatrix(analysis.SusceptanceMatrix, n);
  UpdateInductorGroups(record, analysis.Groups);
  const int kinds = std::min<int>(record.KindCount, sizeof record.KindOrder);
  for (int k = 1; k <= kinds; ++k) StampKind(record.KindOrder[k - 1], record, ratio, analysis);

  const OutputPort port = ChooseOutputPort(record);
  ArrangeNodes(record, port);
  FoldOutputPort(record, port, analysis);
  if (n > 3) ReducePlain(record, analysis);

  // A reversed port changes the sign of the output voltage and current alike: y12 and y21 flip
  // once, while in y22 the two flips cancel.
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
