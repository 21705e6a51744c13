// Gaussian elimination with diagonal pivoting.  Rows and columns are exchanged
// together through the node map, so every pivot is a diagonal entry; the node at
// the last map position (the reference node) takes no part.
//
// Nodal matrices are sparse, so the work follows the entries that can be nonzero,
// kept as one bit mask per row and per column (bit n for node n):
// - the pivot search reads a short array of diagonal magnitudes by position;
//   the position it finds is the first with the largest magnitude.  It also
//   notes which positions hold that largest magnitude: while some are left and
//   no update brought a larger one, the next pivot is the lowest of them, and the
//   array is not read (in a ladder of equal diagonals most steps go so);
// - only the rows whose mask has the pivot column are looked at (and skipped when
//   the entry is exactly 0), and a row update visits only the pivot row's columns;
// - back substitution adds only the terms of columns the row can hold, in
//   position order.
// A term left out would subtract f * 0 or 0 * x, so every entry and every voltage
// comes out as from the plain form (SolveNetworkPlain), operation for operation.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "network/elimination_record.h"
#include "network/network.h"
#include "network/pivot_search.h"
#include "network/solve_network_plain.h"

namespace network {

namespace {

using Mask = std::uint64_t;
static_assert(NodeLimit < 64);

constexpr Mask Bit(int i) { return Mask{1} << i; }

// Takes the lowest set bit off `bits` and returns its number.
int PopLowest(Mask& bits) {
  const int i = std::countr_zero(bits);
  bits &= bits - 1;
  return i;
}

// The nodes at map positions 1..count as a mask; false when the map repeats a
// node or holds one outside 1..NodeLimit.
bool DistinctNodes(const NodeMap& p, int count, Mask& nodes) {
  nodes = 0;
  for (int i = 1; i <= count; ++i) {
    const int node = p[i];
    if (node < 1 || node > NodeLimit || (nodes & Bit(node)) != 0) return false;
    nodes |= Bit(node);
  }
  return true;
}

// The columns 1..NodeLimit of a row that are not 0, as a mask.  Runs of eight
// zero entries (the usual case in a sparse row) are passed over in one test.
Mask NonzeroColumns(const double* row) {
  Mask bits = 0;
  for (int c0 = 0; c0 <= NodeLimit; c0 += 8) {
    const int end = std::min(c0 + 8, NodeLimit + 1);
    std::uint64_t any = 0;
    for (int c = c0; c < end; ++c) any |= std::bit_cast<std::uint64_t>(row[c]);
    if ((any << 1) == 0) continue;  // all +0 or -0
    for (int c = c0; c < end; ++c) bits |= Mask{row[c] != 0.0} << c;
  }
  return bits & ~Bit(0);
}

// The same, asked only of the columns in `columns` (a few nodes of a small
// circuit: fewer reads than the runs of eight over the whole row).
Mask NonzeroColumnsOf(const double* row, Mask columns) {
  Mask bits = 0;
  for (Mask rest = columns; rest != 0;) {
    const int c = PopLowest(rest);
    bits |= Mask{row[c] != 0.0} << c;
  }
  return bits;
}

}  // namespace

void FindMatrixPattern(const NetworkMatrix& a, int nodeCount, MatrixPattern& pattern) {
  const int n = std::clamp(nodeCount, 0, NodeLimit);
  pattern.rows.fill(0);
  pattern.columns.fill(0);
  for (int r = 1; r <= n; ++r) {
    pattern.rows[r] = NonzeroColumns(a.at[r]);
    for (Mask bits = pattern.rows[r]; bits != 0;) pattern.columns[PopLowest(bits)] |= Bit(r);
  }
}

void SolveNetwork(NetworkMatrix& a, NodeVector& v, NodeMap& map, int nodeCount) {
  SolveNetwork(a, v, map, nodeCount, SolveAids{});
}

void SolveNetwork(NetworkMatrix& a, NodeVector& v, NodeMap& map, int nodeCount, const SolveAids& aids) {
  EliminationRecord* const record = aids.record;
  const MatrixPattern* const pattern = aids.pattern;
  RowPattern* const written = aids.written;
  const int n = std::clamp(nodeCount, 0, NodeLimit);
  Mask active = 0;  // the nodes not yet eliminated
  if (record != nullptr) {
    record->valid = false;
    record->nodeCount = n;
    record->startMap = map;
    record->eliminationCount = 0;
    record->rowCount = 0;
    record->termBegin[0] = 0;
  }
  if (!DistinctNodes(map, n - 1, active)) {
    if (written != nullptr) {
      for (int r = 1; r <= NodeLimit; ++r) (*written)[r] = ~Bit(0);
    }
    SolveNetworkPlain(a, v, map, nodeCount);
    return;
  }
  auto& p = map;

  int position[NodeLimit + 1];      // by node: its map position
  double magnitude[NodeLimit + 1];  // by position: |diagonal|
  Mask rowMask[NodeLimit + 1];      // by node: the active columns its row can hold
  Mask columnMask[NodeLimit + 1];   // by node: the active rows its column can hold
  for (int i = 1; i <= n - 1; ++i) {
    const int node = p[i];
    position[node] = i;
    magnitude[i] = std::fabs(a(node, node));
    if (pattern != nullptr) {
      rowMask[node] = pattern->rows[node] & active;
      columnMask[node] = pattern->columns[node] & active;
    } else {
      // Only the active columns count; a small circuit reads just those.
      rowMask[node] = n <= 16 ? NonzeroColumnsOf(a.at[node], active) : NonzeroColumns(a.at[node]) & active;
      columnMask[node] = 0;
    }
  }
  int lastVisitor[NodeLimit + 1] = {};  // by node: the last pivot whose column held its row
  if (record != nullptr) {
    record->nodes = active;
    for (int node = 0; node <= NodeLimit; ++node) {
      record->after[node] = 0;
      record->operationBegin[node] = 0;
      record->operationEnd[node] = 0;
    }
    for (int i = 1; i <= n - 1; ++i) record->magnitudeWork[p[i]] = magnitude[i];
  }
  if (pattern == nullptr) {
    for (int i = 1; i <= n - 1; ++i) {
      const int node = p[i];
      for (Mask bits = rowMask[node]; bits != 0;) columnMask[PopLowest(bits)] |= Bit(node);
    }
  }

  // Elimination from the last non-reference position down to position 2; the node
  // left at position 1 is solved by back substitution alone.
  PivotSearch search;
  for (int m = n - 1; m >= 2; --m) {
    const int best = search.Next(magnitude, m);  // ties keep the lowest position
    const int k = p[best];
    std::swap(p[best], p[m]);
    std::swap(magnitude[best], magnitude[m]);
    search.Eliminated(best, m, magnitude[best]);
    position[p[best]] = best;
    position[k] = m;
    active &= ~Bit(k);

    if (a(k, k) == 0.0) {
      a(k, k) = ZeroPivot;
      if (written != nullptr) (*written)[k] |= Bit(k);
    }
    const double pivot = a(k, k);
    const double* pivotRow = a.at[k];
    const Mask pivotColumns = rowMask[k] & active;
    rowMask[k] = pivotColumns;  // what back substitution reads of this row
    if (record != nullptr) {
      // The order constraints: k comes before every node whose row or column it
      // can touch, and after the node that last could touch the same row.
      record->operationBegin[k] = static_cast<std::uint16_t>(record->eliminationCount);
      record->after[k] |= pivotColumns | (columnMask[k] & active);
      for (Mask rows = columnMask[k] & active; rows != 0;) {
        const int r = PopLowest(rows);
        if (lastVisitor[r] != 0) record->after[lastVisitor[r]] |= Bit(k);
        lastVisitor[r] = k;
      }
    }
    for (Mask rows = columnMask[k] & active; rows != 0;) {
      const int r = PopLowest(rows);
      double* row = a.at[r];
      if (row[k] == 0.0) continue;
      const double f = row[k] / pivot;
      v(r) -= f * v(k);
      const int operation = record != nullptr ? record->eliminationCount++ : 0;
      if (record != nullptr) {
        record->eliminationTarget[operation] = static_cast<std::uint8_t>(r);
        record->eliminationPivot[operation] = static_cast<std::uint8_t>(k);
        record->eliminationFactor[operation] = f;
      }
      for (Mask columns = pivotColumns; columns != 0;) {
        const int c = PopLowest(columns);
        row[c] -= f * pivotRow[c];
      }
      if (written != nullptr) (*written)[r] |= pivotColumns;
      const Mask fill = pivotColumns & ~rowMask[r];
      rowMask[r] |= fill;
      for (Mask bits = fill; bits != 0;) columnMask[PopLowest(bits)] |= Bit(r);
      magnitude[position[r]] = std::fabs(row[r]);
      search.Changed(position[r], magnitude[position[r]]);
      if (record != nullptr) record->magnitudeWork[NodeLimit + 1 + operation] = magnitude[position[r]];
    }
    if (record != nullptr) record->operationEnd[k] = static_cast<std::uint16_t>(record->eliminationCount);
  }

  // Back substitution in the order of elimination reversed.
  for (int j = 1; j <= n - 1; ++j) {
    const int r = p[j];
    const double* row = a.at[r];
    Mask earlier = 0;  // the positions below j this row can hold
    for (Mask bits = rowMask[r]; bits != 0;) earlier |= Bit(position[PopLowest(bits)]);
    earlier &= Bit(j) - 1;
    double x = v(r);
    int term = record != nullptr ? record->termBegin[record->rowCount] : 0;
    int lower = 0;  // the term before, at a lower position: eliminated after this one
    while (earlier != 0) {
      const int node = p[PopLowest(earlier)];
      x -= row[node] * v(node);
      if (record != nullptr) {
        record->termNode[term] = static_cast<std::uint8_t>(node);
        record->termCoefficient[term] = row[node];
        ++term;
        if (lower != 0) record->after[node] |= Bit(lower);
        lower = node;
      }
    }
    v(r) = NodeVoltage(x, row[r]);
    if (record != nullptr) {
      const int i = record->rowCount++;
      record->substitutionNode[i] = static_cast<std::uint8_t>(r);
      record->diagonal[i] = row[r];
      record->termBegin[i + 1] = static_cast<std::uint16_t>(term);
    }
  }
  if (record != nullptr) {
    record->endMap = map;
    record->lastNode = n >= 2 ? p[1] : 0;
    record->valid = true;
    CompleteRecord(*record);
  }
}

}  // namespace network
