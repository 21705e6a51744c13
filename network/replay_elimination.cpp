// Replay of a recorded solve, and the check that a solve from another start map
// would do the recorded arithmetic.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "network/elimination_record.h"
#include "network/solve_network_plain.h"

namespace network {

namespace {

using Mask = std::uint64_t;
constexpr Mask Bit(int i) { return Mask{1} << i; }
constexpr int RankWords = (EliminationRecord::RankLimit + 63) / 64;
static_assert(RankWords <= 64);

// The positions of the nodes not yet eliminated, grouped by the rank of their
// diagonal magnitude, with a two-level bit index over the ranks in use: the
// pivot search (the largest magnitude, the lowest position among equals) is then
// a few bit scans.
class RankedPositions {
 public:
  explicit RankedPositions(int rankCount) {
    for (int r = 0; r < rankCount; ++r) positions_[r] = 0;
    for (Mask& w : used_) w = 0;
  }
  void Add(int position, int rank) {
    if (positions_[rank] == 0) {
      used_[rank >> 6] |= Bit(rank & 63);
      summary_ |= Bit(rank >> 6);
    }
    positions_[rank] |= Bit(position);
  }
  void Remove(int position, int rank) {
    positions_[rank] &= ~Bit(position);
    if (positions_[rank] == 0) {
      used_[rank >> 6] &= ~Bit(rank & 63);
      if (used_[rank >> 6] == 0) summary_ &= ~Bit(rank >> 6);
    }
  }
  // The lowest position of the highest rank; -1 when none is left.
  int PivotPosition(int& rank) const {
    if (summary_ == 0) return -1;
    const int word = 63 - std::countl_zero(summary_);
    rank = word * 64 + 63 - std::countl_zero(used_[word]);
    return std::countr_zero(positions_[rank]);
  }

 private:
  Mask positions_[EliminationRecord::RankLimit];
  Mask used_[RankWords];
  Mask summary_ = 0;
};

// Follows the pivot search of a solve from `map` on the recorded magnitudes.
// Leaves the map that solve would leave; false as soon as a pivot breaks the
// recorded order of two nodes that meet in the arithmetic.
bool FollowPivots(const EliminationRecord& record, NodeMap& map) {
  const int n = record.nodeCount;
  if (n < 1 || map[n] != record.startMap[n]) return false;
  Mask nodes = 0;
  for (int i = 1; i <= n - 1; ++i) {
    const int node = map[i];
    if (node < 1 || node > NodeLimit) return false;
    nodes |= Bit(node);
  }
  if (nodes != record.nodes || std::popcount(nodes) != n - 1) return false;

  RankedPositions ranked(record.rankCount);
  int rank[NodeLimit + 1];
  int position[NodeLimit + 1];
  for (int i = 1; i <= n - 1; ++i) {
    const int node = map[i];
    rank[node] = record.startRank[node];
    position[node] = i;
    ranked.Add(i, rank[node]);
  }
  Mask eliminated = 0;
  for (int m = n - 1; m >= 2; --m) {
    int bestRank = 0;
    const int best = ranked.PivotPosition(bestRank);
    if (best < 1) return false;
    const int k = map[best];
    if (k == record.lastNode || (record.before[k] & ~eliminated) != 0 || (record.after[k] & eliminated) != 0) {
      return false;
    }
    ranked.Remove(best, bestRank);
    if (best != m) {
      const int moved = map[m];
      ranked.Remove(m, rank[moved]);
      ranked.Add(best, rank[moved]);
      map[best] = static_cast<std::uint8_t>(moved);
      position[moved] = best;
      map[m] = static_cast<std::uint8_t>(k);
      position[k] = m;
    }
    eliminated |= Bit(k);
    for (int op = record.operationBegin[k]; op < record.operationEnd[k]; ++op) {
      const int r = record.eliminationTarget[op];
      ranked.Remove(position[r], rank[r]);
      rank[r] = record.operationRank[op];
      ranked.Add(position[r], rank[r]);
    }
  }
  return true;
}

}  // namespace

void CompleteRecord(EliminationRecord& record) {
  record.orderCheck = false;
  for (int node = 0; node <= NodeLimit; ++node) record.before[node] = 0;
  for (int x = 1; x <= NodeLimit; ++x) {
    for (Mask bits = record.after[x]; bits != 0; bits &= bits - 1) record.before[std::countr_zero(bits)] |= Bit(x);
  }
  // Ranks: the distinct magnitudes in ascending order.
  double sorted[EliminationRecord::RankLimit];
  int count = 0;
  for (Mask bits = record.nodes; bits != 0; bits &= bits - 1) sorted[count++] = record.magnitudeWork[std::countr_zero(bits)];
  for (int op = 0; op < record.eliminationCount; ++op) sorted[count++] = record.magnitudeWork[NodeLimit + 1 + op];
  for (int i = 0; i < count; ++i) {
    if (std::isnan(sorted[i])) return;
  }
  std::sort(sorted, sorted + count);
  count = static_cast<int>(std::unique(sorted, sorted + count) - sorted);
  auto rankOf = [&](double value) {
    return static_cast<std::uint16_t>(std::lower_bound(sorted, sorted + count, value) - sorted);
  };
  for (Mask bits = record.nodes; bits != 0; bits &= bits - 1) {
    const int node = std::countr_zero(bits);
    record.startRank[node] = rankOf(record.magnitudeWork[node]);
  }
  for (int op = 0; op < record.eliminationCount; ++op) {
    record.operationRank[op] = rankOf(record.magnitudeWork[NodeLimit + 1 + op]);
  }
  record.rankCount = count;
  record.orderCheck = true;
}

bool ReplayOrder(EliminationRecord& record, const NodeMap& map, NodeMap& left) {
  if (!record.valid) return false;
  if (map == record.startMap) {
    left = record.endMap;
    return true;
  }
  if (!record.orderCheck) return false;
  left = map;
  if (!FollowPivots(record, left)) return false;
  // The record now stands for the solve from this map too; keeping it as the
  // start makes the next point, which usually starts from `left` = `map`, a
  // plain comparison.
  record.startMap = map;
  record.endMap = left;
  return true;
}

void ReplayElimination(const EliminationRecord& record, NodeVector& v) {
  double* x = v.at;
  for (int i = 0; i < record.eliminationCount; ++i) {
    x[record.eliminationTarget[i]] -= record.eliminationFactor[i] * x[record.eliminationPivot[i]];
  }
  for (int j = 0; j < record.rowCount; ++j) {
    const int r = record.substitutionNode[j];
    double current = x[r];
    for (int t = record.termBegin[j]; t < record.termBegin[j + 1]; ++t) {
      current -= record.termCoefficient[t] * x[record.termNode[t]];
    }
    x[r] = NodeVoltage(current, record.diagonal[j]);
  }
}

}  // namespace network
