// The right-hand-side half of one solve, written down while the solve runs, so
// that the same matrix met again from the same node map is solved by replaying
// it: the row operations of the elimination (target, pivot node, factor) in the
// order they were done, then the back substitution row by row (its terms in
// position order and the row's diagonal), and the map the solve left behind.
// The replay does the same multiplications, subtractions and divisions in the
// same order, so its voltages are those of the full solve bit for bit.
//
// The record is fixed-size plain data (nothing is allocated); it holds the worst
// case, a full matrix of NodeLimit nodes.
#pragma once

#include <cstdint>

#include "network/network.h"

namespace network {

struct EliminationRecord {
  // Row operations of a full elimination of NodeLimit - 1 nodes (and as many
  // back-substitution terms): (NodeLimit - 2)(NodeLimit - 1) / 2.
  static constexpr int OperationLimit = (NodeLimit - 2) * (NodeLimit - 1) / 2;
  // Distinct diagonal magnitudes a solve can meet: one per node and per operation.
  static constexpr int RankLimit = OperationLimit + NodeLimit + 1;

  bool valid = false;  // false until a solve has been recorded in full
  int nodeCount = 0;
  NodeMap startMap{};  // the map the recorded solve started from
  NodeMap endMap{};    // and the one it left behind

  // Elimination: v(target) -= factor * v(pivot), in this order.
  int eliminationCount = 0;
  std::uint8_t eliminationTarget[OperationLimit];
  std::uint8_t eliminationPivot[OperationLimit];
  double eliminationFactor[OperationLimit];

  // Back substitution, for positions 1..nodeCount - 1: row substitutionNode[j]
  // takes the terms termBegin[j] .. termBegin[j + 1] - 1 (x -= coefficient *
  // v(node)), then is divided by its diagonal (or gets the unsolvable voltage).
  int rowCount = 0;
  std::uint8_t substitutionNode[NodeLimit];
  std::uint16_t termBegin[NodeLimit + 1];
  double diagonal[NodeLimit];
  std::uint8_t termNode[OperationLimit];
  double termCoefficient[OperationLimit];

  // What another start map needs.  Ties between equal diagonals are broken by
  // position, so another start map can eliminate the nodes in another order.
  // The arithmetic is still the recorded one as long as every two nodes that
  // meet in it (one updates the other's row, or holds its column, or both are
  // terms of one row in back substitution) are eliminated in the recorded order
  // of the two.  The pivot search is followed on ranks of the recorded
  // magnitudes (equal magnitudes, equal ranks).
  bool orderCheck = false;              // false when a magnitude was not a number
  std::uint64_t nodes = 0;              // the nodes at positions 1..nodeCount - 1, as bits
  int lastNode = 0;                     // the node left at position 1, never eliminated
  int rankCount = 0;
  std::uint16_t startRank[NodeLimit + 1];       // by node: rank of its first |diagonal|
  std::uint16_t operationRank[OperationLimit];  // rank of the target's |diagonal| after the operation
  std::uint16_t operationBegin[NodeLimit + 1];  // by pivot node: its operations
  std::uint16_t operationEnd[NodeLimit + 1];
  std::uint64_t before[NodeLimit + 1];  // by node: the nodes to be eliminated before it
  std::uint64_t after[NodeLimit + 1];   // by node: the nodes to be eliminated after it
  double magnitudeWork[RankLimit];      // the recorded magnitudes while ranks are formed
};

// Whether a solve of the recorded matrix from `map` does the recorded arithmetic;
// if so, `left` receives the map that solve leaves behind, and the record takes
// `map` and `left` as its start and end maps.  The caller checks that the matrix
// is the recorded one.
bool ReplayOrder(EliminationRecord& record, const NodeMap& map, NodeMap& left);

// Solves v in place by the recorded operations (after ReplayOrder said yes).
void ReplayElimination(const EliminationRecord& record, NodeVector& v);

// Forms the ranks and order constraints of a record just written by a solve.
void CompleteRecord(EliminationRecord& record);

}  // namespace network
