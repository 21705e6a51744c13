// The reduction following the non-zero pattern of the matrices, in the work area
// of the point program.  Each node's row and column carry a mask of the entries
// that can be non-zero: the entries the stamps write at the start, grown by the
// fill-in of every elimination.  A pivot then visits
// only the rows of its column's mask and, in each, the columns of its row's mask;
// the entries found there are tested for zero as the plain form tests them, so
// the same products are skipped and every remaining entry is updated with the same
// operands.  The pivot search reads the squared diagonal magnitudes kept by
// position, renewed whenever a row is updated.
#include <utility>

#include "ac/node_mask.h"
#include "ac/point_program.h"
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

void Reduce(AcCircuitRecord& record, PointProgram& program) {
  const int n = record.NodeCount;
  const int stride = program.Stride;
  Pair* work = reinterpret_cast<Pair*>(program.Work);
  auto at = [&](int r, int c) -> Pair& { return work[r * stride + c]; };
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
  for (int k = 1; k <= n - 1; ++k) columns[order[k]] = 0;
  for (int k = 1; k <= n - 1; ++k) {
    const int node = order[k];
    rows[node] = program.Written[node] & active;
    for (NodeMask c = rows[node]; c != 0;) columns[PopLowestNode(c)] |= NodeBit(node);
    if (k >= 3) {
      const Pair d = at(node, node);
      square[k] = d[0] * d[0] + d[1] * d[1];
    }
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
    const Pair pivot = at(p, p);
    const double pivotRe = zeroPivot ? kZeroPivot : pivot[0];
    const double pivotIm = zeroPivot ? 0.0 : pivot[1];
    const double d = zeroPivot ? kZeroPivotSquare : bestSquare;
    const Pair divisor{d, d};

    int used = 0;
    NodeMask fill = 0;
    const Pair* pivotRow = work + p * stride;
    for (NodeMask candidates = rows[p] & active; candidates != 0;) {
      const int c = PopLowestNode(candidates);
      const Pair e = pivotRow[c];
      if (e[0] != 0.0 || e[1] != 0.0) {
        pivotColumns[used] = c;
        rowRe[used] = e[0];
        rowIm[used] = e[1];
        fill |= NodeBit(c);
        ++used;
      }
    }
    if (used == 0) continue;

    for (NodeMask candidates = columns[p] & active; candidates != 0;) {
      const int r = PopLowestNode(candidates);
      Pair* row = work + r * stride;
      const Pair left = row[p];
      const double leftRe = left[0];
      const double leftIm = left[1];
      if (leftRe == 0.0 && leftIm == 0.0) continue;
      for (int u = 0; u < used; ++u) {
        const double tRe = leftRe * rowRe[u] - leftIm * rowIm[u];
        const double tIm = leftRe * rowIm[u] + leftIm * rowRe[u];
        // Both quotients in one two-lane division: each lane is the scalar
        // division of IEEE arithmetic, so the bits are those of two divisions.
        row[pivotColumns[u]] -= Pair{tRe * pivotRe + tIm * pivotIm, tIm * pivotRe - tRe * pivotIm} / divisor;
      }
      for (NodeMask added = fill & ~rows[r]; added != 0;) columns[PopLowestNode(added)] |= NodeBit(r);
      rows[r] |= fill;
      const int place = position[r];
      if (place >= 3) square[place] = row[r][0] * row[r][0] + row[r][1] * row[r][1];
    }
  }
  for (int k = 1; k <= n; ++k) record.NodeOrder[k - 1] = static_cast<std::uint8_t>(order[k]);
  // The fill-in is cleared at the next point.
  for (int k = 1; k <= n - 1; ++k) program.Dirty[order[k]] |= rows[order[k]];
}

}  // namespace ac
