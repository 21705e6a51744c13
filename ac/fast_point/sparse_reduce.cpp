// The reduction following the non-zero pattern of the matrices, in the work area
// of the point program.  A pivot visits only the rows of its column and, in each,
// the columns of its row that can be non-zero (the entries the stamps write, grown
// by the fill-in of the steps before); the entries found there are tested for zero
// as the plain form tests them, so the same products are skipped and every
// remaining entry is updated with the same operands.  The pivot search reads the
// squared diagonal magnitudes kept by position, renewed whenever a row is updated.
//
// Two forms share this: the masked form keeps the pattern as masks by node and
// writes down, step by step, the index lists of the order it finds; the listed
// form runs over the lists of the last order found while the pivot search keeps
// choosing the same positions, and hands the rest of the point to the masked form
// at the first step where it does not.
#include <cstdint>
#include <utility>

#include "ac/fast_point/elimination_lists.h"
#include "ac/fast_point/node_mask.h"
#include "ac/fast_point/point_program.h"
#include "ac/fast_point/sparse_reduce.h"
#include "ac/reduce.h"
#include "ac/fast_point/wide_division.h"
#include "base/simd.h"
#include "network/pivot_search.h"

namespace ac {

namespace {
// Two doubles handled lane by lane (the compilers' vector extension).
using Pair = base::DoublePair;

// The first of positions 3..k with the largest squared magnitude, where a scan
// from position 3 that moves only on a strictly larger value ends; a NaN at
// position 3 (which nothing is larger than) leaves the choice there.
inline int PivotPosition(const double* square, int k) {
  const double largest = network::LargestFrom(square, 3, k);
  for (int j = 3; j <= k; ++j) {
    if (square[j] == largest) return j;
  }
  return 3;
}

// Whether the scan of PivotPosition ends at position b of 3..k: b holds a value
// larger than every one before it (a NaN after position 3 never moves the scan;
// one at position 3 stops it there) and none after it is larger.  One pass of
// comparisons in two lanes, without a search.
inline bool ChoosesPosition(const double* square, int k, int b) {
  const double s = square[b];
  if (b > 3 && !(s > square[3])) return false;
  const Pair bs{s, s};
  using Mask = base::MaskPair;
  Mask any{0, 0};
  int j = 4;
  for (; j + 1 < b; j += 2) any |= Pair{square[j], square[j + 1]} >= bs;
  for (; j < b; ++j) any[0] |= square[j] >= s ? -1 : 0;
  j = b + 1;
  for (; j + 1 <= k; j += 2) any |= Pair{square[j], square[j + 1]} > bs;
  for (; j <= k; ++j) any[0] |= square[j] > s ? -1 : 0;
  return (any[0] | any[1]) == 0;
}

// The state of the reduction between pivot steps.
struct Elimination {
  int order[base::NodeLimit + 1];         // by position, 1-based copy of NodeOrder
  double square[base::NodeLimit + 1];     // by position: |diagonal|^2, positions 3..k
  int position[base::NodeLimit + 1];      // by node (masked form only)
  NodeMask rows[base::NodeLimit + 1];     // by node: the columns its row can hold (masked form only)
  NodeMask columns[base::NodeLimit + 1];  // by node: the rows its column can hold (masked form only)
  NodeMask active = 0;              // the nodes at positions 1..k, not yet eliminated (masked form only)
};

// Steps `from` down to 3 following the masks, which must cover every entry that
// is not +0 among positions 1..from, and which grow by every entry the fill-in of
// the order can reach whatever the values.  Writes the lists of these steps.
void ReduceByMasks(int n, int from, Elimination& e, Pair* work, int stride, EliminationLists& lists) {
  int* order = e.order;
  int* position = e.position;
  double* square = e.square;
  NodeMask* rows = e.rows;
  NodeMask* columns = e.columns;
  const bool resume = from < n - 1;

  // The non-zero entries of the pivot row, gathered once per pivot.
  int pivotColumns[base::NodeLimit];
  double rowRe[base::NodeLimit];
  double rowIm[base::NodeLimit];

  int columnCount = resume ? lists.ColumnFirst[from] : 0;
  int rowCount = resume ? lists.RowFirst[from] : 0;
  for (int k = from; k >= 3; --k) {
    for (int j = 1; j <= k; ++j) lists.Before[k][order[j]] = rows[order[j]];
    const int best = PivotPosition(square, k);
    const double bestSquare = square[best];
    std::swap(order[best], order[k]);
    std::swap(square[best], square[k]);
    position[order[best]] = best;
    const int p = order[k];
    position[p] = k;
    e.active &= ~NodeBit(p);
    lists.Best[k] = static_cast<std::uint8_t>(best);
    lists.Pivot[k] = static_cast<std::uint8_t>(p);
    lists.ColumnFirst[k] = static_cast<std::uint16_t>(columnCount);
    lists.RowFirst[k] = static_cast<std::uint16_t>(rowCount);

    const bool zeroPivot = bestSquare == 0.0;
    const Pair pivot = work[p * stride + p];
    const double pivotRe = zeroPivot ? kZeroPivot : pivot[0];
    const double pivotIm = zeroPivot ? 0.0 : pivot[1];
    const double d = zeroPivot ? kZeroPivotSquare : bestSquare;
    const Pair divisor{d, d};

    int used = 0;
    const NodeMask fill = rows[p] & e.active;
    const Pair* pivotRow = work + p * stride;
    for (NodeMask candidates = fill; candidates != 0;) {
      const int c = PopLowestNode(candidates);
      lists.Column[columnCount++] = static_cast<std::uint8_t>(c);
      const Pair entry = pivotRow[c];
      if (entry[0] != 0.0 || entry[1] != 0.0) {
        pivotColumns[used] = c;
        rowRe[used] = entry[0];
        rowIm[used] = entry[1];
        ++used;
      }
    }

    for (NodeMask candidates = columns[p] & e.active; candidates != 0;) {
      const int r = PopLowestNode(candidates);
      const int place = position[r];
      lists.RowBase[rowCount] = static_cast<std::uint16_t>(r * stride);
      lists.RowPlace[rowCount] = static_cast<std::uint8_t>(place >= 3 ? place : 0);
      ++rowCount;
      for (NodeMask added = fill & ~rows[r]; added != 0;) columns[PopLowestNode(added)] |= NodeBit(r);
      rows[r] |= fill;
      if (used == 0) continue;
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
      if (place >= 3) square[place] = row[r][0] * row[r][0] + row[r][1] * row[r][1];
    }
  }
  // The ends of the last step; the rows of the nodes taken before `from` are
  // those of the lists kept.
  lists.ColumnFirst[2] = static_cast<std::uint16_t>(columnCount);
  lists.RowFirst[2] = static_cast<std::uint16_t>(rowCount);
  if (!resume) {
    for (int node = 0; node <= base::NodeLimit; ++node) lists.Pattern[node] = 0;
  }
  for (int k = 1; k <= from; ++k) lists.Pattern[order[k]] = rows[order[k]];
  lists.NodeCount = n;
  lists.Valid = true;
}

// Steps n-1 down to 3 over the lists, as long as the pivot search chooses the
// position the lists expect.  Returns 2 when every step ran, otherwise the step
// at which the search chose another position (nothing of that step done yet).
template <bool Wide>
inline __attribute__((always_inline)) int ReduceByListsWith(int n, const EliminationLists& lists, Elimination& e,
                                                             Pair* work, int stride) {
  int* order = e.order;
  double* square = e.square;
  int pivotColumns[base::NodeLimit];
  Pair rowEntry[base::NodeLimit];

  for (int k = n - 1; k >= 3; --k) {
    // The search still decides, but as a check of the position the lists
    // expect: the work of the step does not wait for it.
    const int best = lists.Best[k];
    if (!ChoosesPosition(square, k, best)) return k;
    const double bestSquare = square[best];
    std::swap(order[best], order[k]);
    std::swap(square[best], square[k]);
    const int p = lists.Pivot[k];

    const bool zeroPivot = bestSquare == 0.0;
    const Pair* pivotRow = work + p * stride;
    const Pair pivot = pivotRow[p];
    const double pivotRe = zeroPivot ? kZeroPivot : pivot[0];
    const double pivotIm = zeroPivot ? 0.0 : pivot[1];
    const double d = zeroPivot ? kZeroPivotSquare : bestSquare;
    const Pair divisor{d, d};

    int used = 0;
    for (int j = lists.ColumnFirst[k], end = lists.ColumnFirst[k - 1]; j < end; ++j) {
      const int c = lists.Column[j];
      const Pair entry = pivotRow[c];
      pivotColumns[used] = c;
      rowEntry[used] = entry;
      used += entry[0] != 0.0 || entry[1] != 0.0;
    }
    if (used == 0) continue;

    for (int j = lists.RowFirst[k], end = lists.RowFirst[k - 1]; j < end; ++j) {
      Pair* row = work + lists.RowBase[j];
      const Pair left = row[p];
      const double leftRe = left[0];
      const double leftIm = left[1];
      if (leftRe == 0.0 && leftIm == 0.0) continue;
      int u = 0;
      if constexpr (Wide) {
        // Two updates, their four quotients in one four-lane division.
        using Quad = base::DoubleQuad;
        const Quad divisors{d, d, d, d};
        for (; u + 1 < used; u += 2) {
          const double tRe0 = leftRe * rowEntry[u][0] - leftIm * rowEntry[u][1];
          const double tIm0 = leftRe * rowEntry[u][1] + leftIm * rowEntry[u][0];
          const double tRe1 = leftRe * rowEntry[u + 1][0] - leftIm * rowEntry[u + 1][1];
          const double tIm1 = leftRe * rowEntry[u + 1][1] + leftIm * rowEntry[u + 1][0];
          const Quad q = Quad{tRe0 * pivotRe + tIm0 * pivotIm, tIm0 * pivotRe - tRe0 * pivotIm,
                              tRe1 * pivotRe + tIm1 * pivotIm, tIm1 * pivotRe - tRe1 * pivotIm} /
                         divisors;
          row[pivotColumns[u]] -= Pair{q[0], q[1]};
          row[pivotColumns[u + 1]] -= Pair{q[2], q[3]};
        }
      }
      for (; u < used; ++u) {
        const double tRe = leftRe * rowEntry[u][0] - leftIm * rowEntry[u][1];
        const double tIm = leftRe * rowEntry[u][1] + leftIm * rowEntry[u][0];
        row[pivotColumns[u]] -= Pair{tRe * pivotRe + tIm * pivotIm, tIm * pivotRe - tRe * pivotIm} / divisor;
      }
      const int place = lists.RowPlace[j];
      if (place != 0) {
        const Pair diagonal = row[order[place]];
        square[place] = diagonal[0] * diagonal[0] + diagonal[1] * diagonal[1];
      }
    }
  }
  return 2;
}

int ReduceByListsNarrow(int n, const EliminationLists& lists, Elimination& e, Pair* work, int stride) {
  return ReduceByListsWith<false>(n, lists, e, work, stride);
}

AC_WIDE_DIVISION int ReduceByListsWide(int n, const EliminationLists& lists, Elimination& e, Pair* work,
                                       int stride) {
  return ReduceByListsWith<true>(n, lists, e, work, stride);
}

int ReduceByLists(int n, const EliminationLists& lists, Elimination& e, Pair* work, int stride) {
  return WideDivisionAvailable() ? ReduceByListsWide(n, lists, e, work, stride)
                                 : ReduceByListsNarrow(n, lists, e, work, stride);
}

}  // namespace

void Reduce(ac_record::AcCircuitRecord& record, PointProgram& program) {
  const int n = record.NodeCount;
  const int stride = program.Stride;
  Pair* work = reinterpret_cast<Pair*>(program.Work);
  EliminationLists& lists = program.Lists;
  Elimination e;
  for (int k = 1; k <= n; ++k) e.order[k] = record.NodeOrder[k - 1];
  for (int k = 3; k <= n - 1; ++k) {
    const Pair d = work[e.order[k] * stride + e.order[k]];
    e.square[k] = d[0] * d[0] + d[1] * d[1];
  }

  const bool listed = lists.Valid && lists.NodeCount == n;
  const int from = listed ? ReduceByLists(n, lists, e, work, stride) : n - 1;
  if (from >= 3) {
    // The masked form from step `from` on: the lists' rows before that step (or,
    // without lists, the stamps' entries) cover every entry not +0 so far.
    for (int k = 1; k <= from; ++k) {
      e.position[e.order[k]] = k;
      e.active |= NodeBit(e.order[k]);
    }
    for (int k = 1; k <= from; ++k) e.columns[e.order[k]] = 0;
    for (int k = 1; k <= from; ++k) {
      const int node = e.order[k];
      e.rows[node] = listed ? lists.Before[from][node] : program.Written[node] & e.active;
      for (NodeMask c = e.rows[node]; c != 0;) e.columns[PopLowestNode(c)] |= NodeBit(node);
    }
    ReduceByMasks(n, listed ? from : n - 1, e, work, stride, lists);
  }
  record.PivotPosition = lists.Best[3];
  for (int k = 1; k <= n; ++k) record.NodeOrder[k - 1] = static_cast<std::uint8_t>(e.order[k]);
  // What the fill-in reached is cleared at the next point.
  for (int k = 1; k <= n - 1; ++k) program.Dirty[e.order[k]] |= lists.Pattern[e.order[k]];
}

}  // namespace ac
