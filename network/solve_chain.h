// The solve of a matrix whose nodes form chains: every node to be eliminated is
// coupled to at most two others, and the couplings make no loop (a ladder, a
// line of sections).  Eliminating such a node couples its two neighbours to each
// other, so the nodes left still form chains, and each row stays a diagonal and
// at most two entries.  SolveChains keeps just those (and the links of the
// chains) in short arrays by map position, moved as the map's exchanges move the
// nodes, and runs the pivot search, the elimination and the back substitution of
// SolveNetwork on them: the same operations on the same values in the same
// order, so the voltages and the map left behind are the sparse solve's bit for
// bit.  The chains are found once for a matrix, with its values; a solve writes
// no matrix.
#pragma once

#include <cstdint>

#include "network/network.h"

namespace network {

struct ChainMatrix {
  bool valid = false;
  int nodeCount = 0;        // the solve's node count
  int lastNode = 0;         // the node at map position nodeCount, never eliminated
  std::uint64_t nodes = 0;  // the nodes at positions 1..nodeCount - 1, as bits
  // By node: its neighbours in its chain (0 for none), `left` towards one end and
  // `right` towards the other, so that left[right[x]] == x; its diagonal entry and
  // that in the column of either neighbour (+0 for none).
  std::uint8_t left[NodeLimit + 1]{};
  std::uint8_t right[NodeLimit + 1]{};
  double diagonal[NodeLimit + 1]{};
  double toLeft[NodeLimit + 1]{};
  double toRight[NodeLimit + 1]{};
};

// The chains of the nodes 1..nodeCount but `lastNode` in `a` (whose pattern is
// `pattern`; the couplings with `lastNode` are never read).  Not valid when a node
// has more than two neighbours, a coupling goes one way only, the couplings close
// a loop, or an entry between two nodes that are not neighbours is -0 (an
// elimination that couples them starts from +0).
void FindChains(const NetworkMatrix& a, const MatrixPattern& pattern, int nodeCount, int lastNode,
                ChainMatrix& chain);

// Solves as SolveNetwork(a, v, map, chain.nodeCount) with a copy of the matrix `a`
// the chains were found in would.  False, with v and map untouched, when the chain
// solve does not stand for that one: the map does not hold the chain's nodes at
// positions 1..nodeCount - 1 and lastNode at nodeCount, or the elimination meets
// an entry of exactly 0 between neighbours (the sparse solve skips such a row).
bool SolveChains(const ChainMatrix& chain, NodeVector& v, NodeMap& map);

}  // namespace network
