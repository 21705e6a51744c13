#include "network/solve_chain.h"

#include <bit>
#include <cstring>
#include <cmath>
#include <utility>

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
      chain.magnitude[x] = std::fabs(a.at[x][x]);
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
  // By node (0 stands for "no neighbour": its entries and voltage are +0, so a
  // term of it subtracts +0, which leaves every value as it is), as the chains
  // hold them and as the elimination changes them:
  double diagonal[NodeLimit + 1];
  double toLeft[NodeLimit + 1];   // the row's entry in the column of the left neighbour
  double toRight[NodeLimit + 1];  // and of the right one
  std::uint8_t left[NodeLimit + 1];
  std::uint8_t right[NodeLimit + 1];
  std::memcpy(diagonal, chain.diagonal, sizeof diagonal);
  std::memcpy(toLeft, chain.toLeft, sizeof toLeft);
  std::memcpy(toRight, chain.toRight, sizeof toRight);
  std::memcpy(left, chain.left, sizeof left);
  std::memcpy(right, chain.right, sizeof right);
  int position[NodeLimit + 1];
  double magnitude[NodeLimit + 1];  // by position: |diagonal|
  NodeMap p = map;
  Mask nodes = 0;
  for (int i = 1; i <= n - 1; ++i) {
    const int node = p[i];
    if (node > NodeLimit || (nodes & Bit(node)) != 0) return false;
    nodes |= Bit(node);
    position[node] = i;
    magnitude[i] = chain.magnitude[node];
  }
  if (nodes != chain.nodes) return false;
  double x[NodeLimit + 1];  // the right-hand side, then the voltage
  std::memcpy(x, v.at, sizeof x);
  x[0] = 0.0;
  position[0] = 0;

  // The pivot order, the exchanges of map positions and the row operations of the
  // sparse solve; a pivot's two neighbours become each other's, their entries
  // coupling them made from +0.
  PivotSearch search;
  for (int m = n - 1; m >= 2; --m) {
    const int best = search.Next(magnitude, m);
    const int k = p[best];
    std::swap(p[best], p[m]);
    std::swap(magnitude[best], magnitude[m]);
    search.Eliminated(best, m, magnitude[best]);
    position[p[best]] = best;
    position[k] = m;

    if (diagonal[k] == 0.0) diagonal[k] = ZeroPivot;
    const double pivot = diagonal[k];
    const int l = left[k];
    const int r = right[k];
    if (l != 0) {
      if (toRight[l] == 0.0) return false;
      const double f = toRight[l] / pivot;
      x[l] -= f * x[k];
      diagonal[l] -= f * toLeft[k];
      toRight[l] = r != 0 ? 0.0 - f * toRight[k] : 0.0;
      right[l] = static_cast<std::uint8_t>(r);
      magnitude[position[l]] = std::fabs(diagonal[l]);
      search.Changed(position[l], magnitude[position[l]]);
    }
    if (r != 0) {
      if (toLeft[r] == 0.0) return false;
      const double f = toLeft[r] / pivot;
      x[r] -= f * x[k];
      diagonal[r] -= f * toRight[k];
      toLeft[r] = l != 0 ? 0.0 - f * toLeft[k] : 0.0;
      left[r] = static_cast<std::uint8_t>(l);
      magnitude[position[r]] = std::fabs(diagonal[r]);
      search.Changed(position[r], magnitude[position[r]]);
    }
  }

  // Back substitution: a node's terms are the neighbours it had when it was
  // eliminated (both eliminated after it), the lower position first.
  for (int j = 1; j <= n - 1; ++j) {
    const int node = p[j];
    const int l = left[node];
    const int r = right[node];
    // 1 when the right neighbour comes first (taken as an index, not a branch:
    // which comes first is as good as random).
    const int s = static_cast<int>(position[r] < position[l]);
    const double terms[2] = {toLeft[node], toRight[node]};
    const int neighbour[2] = {l, r};
    double current = x[node];
    current -= terms[s] * x[neighbour[s]];
    current -= terms[1 - s] * x[neighbour[1 - s]];
    x[node] = NodeVoltage(current, diagonal[node]);
  }

  map = p;
  for (int i = 1; i <= n - 1; ++i) v.at[p[i]] = x[p[i]];
  return true;
}

}  // namespace network
