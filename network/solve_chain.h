// The solve of a matrix whose nodes form chains: every node to be eliminated is
// coupled to at most two others, and the couplings make no loop (a ladder, a
// line of sections).  Eliminating such a node couples its two neighbours to each
// other, so the nodes left still form chains, and each row stays a diagonal and
// at most two entries.  SolveChain keeps just those (and the links of the
// chains) in short arrays by node, and runs the pivot search, the elimination
// and the back substitution of SolveNetwork on them: the same operations on the
// same values in the same order, so the voltages and the map left behind are the
// sparse solve's bit for bit.  The matrix is only read.
#pragma once

#include <cstdint>

#include "network/network.h"

namespace network {

struct ChainPattern {
  bool valid = false;
  int nodeCount = 0;      // the solve's node count
  int lastNode = 0;       // the node at map position nodeCount, never eliminated
  std::uint64_t nodes = 0;  // the nodes at positions 1..nodeCount - 1, as bits
  // By node: its neighbours in its chain (0 for none), `left` towards one end and
  // `right` towards the other, so that left[right[x]] == x.
  std::uint8_t left[NodeLimit + 1]{};
  std::uint8_t right[NodeLimit + 1]{};
};

// The chains of the nodes 1..nodeCount but `lastNode`, from the pattern of the
// matrix (its couplings with `lastNode` are never read).  Not valid when a node
// has more than two neighbours, a coupling goes one way only, or the couplings
// close a loop.
void FindChainPattern(const MatrixPattern& pattern, int nodeCount, int lastNode, ChainPattern& chain);

// Solves as SolveNetwork(a, v, map, chain.nodeCount) with a copy of `a` would,
// leaving `a` as it is.  False, with v and map untouched, when the chain solve
// does not stand for that one: the map does not hold the chain's nodes at
// positions 1..nodeCount - 1 and lastNode at nodeCount, or the elimination meets
// an entry of exactly 0 between neighbours (the sparse solve skips such a row).
bool SolveChain(const NetworkMatrix& a, NodeVector& v, NodeMap& map, const ChainPattern& chain);

}  // namespace network
