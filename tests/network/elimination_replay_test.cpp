// Solving by replay of a recorded elimination against solving in full: the same
// voltages bit for bit (compared with ==, NaN with NaN) and the same map left
// behind, on random sparse systems with exact zeros, zero rows (the 1.0E-12 pivot
// and the 1.0E30 fallbacks) and fresh right-hand sides, solve after solve.
#include "network/elimination_record.h"
#include "network/network.h"
#include "network/solve_network_plain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace {

using network::EliminationRecord;
using network::NetworkMatrix;
using network::NodeMap;
using network::NodeVector;

NodeMap IdentityWithReference(int nodeCount, int reference) {
  NodeMap map{};
  for (int i = 1; i <= nodeCount; ++i) map[i] = static_cast<std::uint8_t>(i);
  std::swap(map[reference], map[nodeCount]);
  return map;
}

struct Random {
  unsigned s;
  double operator()() {
    s = s * 1103515245u + 12345u;
    return static_cast<double>((s >> 8) % 10000) / 10000.0;
  }
};

void ExpectSameVoltages(const NodeVector& full, const NodeVector& replayed, int n, int reference, int trial) {
  for (int i = 1; i <= n; ++i) {
    if (i == reference) continue;
    if (std::isnan(full(i))) {
      EXPECT_TRUE(std::isnan(replayed(i))) << "trial " << trial << " node " << i;
    } else {
      EXPECT_EQ(full(i), replayed(i)) << "trial " << trial << " node " << i;
    }
  }
}

TEST(EliminationReplayTest, ReplayGivesTheFullSolveBitForBit) {
  Random next{77};
  int replays = 0;
  int otherMaps = 0;
  for (int trial = 0; trial < 300; ++trial) {
    const int n = 2 + static_cast<int>(next() * 49);
    const int reference = 1 + static_cast<int>(next() * n);
    NetworkMatrix a{};
    network::ClearMatrix(a, n);
    const double density = 0.02 + 0.3 * next();
    for (int r = 1; r <= n; ++r) {
      if (next() < 0.05) continue;  // an untouched node now and then
      for (int c = 1; c <= n; ++c) {
        if (next() < density) a(r, c) = next() < 0.1 ? 1.0 : next() - 0.3;
      }
      a(r, r) += next() < 0.1 ? 0.0 : 2.0 * next();
    }
    NodeMap map = IdentityWithReference(n, reference);
    EliminationRecord record;
    for (int round = 0; round < 4; ++round) {
      NodeVector v{};
      for (int r = 1; r <= n; ++r) v(r) = next() < 0.1 ? 0.0 : next() - 0.5;
      NetworkMatrix fullA = a;
      NodeVector full = v;
      NodeMap fullMap = map;
      network::SolveNetworkPlain(fullA, full, fullMap, n);
      NodeMap left;
      if (network::ReplayOrder(record, map, left)) {
        NodeVector replayed = v;
        network::ReplayElimination(record, replayed);
        ASSERT_EQ(fullMap, left) << "trial " << trial;
        ExpectSameVoltages(full, replayed, n, reference, trial);
        if (map != record.startMap) ++otherMaps;
        map = left;
        ++replays;
      } else {
        // Record this solve; it must itself be the full solve.
        NetworkMatrix recordedA = a;
        NodeVector recorded = v;
        network::SolveNetwork(recordedA, recorded, map, n, {.record = &record});
        ASSERT_TRUE(record.valid);
        ASSERT_EQ(fullMap, map) << "trial " << trial;
        ExpectSameVoltages(full, recorded, n, reference, trial);
        // Recorded from the map it started from: replaying that start gives it again.
        NodeVector again = v;
        NodeMap againMap;
        ASSERT_TRUE(network::ReplayOrder(record, record.startMap, againMap));
        network::ReplayElimination(record, again);
        EXPECT_EQ(fullMap, againMap);
        ExpectSameVoltages(full, again, n, reference, trial);
      }
    }
  }
  EXPECT_GT(replays, 300);
  (void)otherMaps;
}

// Networks of equal conductances are full of equal diagonals, so the pivot order
// depends on the start map, which is shuffled before every solve.  The replay
// either declines (and the full solve is recorded instead) or gives the full
// solve's voltages and map exactly.
TEST(EliminationReplayTest, ShuffledStartMapsOnTiedDiagonals) {
  Random next{4242};
  int replays = 0;
  int declined = 0;
  for (int trial = 0; trial < 200; ++trial) {
    const int n = 3 + static_cast<int>(next() * 48);
    const int reference = 1 + static_cast<int>(next() * n);
    NetworkMatrix a{};
    network::ClearMatrix(a, n);
    const bool ladder = next() < 0.5;
    for (int i = 1; i <= n; ++i) {
      if (ladder) {
        if (i < n) network::StampConductance(i, i + 1, 1.0, a);
        network::StampConductance(i, reference, 20.0, a);
      } else {
        for (int j = i + 1; j <= n; ++j) {
          if (next() < 0.1) network::StampConductance(i, j, next() < 0.5 ? 1.0 : 2.0, a);
        }
      }
    }
    if (next() < 0.3) a(1, n) -= 0.5;  // a transconductance now and then: unsymmetric
    NodeMap map = IdentityWithReference(n, reference);
    EliminationRecord record;
    for (int round = 0; round < 12; ++round) {
      for (int i = n - 1; i >= 2; --i) std::swap(map[i], map[1 + static_cast<int>(next() * i)]);
      NodeVector v{};
      for (int r = 1; r <= n; ++r) v(r) = next() - 0.5;
      NetworkMatrix fullA = a;
      NodeVector full = v;
      NodeMap fullMap = map;
      network::SolveNetworkPlain(fullA, full, fullMap, n);
      NodeMap left;
      if (network::ReplayOrder(record, map, left)) {
        NodeVector replayed = v;
        network::ReplayElimination(record, replayed);
        ASSERT_EQ(fullMap, left) << "trial " << trial << " round " << round;
        ExpectSameVoltages(full, replayed, n, reference, trial);
        ++replays;
      } else {
        NetworkMatrix recordedA = a;
        NodeVector recorded = v;
        NodeMap recordedMap = map;
        network::SolveNetwork(recordedA, recorded, recordedMap, n, {.record = &record});
        ASSERT_EQ(fullMap, recordedMap);
        ExpectSameVoltages(full, recorded, n, reference, trial);
        ++declined;
      }
    }
  }
  EXPECT_GT(replays, 200);
  EXPECT_GT(declined, 200);
}

TEST(EliminationReplayTest, AMapThatIsNoPermutationLeavesNoRecord) {
  NetworkMatrix a{};
  NodeVector v{};
  network::ClearMatrix(a, 3);
  network::StampConductance(1, 3, 2.0, a);
  network::StampConductance(2, 3, 4.0, a);
  v(1) = 1.0;
  NodeMap map{};
  map.fill(1);
  EliminationRecord record;
  record.valid = true;
  network::SolveNetwork(a, v, map, 3, {.record = &record});
  EXPECT_FALSE(record.valid);
}

}  // namespace
