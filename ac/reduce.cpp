/*
 * Reduces the nodal matrices to the input and output ports. ChooseOutputPort settles which output
 * terminal is kept, ArrangeNodes places the nodes accordingly, FoldOutputPort refers the output to
 * its other terminal, and ReducePlain then eliminates positions n - 1 down to 3. The matrices stay
 * indexed by node number throughout; pivoting only rearranges the list of nodes.
 */
#include "ac/reduce.h"

#include <utility>

namespace ac {

OutputPort ChooseOutputPort(const ac_record::AcCircuitRecord& record) {
  const int plus = record.OutputPlus;
  const int minus = record.OutputMinus;
  // An output plus that coincides with an input terminal cannot serve as the second port node, so
  // the terminals change places and the flag records the turned sign. With input 1 and 4, an
  // output of 4 and 2 becomes 2 and 4, reversed.
  if (plus == record.InputPlus || plus == record.InputMinus) return OutputPort{minus, plus, true};
  return OutputPort{plus, minus, false};
}

void ArrangeNodes(const ac_record::AcCircuitRecord& record, const OutputPort& port, std::uint8_t* order) {
  const int n = record.NodeCount;
  order[0] = record.InputPlus;  // position k is order[k - 1]
  order[1] = static_cast<std::uint8_t>(port.Plus);
  order[n - 1] = record.InputMinus;
  int position = 3;
  // The bound on position protects the last place when terminals coincide and leave more nodes
  // than places. For n = 5, input 1 and 5 and port plus 3, the order becomes 1, 3, 2, 4, 5.
  for (int node = 1; node <= n && position <= n - 1; ++node) {
    if (node == record.InputPlus || node == record.InputMinus || node == port.Plus) continue;
    order[position - 1] = static_cast<std::uint8_t>(node);
    ++position;
  }
}

void ArrangeNodes(ac_record::AcCircuitRecord& record, const OutputPort& port) { ArrangeNodes(record, port, record.NodeOrder); }

void FoldOutputPort(const ac_record::AcCircuitRecord& record, const OutputPort& port, AcAnalysis& analysis) {
  // An output that returns to the input's minus terminal already shares its reference, so there is
  // nothing to fold.
  if (port.Minus == record.InputMinus) return;
  const int n = record.NodeCount;
  const int plus = port.Plus;
  const int minus = port.Minus;
  for (network::NetworkMatrix* m : {&analysis.ConductanceMatrix, &analysis.SusceptanceMatrix}) {
    for (int j = 1; j <= n; ++j) m->at[minus][j] += m->at[plus][j];
  }
  for (network::NetworkMatrix* m : {&analysis.ConductanceMatrix, &analysis.SusceptanceMatrix}) {
    // This pass must see the finished row sums of both matrices. With minus-minus 1, plus-minus 2,
    // minus-plus 3 and plus-plus 4, the rows give 3 and 7, and the columns then give 10, the sum
    // of all four.
    for (int j = 1; j <= n; ++j) m->at[j][minus] += m->at[j][plus];
  }
}

void ReducePlain(ac_record::AcCircuitRecord& record, AcAnalysis& analysis) {
  auto& g = analysis.ConductanceMatrix.at;
  auto& b = analysis.SusceptanceMatrix.at;
  const int n = record.NodeCount;
  int order[base::NodeLimit + 1];  // 1-based copy of NodeOrder
  for (int k = 1; k <= n; ++k) order[k] = record.NodeOrder[k - 1];

  // The non-zero entries of the pivot row, gathered once per pivot.
  int columns[base::NodeLimit];
  double rowRe[base::NodeLimit];
  double rowIm[base::NodeLimit];

  for (int k = n - 1; k >= 3; --k) {
    int best = 3;
    double bestSquare = g[order[3]][order[3]] * g[order[3]][order[3]] + b[order[3]][order[3]] * b[order[3]][order[3]];
    for (int j = 4; j <= k; ++j) {
      const int q = order[j];
      const double square = g[q][q] * g[q][q] + b[q][q] * b[q][q];
      // Strictly larger, so the first of equal squares wins: 4, 9, 9 at positions 3 to 5 chooses
      // 4.
      if (square > bestSquare) {
        best = j;
        bestSquare = square;
      }
    }
    std::swap(order[best], order[k]);
    const int p = order[k];
    record.PivotPosition = static_cast<std::uint8_t>(best);

    // The square can be 0 for a non-zero entry too, since 1E-200 squared underflows; such a pivot
    // is replaced as well.
    const bool zeroPivot = bestSquare == 0.0;
    const double pivotRe = zeroPivot ? kZeroPivot : g[p][p];
    const double pivotIm = zeroPivot ? 0.0 : b[p][p];
    const double d = zeroPivot ? kZeroPivotSquare : bestSquare;

    int used = 0;
    // Stopping at k - 1 leaves out the pivot itself and the nodes already eliminated. Position n
    // is never visited, so the input minus node takes no part.
    for (int j = 1; j <= k - 1; ++j) {
      const int c = order[j];
      if (g[p][c] != 0.0 || b[p][c] != 0.0) {
        columns[used] = c;
        rowRe[used] = g[p][c];
        rowIm[used] = b[p][c];
        ++used;
      }
    }
    if (used == 0) continue;

    for (int i = 1; i <= k - 1; ++i) {
      const int r = order[i];
      const double leftRe = g[r][p];
      const double leftIm = b[r][p];
      if (leftRe == 0.0 && leftIm == 0.0) continue;
      for (int u = 0; u < used; ++u) {
        const int c = columns[u];
        const double tRe = leftRe * rowRe[u] - leftIm * rowIm[u];
        const double tIm = leftRe * rowIm[u] + leftIm * rowRe[u];
        g[r][c] -= (tRe * pivotRe + tIm * pivotIm) / d;
        b[r][c] -= (tIm * pivotRe - tRe * pivotIm) / d;
      }
    }
  }
  // The swaps stay within positions 3 to n - 1, so the port nodes and the last node return to the
  // record where they were.
  for (int k = 1; k <= n; ++k) record.NodeOrder[k - 1] = static_cast<std::uint8_t>(order[k]);
}

}  // namespace ac
