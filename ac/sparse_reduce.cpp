// The reduction following the non-zero pattern of the matrices.  Each node's row
// and column carry a mask of the entries that can be non-zero: the plan's pattern
// at the start, grown by the fill-in of every elimination.  A pivot then visits
// only the rows of its column's mask and, in each, the columns of its row's mask;
// the entries found there are tested for zero as the plain form tests them, so
// the same products are skipped and every remaining entry is updated with the same
// operands.  The pivot search reads the squared diagonal magnitudes kept by
// position, renewed whenever a row is updated.
#include <utility>

#include "ac/node_mask.h"
#include "ac/reduce.h"

namespace ac {

namespace {
// Two doubles handled lane by lane (the compilers' vector extension).
using Pair = double __attribute__((vector_size(16)));

// The first of positions 3..k with the largest squared magnitude, where a scan
// from position 3 that moves only on a strictly larger value ends.  Four running
// maxima keep the comparisons apart; a NaN never moves a maximum, and a NaN at
// position 3 (which nothing is larger than) leaves the choice there.
int PivotPosition(const double* square, int k) {
  double m0 = square[3];
  double m1 = m0;
  double m2 = m0;
  double m3 = m0;
  int j = 4;
  for (; j + 3 <= k; j += 4) {
    m0 = square[j] > m0 ? square[j] : m0;
    m1 = square[j + 1] > m1 ? square[j + 1] : m1;
    m2 = square[j + 2] > m2 ? square[j + 2] : m2;
    m3 = square[j + 3] > m3 ? square[j + 3] : m3;
  }
  for (; j <= k; ++j) m0 = square[j] > m0 ? square[j] : m0;
  m0 = m1 > m0 ? m1 : m0;
  m0 = m2 > m0 ? m2 : m0;
  m0 = m3 > m0 ? m3 : m0;
  for (j = 3; j <= k; ++j) {
    if (square[j] == m0) return j;
  }
  return 3;
}
}  // namespace

void Reduce(const PointPlan& plan, AcCircuitRecord& record, AcAnalysis& analysis) {
  auto& g = analysis.ConductanceMatrix.at;
  auto& b = analysis.SusceptanceMatrix.at;
  const int n = record.NodeCount;
  int order[NodeLimit + 1];     // by position, 1-based copy of NodeOrder
  int position[NodeLimit + 1];  // by node
  double square[NodeLimit + 1];  // by position: |diagonal|^2, positions 3..k
  NodeMask rows[NodeLimit + 1];     // by node: the columns its row can hold
  NodeMask columns[NodeLimit + 1];  // by node: the rows its column can hold

  NodeMask active = 0;  // the nodes at positions 1..k, not yet eliminated
  for (int k = 1; k <= n - 1; ++k) {
    order[k] = record.NodeOrder[k - 1];
    position[order[k]] = k;
    active |= NodeBit(order[k]);
  }
  order[n] = record.NodeOrder[n - 1];
  for (int k = 1; k <= n - 1; ++k) {
    const int node = order[k];
    rows[node] = plan.Rows[node] & active;
    columns[node] = plan.Columns[node] & active;
    if (k >= 3) square[k] = g[node][node] * g[node][node] + b[node][node] * b[node][node];
  }

  // The non-zero entries of the pivot row, gathered once per pivot.
  int pivotColumns[NodeLimit];
  double rowRe[NodeLimit];
  double rowIm[NodeLimit];

  for (int k = n - 1; k >= 3; --k) {
    const int best = PivotPosition(square, k);
    const double bestSquare = square[best];
    std::swap(order[best], order[k]);
    std::swap(square[best], square[k]);
    position[order[best]] = best;
    const int p = order[k];
    position[p] = k;
    active &= ~NodeBit(p);
    record.PivotPosition = static_cast<std::uint8_t>(best);

    const bool zeroPivot = bestSquare == 0.0;
    const double pivotRe = zeroPivot ? kZeroPivot : g[p][p];
    const double pivotIm = zeroPivot ? 0.0 : b[p][p];
    const double d = zeroPivot ? kZeroPivotSquare : bestSquare;
    const Pair divisor{d, d};

    int used = 0;
    NodeMask fill = 0;
    for (NodeMask candidates = rows[p] & active; candidates != 0;) {
      const int c = PopLowestNode(candidates);
      if (g[p][c] != 0.0 || b[p][c] != 0.0) {
        pivotColumns[used] = c;
        rowRe[used] = g[p][c];
        rowIm[used] = b[p][c];
        fill |= NodeBit(c);
        ++used;
      }
    }
    if (used == 0) continue;

    for (NodeMask candidates = columns[p] & active; candidates != 0;) {
      const int r = PopLowestNode(candidates);
      const double leftRe = g[r][p];
      const double leftIm = b[r][p];
      if (leftRe == 0.0 && leftIm == 0.0) continue;
      for (int u = 0; u < used; ++u) {
        const int c = pivotColumns[u];
        const double tRe = leftRe * rowRe[u] - leftIm * rowIm[u];
        const double tIm = leftRe * rowIm[u] + leftIm * rowRe[u];
        // Both quotients in one two-lane division: each lane is the scalar
        // division of IEEE arithmetic, so the bits are those of two divisions.
        const Pair quotient = Pair{tRe * pivotRe + tIm * pivotIm, tIm * pivotRe - tRe * pivotIm} / divisor;
        g[r][c] -= quotient[0];
        b[r][c] -= quotient[1];
      }
      for (NodeMask added = fill & ~rows[r]; added != 0;) columns[PopLowestNode(added)] |= NodeBit(r);
      rows[r] |= fill;
      const int at = position[r];
      if (at >= 3) square[at] = g[r][r] * g[r][r] + b[r][r] * b[r][r];
    }
  }
  for (int k = 1; k <= n; ++k) record.NodeOrder[k - 1] = static_cast<std::uint8_t>(order[k]);
}

}  // namespace ac
