#include "network/solve_chain.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "network/pivot_search.h"
#include "network/solve_network_plain.h"

namespace network {

namespace {

using Mask = std::uint64_t;
constexpr Mask Bit(int i) { return Mask{1} << i; }

}  // namespace

void FindChains(const NetworkMatrix& a, const MatrixPattern& pattern, int nodeCount, int lastNode,
                ChainMatrix& chain) {
  chain = ChainMatrix{};
  if (nodeCount < 2 || nodeCount > NodeLimit || lastNode < 1 || lastNode > nodeCount) return;
  const Mask nodes = ((Bit(nodeCount) - 1) << 1) & ~Bit(lastNode);
  Mask neighbours[NodeLimit + 1] = {};
  for (Mask rest = nodes; rest != 0; rest &= rest - 1) {
    const int x = std::countr_zero(rest);
    neighbours[x] = pattern.rows[x] & nodes & ~Bit(x);
    if (neighbours[x] != (pattern.columns[x] & nodes & ~Bit(x)) || std::popcount(neighbours[x]) > 2) return;
    for (Mask others = nodes & ~neighbours[x] & ~Bit(x); others != 0; others &= others - 1) {
      if (std::bit_cast<std::uint64_t>(a.at[x][std::countr_zero(others)]) != 0) return;
    }
  }
  // Each chain walked from an end; what is left unwalked lies on a loop.
  Mask walked = 0;
  for (Mask rest = nodes; rest != 0; rest &= rest - 1) {
    const int end = std::countr_zero(rest);
    if ((walked & Bit(end)) != 0 || std::popcount(neighbours[end]) == 2) continue;
    int before = 0;
    for (int x = end; x != 0;) {
      walked |= Bit(x);
      const Mask onward = neighbours[x] & ~Bit(before);
      const int next = onward != 0 ? std::countr_zero(onward) : 0;
      chain.left[x] = static_cast<std::uint8_t>(before);
      chain.right[x] = static_cast<std::uint8_t>(next);
      chain.diagonal[x] = a.at[x][x];
      chain.toLeft[x] = before != 0 ? a.at[x][before] : 0.0;
      chain.toRight[x] = next != 0 ? a.at[x][next] : 0.0;
      before = x;
      x = next;
    }
  }
  if (walked != nodes) {
    chain = ChainMatrix{};
    return;
  }
  chain.valid = true;
  chain.nodeCount = nodeCount;
  chain.lastNode = lastNode;
  chain.nodes = nodes;
}

bool SolveChains(const ChainMatrix& chain, NodeVector& v, NodeMap& map) {
  const int n = chain.nodeCount;
  if (!chain.valid || map[n] != chain.lastNode) return false;
  int positionOf[NodeLimit + 1];  // by node: its position at the start
  Mask nodes = 0;
  for (int i = 1; i <= n - 1; ++i) {
    const int node = map[i];
    if (node > NodeLimit || (nodes & Bit(node)) != 0) return false;
    nodes |= Bit(node);
    positionOf[node] = i;
  }
  if (nodes != chain.nodes) return false;
  positionOf[0] = 0;

  // The rows still to be eliminated, by the position their node holds (position 0
  // stands for "no neighbour"): the node, the positions of its neighbours, its
  // diagonal, its entries in their columns (+0 for none), its right-hand side
  // and |diagonal|.  A pivot's row leaves for the step's record below, and the
  // row at the last position moves into its place, as the map exchanges them.
  std::uint8_t node[NodeLimit + 1];
  std::uint8_t left[NodeLimit + 1];
  std::uint8_t right[NodeLimit + 1];
  double diagonal[NodeLimit + 1];
  double toLeft[NodeLimit + 1];
  double toRight[NodeLimit + 1];
  double x[NodeLimit + 1];
  double magnitude[NodeLimit + 1];
  for (int i = 1; i <= n - 1; ++i) {
    const int k = map[i];
    node[i] = static_cast<std::uint8_t>(k);
    left[i] = static_cast<std::uint8_t>(positionOf[chain.left[k]]);
    right[i] = static_cast<std::uint8_t>(positionOf[chain.right[k]]);
    diagonal[i] = chain.diagonal[k];
    toLeft[i] = chain.toLeft[k];
    toRight[i] = chain.toRight[k];
    x[i] = v.at[k];
    magnitude[i] = std::fabs(chain.diagonal[k]);
  }
  node[0] = left[0] = right[0] = 0;

  // By step (the position the pivot is left at): the pivot's row as it was
  // eliminated, its neighbours then (by node), for the back substitution.
  std::uint8_t pivotNode[NodeLimit + 1];
  std::uint8_t leftNode[NodeLimit + 1];
  std::uint8_t rightNode[NodeLimit + 1];
  double pivotDiagonal[NodeLimit + 1];
  double pivotToLeft[NodeLimit + 1];
  double pivotToRight[NodeLimit + 1];
  double pivotCurrent[NodeLimit + 1];
  int finalPosition[NodeLimit + 1];  // by node; 0 for none
  finalPosition[0] = 0;

  // The pivot order, the exchanges of map positions and the row operations of the
  // sparse solve; a pivot's two neighbours become each other's, their entries
  // coupling them made from +0.
  PivotSearch search;
  for (int m = n - 1; m >= 2; --m) {
    const int best = search.Next(magnitude, m);
    const int k = node[best];
    int l = left[best];
    int r = right[best];
    if (diagonal[best] == 0.0) diagonal[best] = ZeroPivot;
    const double pivot = diagonal[best];
    pivotNode[m] = static_cast<std::uint8_t>(k);
    leftNode[m] = node[l];
    rightNode[m] = node[r];
    pivotDiagonal[m] = pivot;
    pivotToLeft[m] = toLeft[best];
    pivotToRight[m] = toRight[best];
    pivotCurrent[m] = x[best];
    finalPosition[k] = m;
    if (l != 0) {
      if (toRight[l] == 0.0) return false;
      const double f = toRight[l] / pivot;
      x[l] -= f * x[best];
      diagonal[l] -= f * toLeft[best];
      toRight[l] = r != 0 ? 0.0 - f * toRight[best] : 0.0;
      right[l] = static_cast<std::uint8_t>(r);
    }
    if (r != 0) {
      if (toLeft[r] == 0.0) return false;
      const double f = toLeft[r] / pivot;
      x[r] -= f * x[best];
      diagonal[r] -= f * toRight[best];
      toLeft[r] = l != 0 ? 0.0 - f * toLeft[best] : 0.0;
      left[r] = static_cast<std::uint8_t>(l);
    }
    // The row at position m moves to the pivot's.
    if (best != m) {
      node[best] = node[m];
      left[best] = left[m];
      right[best] = right[m];
      diagonal[best] = diagonal[m];
      toLeft[best] = toLeft[m];
      toRight[best] = toRight[m];
      x[best] = x[m];
      magnitude[best] = magnitude[m];
      right[left[m]] = static_cast<std::uint8_t>(best);
      left[right[m]] = static_cast<std::uint8_t>(best);
      if (l == m) l = best;
      if (r == m) r = best;
    }
    search.Eliminated(best, m, magnitude[best]);
    if (l != 0) {
      magnitude[l] = std::fabs(diagonal[l]);
      search.Changed(l, magnitude[l]);
    }
    if (r != 0) {
      magnitude[r] = std::fabs(diagonal[r]);
      search.Changed(r, magnitude[r]);
    }
  }

  // Back substitution: a pivot's terms are the neighbours it had when it was
  // eliminated (both eliminated after it, at lower positions), the lower first.
  double voltage[NodeLimit + 1];  // by final position
  voltage[0] = 0.0;
  if (n >= 2) {
    pivotNode[1] = node[1];
    finalPosition[node[1]] = 1;
    voltage[1] = NodeVoltage(x[1], diagonal[1]);
  }
  for (int j = 2; j <= n - 1; ++j) {
    const int a = finalPosition[leftNode[j]];
    const int b = finalPosition[rightNode[j]];
    // 1 when the right neighbour comes first (taken as an index, not a branch:
    // which comes first is as good as random).
    const int s = static_cast<int>(b < a);
    const double terms[2] = {pivotToLeft[j], pivotToRight[j]};
    const int neighbour[2] = {a, b};
    double current = pivotCurrent[j];
    current -= terms[s] * voltage[neighbour[s]];
    current -= terms[1 - s] * voltage[neighbour[1 - s]];
    voltage[j] = NodeVoltage(current, pivotDiagonal[j]);
  }

  for (int j = 1; j <= n - 1; ++j) {
    map[j] = pivotNode[j];
    v.at[pivotNode[j]] = voltage[j];
  }
  return true;
}

}  // namespace network
