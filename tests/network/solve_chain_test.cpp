// The chain solve against the sparse solve it stands for: which patterns are
// chains, and on random chains (equal and graded values, one-sided values, exact
// zeros that appear on the way, NaN, infinite and zero diagonals, several chains
// at once) the same voltages and map left behind, bit for bit, solve after solve
// from the map the one before left; where it declines, nothing is changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "network/network.h"
#include "network/solve_chain.h"

namespace {

using network::ChainMatrix;
using network::NetworkMatrix;
using network::NodeMap;
using network::NodeVector;

bool SameBits(const NodeVector& x, const NodeVector& y) { return std::memcmp(x.at, y.at, sizeof x.at) == 0; }

// The chain pattern of a matrix with the given couplings (both ways unless
// `oneWay`) and every diagonal 1.
ChainMatrix ChainsOf(int nodeCount, int lastNode, std::initializer_list<std::pair<int, int>> couplings,
                       bool oneWay = false) {
  NetworkMatrix a{};
  for (int r = 1; r <= nodeCount; ++r) a(r, r) = 1.0;
  for (auto [x, y] : couplings) {
    a(x, y) = -1.0;
    if (!oneWay) a(y, x) = -1.0;
  }
  network::MatrixPattern pattern;
  network::FindMatrixPattern(a, nodeCount, pattern);
  ChainMatrix chain;
  network::FindChains(a, pattern, nodeCount, lastNode, chain);
  return chain;
}

TEST(ChainsTest, ChainsAreFoundAndEverythingElseRefused) {
  // 3-1-4 and 2 alone; node 5 (never eliminated) coupled to all.
  const ChainMatrix chain = ChainsOf(5, 5, {{3, 1}, {1, 4}, {1, 5}, {2, 5}, {3, 5}, {4, 5}});
  ASSERT_TRUE(chain.valid);
  EXPECT_EQ(0b11110u, chain.nodes);
  EXPECT_EQ(0, chain.left[2] + chain.right[2]);
  // Oriented from an end: each link read the same from both of its nodes.
  for (int x = 1; x <= 4; ++x) {
    if (chain.right[x] != 0) {
      EXPECT_EQ(x, chain.left[chain.right[x]]) << x;
    }
    if (chain.left[x] != 0) {
      EXPECT_EQ(x, chain.right[chain.left[x]]) << x;
    }
  }
  EXPECT_EQ(7, chain.left[1] + chain.right[1]);  // 3 and 4

  struct Refused {
    const char* what;
    ChainMatrix chain;
  };
  const Refused refused[] = {
      {"a loop", ChainsOf(5, 5, {{1, 2}, {2, 3}, {3, 1}})},
      {"a loop beside a chain", ChainsOf(6, 6, {{1, 2}, {3, 4}, {4, 5}, {5, 3}})},
      {"three neighbours", ChainsOf(5, 5, {{1, 2}, {1, 3}, {1, 4}})},
      {"a coupling one way", ChainsOf(4, 4, {{1, 2}, {2, 3}}, true)},
      {"no node to eliminate", ChainsOf(1, 1, {})},
  };
  for (const Refused& r : refused) EXPECT_FALSE(r.chain.valid) << r.what;
  // The same loop closed through the node never eliminated is a chain.
  EXPECT_TRUE(ChainsOf(4, 4, {{1, 2}, {2, 3}, {3, 4}, {4, 1}}).valid);

  // Its values by node; -0 between nodes that are not neighbours refused (their
  // coupling is made from +0).
  NetworkMatrix a{};
  for (int x = 1; x <= 3; ++x) a(x, x) = 5.0 + x;
  a(1, 2) = -1.0;
  a(2, 1) = -2.0;
  a(2, 3) = -3.0;
  a(3, 2) = -4.0;
  a(1, 4) = a(4, 1) = -9.0;  // node 4 is never eliminated
  network::MatrixPattern pattern;
  network::FindMatrixPattern(a, 4, pattern);
  ChainMatrix values;
  network::FindChains(a, pattern, 4, 4, values);
  ASSERT_TRUE(values.valid);
  const int middle = 2;
  const int end = values.left[middle];
  EXPECT_EQ(7.0, values.diagonal[middle]);
  EXPECT_EQ(a(middle, end), values.toLeft[middle]);
  EXPECT_EQ(a(end, middle), values.toRight[end]);
  EXPECT_EQ(0.0, values.toLeft[end]);
  a(1, 3) = -0.0;
  network::FindChains(a, pattern, 4, 4, values);
  EXPECT_FALSE(values.valid);
}

// Random chains through the nodes but the reference, solved 12 times each from
// the map the solve before left, by SolveChains and by SolveNetwork (with the
// kept pattern, as the engine runs it).
TEST(SolveChainTest, SolvesAsTheSparseSolveBitForBit) {
  std::mt19937 random(2027);
  auto pick = [&](std::initializer_list<double> values) {
    return *(values.begin() + static_cast<std::ptrdiff_t>(random() % values.size()));
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  int solved = 0;
  int declined = 0;
  for (int trial = 0; trial < 400; ++trial) {
    const int kind = trial % 4;  // 0 uniform, 1 graded, 2 one-sided values, 3 odd values
    const int n = 2 + static_cast<int>(random() % (network::NodeLimit - 1));
    const int reference = static_cast<int>(1 + random() % static_cast<unsigned>(n));
    std::vector<int> order;
    for (int x = 1; x <= n; ++x) {
      if (x != reference) order.push_back(x);
    }
    std::shuffle(order.begin(), order.end(), random);
    NetworkMatrix a{};
    bool negativeZero = false;  // an entry of -0 between nodes that are not neighbours
    for (int x : order) {
      a(x, x) = kind == 1 ? 22.0 + 0.01 * static_cast<double>(random() % 1000) : 22.0;
      if (kind == 3) a(x, x) = pick({22.0, 22.0, 0.0, nan, inf, -22.0, 1e-31});
      a(x, reference) = -20.0;  // never read
      a(reference, x) = -20.0;
    }
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
      if (random() % 10 == 0) continue;  // the chain ends here, another begins
      const int x = order[i];
      const int y = order[i + 1];
      a(x, y) = -1.0;
      a(y, x) = kind == 2 ? pick({-1.0, -0.5, 3.0}) : -1.0;
      if (kind == 3) {
        a(x, y) = pick({-1.0, -1.0, 1e-200, -0.0, 1e300});  // tiny entries make fills of exactly 0
        a(y, x) = a(x, y) == 0.0 ? 0.0 : pick({-1.0, 1e-200, 2.0});
        negativeZero = negativeZero || (std::signbit(a(x, y)) && a(x, y) == 0.0);
      }
    }
    network::MatrixPattern pattern;
    network::FindMatrixPattern(a, n, pattern);
    ChainMatrix chain;
    network::FindChains(a, pattern, n, reference, chain);
    ASSERT_EQ(!negativeZero, chain.valid) << "trial " << trial;
    if (negativeZero) continue;
    NodeMap map{};
    for (int i = 1; i <= n; ++i) map[i] = static_cast<std::uint8_t>(i);
    std::swap(map[reference], map[n]);
    for (int round = 0; round < 12; ++round) {
      NodeVector v{};
      for (int i = 0; i <= network::NodeLimit; ++i) v(i) = std::uniform_real_distribution<double>(-1.0, 1.0)(random);
      NetworkMatrix sparseA = a;
      NodeVector sparseV = v;
      NodeMap sparseMap = map;
      network::SolveNetwork(sparseA, sparseV, sparseMap, n, {.pattern = &pattern});
      NodeVector chainV = v;
      NodeMap chainMap = map;
      if (network::SolveChains(chain, chainV, chainMap)) {
        ++solved;
        ASSERT_EQ(sparseMap, chainMap) << "trial " << trial << " round " << round;
        ASSERT_TRUE(SameBits(sparseV, chainV)) << "trial " << trial << " round " << round;
      } else {
        ++declined;
        ASSERT_EQ(map, chainMap) << "trial " << trial << " round " << round;
        ASSERT_TRUE(SameBits(v, chainV)) << "trial " << trial << " round " << round;
      }
      map = sparseMap;
    }
  }
  EXPECT_GT(solved, 3000);
  EXPECT_GT(declined, 10);
}

TEST(SolveChainTest, DeclinesAMapThatDoesNotHoldTheChain) {
  NetworkMatrix a{};
  for (int x = 1; x <= 4; ++x) a(x, x) = 3.0;
  for (int x = 1; x < 4; ++x) a(x, x + 1) = a(x + 1, x) = -1.0;
  network::MatrixPattern pattern;
  network::FindMatrixPattern(a, 4, pattern);
  ChainMatrix chain;
  network::FindChains(a, pattern, 4, 4, chain);
  ASSERT_TRUE(chain.valid);
  const NodeMap maps[] = {
      {0, 4, 2, 3, 1},  // node 4 is not last
      {0, 1, 1, 3, 4},  // a node twice
      {0, 1, 2, 60, 4},  // no node
  };
  for (const NodeMap& start : maps) {
    NodeMap map = start;
    NodeVector v{};
    v(1) = 1.0;
    const NodeVector before = v;
    EXPECT_FALSE(network::SolveChains(chain, v, map));
    EXPECT_EQ(start, map);
    EXPECT_TRUE(SameBits(before, v));
  }
}

}  // namespace
