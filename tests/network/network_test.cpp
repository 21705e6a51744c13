#include "network/network.h"
#include "network/solve_network_plain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <utility>

namespace {

using network::AdmittanceBlock;
using network::NetworkMatrix;
using network::NodeMap;
using network::NodeVector;

NodeMap IdentityWithReference(int nodeCount, int reference) {
  NodeMap map{};
  for (int i = 1; i <= nodeCount; ++i) map[i] = static_cast<std::uint8_t>(i);
  std::swap(map[reference], map[nodeCount]);
  return map;
}

// A resistor network: conductances between node pairs and currents into nodes.
struct Network {
  int nodeCount;
  int reference;
  NetworkMatrix a{};
  NodeVector v{};

  Network(int n, int ref) : nodeCount(n), reference(ref) {
    network::ClearMatrix(a, n);
    network::ClearVector(v);
  }
  void G(int i, int j, double g) { network::StampConductance(i, j, g, a); }
  void J(int n, double current) { v(n) += current; }
};

// Solves a · x = v `rounds` times with the sparse solver and the plain form, each
// from the map its solve before left: the same maps, and the same voltages bit for
// bit (NaN for NaN).
void ExpectSparseSolvesAsThePlainForm(const NetworkMatrix& a, const NodeVector& v, NodeMap map, int n, int reference,
                                      int rounds, int trial) {
  NodeMap fastMap = map;
  NodeMap plainMap = map;
  for (int round = 0; round < rounds; ++round) {
    NetworkMatrix fastA = a;
    NetworkMatrix plainA = a;
    NodeVector fastV = v;
    NodeVector plainV = v;
    network::SolveNetwork(fastA, fastV, fastMap, n);
    network::SolveNetworkPlain(plainA, plainV, plainMap, n);
    ASSERT_EQ(plainMap, fastMap) << "trial " << trial << " round " << round;
    for (int i = 1; i <= n; ++i) {
      if (i == reference) continue;
      if (std::isnan(plainV(i))) {
        ASSERT_TRUE(std::isnan(fastV(i))) << "trial " << trial << " round " << round << " node " << i;
      } else {
        ASSERT_EQ(plainV(i), fastV(i)) << "trial " << trial << " round " << round << " node " << i;
      }
    }
  }
}

TEST(StampTest, ConductanceBetweenEqualNodesLeavesTheMatrixUnchanged) {
  NetworkMatrix a{};
  a(3, 3) = 0.25;
  NetworkMatrix before = a;
  network::StampConductance(3, 3, 7.5, a);
  EXPECT_EQ(0, std::memcmp(&a, &before, sizeof a));
}

TEST(StampTest, ClearMatrixWithOneNodeClearsOnlyRowOne) {
  NetworkMatrix a{};
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= network::NodeLimit; ++c) a(r, c) = 5.0;
  network::ClearMatrix(a, 1);
  for (int c = 1; c <= network::NodeLimit; ++c) {
    EXPECT_EQ(0.0, a(1, c));
    EXPECT_EQ(5.0, a(2, c));
  }
  network::ClearMatrix(a, 3);
  for (int c = 1; c <= network::NodeLimit; ++c) EXPECT_EQ(0.0, a(3, c));
}

// The stamped pattern must give the terminal currents of the block's definition:
// Ix = sum over y of Yxy * (Vy - Vcommon), and the common terminal carries the rest.
TEST(StampTest, ThreeTerminalBlockGivesTheDefinedTerminalCurrents) {
  const double ybb = 0.7, yba = -0.2, yab = 1.3, yaa = 0.4;
  const auto block = AdmittanceBlock::ThreeTerminal(ybb, yba, yab, yaa);
  NetworkMatrix m{};
  const int a = 4, b = 2, c = 7;
  network::StampThreeTerminal(a, b, c, block, m);
  double volts[network::NodeLimit + 1] = {};
  volts[a] = 1.5;
  volts[b] = -0.5;
  volts[c] = 0.25;
  auto current = [&](int row) {
    double sum = 0.0;
    for (int col = 1; col <= network::NodeLimit; ++col) sum += m(row, col) * volts[col];
    return sum;
  };
  const double ia = yaa * (volts[a] - volts[c]) + yab * (volts[b] - volts[c]);
  const double ib = yba * (volts[a] - volts[c]) + ybb * (volts[b] - volts[c]);
  EXPECT_NEAR(ia, current(a), 1e-12);
  EXPECT_NEAR(ib, current(b), 1e-12);
  EXPECT_NEAR(-ia - ib, current(c), 1e-12);
}

// A row of the matrix times the voltages is the current the elements draw out of
// that node; a source driving I into its + output draws -I there.
TEST(StampTest, TransconductanceDrivesItsCurrentIntoThePlusOutput) {
  NetworkMatrix m{};
  const int cPlus = 6, cMinus = 2, oPlus = 3, oMinus = 8;
  const double s = 2.5;
  network::StampTransconductance(cPlus, cMinus, oPlus, oMinus, s, m);
  double volts[network::NodeLimit + 1] = {};
  volts[cPlus] = 1.25;
  volts[cMinus] = -0.75;
  volts[oPlus] = 4.0;  // the outputs' own voltages do not change the current
  volts[oMinus] = -3.0;
  auto drawn = [&](int row) {
    double sum = 0.0;
    for (int col = 1; col <= network::NodeLimit; ++col) sum += m(row, col) * volts[col];
    return sum;
  };
  const double driven = s * (volts[cPlus] - volts[cMinus]);
  EXPECT_NEAR(-driven, drawn(oPlus), 1e-12);
  EXPECT_NEAR(driven, drawn(oMinus), 1e-12);
  EXPECT_EQ(0.0, drawn(cPlus));
  EXPECT_EQ(0.0, drawn(cMinus));
}

TEST(StampTest, FourTerminalBlockGivesTheDefinedTerminalCurrents) {
  AdmittanceBlock block{};
  const double y[3][3] = {{0.9, -0.3, 0.2}, {0.1, 1.1, -0.4}, {-0.6, 0.5, 1.7}};  // rows a, b, c
  block.Yaa() = y[0][0]; block.Yab() = y[0][1]; block.Yac() = y[0][2];
  block.Yba() = y[1][0]; block.Ybb() = y[1][1]; block.Ybc() = y[1][2];
  block.Yca() = y[2][0]; block.Ycb() = y[2][1]; block.Ycc() = y[2][2];
  EXPECT_EQ(y[2][2], block.y[0]);  // storage order Ycc, Ycb, Ybc, Ybb, Yca, Yba, Yac, Yab, Yaa
  EXPECT_EQ(y[0][0], block.y[8]);
  NetworkMatrix m{};
  const int node[4] = {3, 9, 1, 5};  // a, b, c, d
  network::StampFourTerminal(node[0], node[1], node[2], node[3], block, m);
  double volts[network::NodeLimit + 1] = {};
  const double v[4] = {2.0, -1.0, 0.5, 0.3};
  for (int t = 0; t < 4; ++t) volts[node[t]] = v[t];
  double total = 0.0;
  for (int x = 0; x < 3; ++x) {
    double expected = 0.0;
    for (int yy = 0; yy < 3; ++yy) expected += y[x][yy] * (v[yy] - v[3]);
    double stamped = 0.0;
    for (int col = 1; col <= network::NodeLimit; ++col) stamped += m(node[x], col) * volts[col];
    EXPECT_NEAR(expected, stamped, 1e-12) << "terminal " << x;
    total += expected;
  }
  double common = 0.0;
  for (int col = 1; col <= network::NodeLimit; ++col) common += m(node[3], col) * volts[col];
  EXPECT_NEAR(-total, common, 1e-12);
}

TEST(SolveTest, TwoNodesSolveByBackSubstitutionAlone) {
  Network net(2, 2);
  net.G(1, 2, 4.0);
  net.J(1, 3.0);
  NodeMap map = IdentityWithReference(2, 2);
  network::SolveNetwork(net.a, net.v, map, 2);
  EXPECT_DOUBLE_EQ(0.75, net.v(1));

  Network open(2, 1);  // node 2 touched by nothing
  open.J(2, -2.0);
  NodeMap map2 = IdentityWithReference(2, 1);
  network::SolveNetwork(open.a, open.v, map2, 2);
  EXPECT_EQ(-1.0E30, open.v(2));  // the fallback keeps the sign of the current
}

// A ladder 1-2-3-4 with a source into node 1 and node 5 as the reference: the
// voltages by hand (all conductances 1 mS, 1 mA into node 1, each node also 1 mS
// to the reference) and the same circuit numbered with the reference as node 2.
TEST(SolveTest, ReferenceNodeNeedNotBeTheHighest) {
  auto build = [](const int (&number)[5], int nodeCount) {
    Network net(nodeCount, number[4]);
    for (int i = 0; i < 3; ++i) net.G(number[i], number[i + 1], 1.0);
    for (int i = 0; i < 4; ++i) net.G(number[i], number[4], 1.0);
    net.J(number[0], 1.0);
    return net;
  };
  // Node equations by hand: tridiagonal (2,-1 / -1,3,-1 / -1,3,-1 / -1,2) x = (1,0,0,0).
  const double x4 = 1.0 / 21.0, x3 = 2.0 * x4, x2 = 3.0 * x3 - x4, x1 = 3.0 * x2 - x3;
  const double expected[4] = {x1, x2, x3, x4};

  const int natural[5] = {1, 2, 3, 4, 5};
  const int renumbered[5] = {5, 3, 1, 4, 2};  // the reference is node 2
  for (const auto* numbering : {&natural, &renumbered}) {
    Network net = build(*numbering, 5);
    NodeMap map = IdentityWithReference(5, (*numbering)[4]);
    network::SolveNetwork(net.a, net.v, map, 5);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(expected[i], net.v((*numbering)[i]), 1e-14);
    EXPECT_EQ((*numbering)[4], map[5]) << "the reference keeps the last position";
  }
}

TEST(SolveTest, RepeatedSolvesFromTheLeftPermutationAgree) {
  auto build = [] {
    Network net(6, 6);
    // Equal diagonals everywhere, so ties decide the pivot order.
    for (int i = 1; i <= 5; ++i) net.G(i, 6, 1.0);
    net.G(1, 2, 1.0);
    net.G(3, 4, 1.0);
    net.G(2, 5, 0.5);
    net.G(4, 5, 0.5);
    for (int i = 1; i <= 5; ++i) net.J(i, 0.1 * i);
    return net;
  };
  NodeMap map = IdentityWithReference(6, 6);
  Network first = build();
  network::SolveNetwork(first.a, first.v, map, 6);
  const NodeMap left = map;
  Network second = build();
  network::SolveNetwork(second.a, second.v, map, 6);
  EXPECT_NE(left, IdentityWithReference(6, 6)) << "the first solve reorders the nodes";
  for (int i = 1; i <= 5; ++i) EXPECT_NEAR(first.v(i), second.v(i), 1e-14);
  // And both satisfy the equations.
  Network check = build();
  for (int r = 1; r <= 5; ++r) {
    double sum = 0.0;
    for (int c = 1; c <= 5; ++c) sum += check.a(r, c) * second.v(c);
    EXPECT_NEAR(check.v(r), sum, 1e-13);
  }
}

TEST(SolveTest, AnUntouchedNodeSolvesToPlusTenToTheThirty) {
  Network net(4, 4);
  net.G(1, 4, 2.0);
  net.G(1, 2, 1.0);  // node 3 is touched by nothing
  net.J(1, 1.0);
  NodeMap map = IdentityWithReference(4, 4);
  network::SolveNetwork(net.a, net.v, map, 4);
  EXPECT_EQ(1.0E30, net.v(3));
  EXPECT_NEAR(1.0 / 2.0, net.v(1), 1e-15);  // node 2 floats on node 1 alone
  EXPECT_NEAR(1.0 / 2.0, net.v(2), 1e-15);
  EXPECT_EQ(3, map[1]) << "the zero row ends at position 1";
}

TEST(SolveTest, OfTwoUntouchedNodesOneGetsTheSmallPivotAndZeroVolts) {
  Network net(5, 5);
  net.G(1, 5, 1.0);
  net.J(1, 2.0);  // nodes 2 and 3 untouched
  net.G(4, 1, 1.0);
  NodeMap map = IdentityWithReference(5, 5);
  network::SolveNetwork(net.a, net.v, map, 5);
  EXPECT_DOUBLE_EQ(2.0, net.v(1));
  EXPECT_DOUBLE_EQ(2.0, net.v(4));
  // Ties between the two zero diagonals keep the lowest position: node 3 is
  // eliminated at m = 2 with the 1.0E-12 pivot, node 2 is left at position 1.
  EXPECT_EQ(0.0, net.v(3));
  EXPECT_EQ(1.0E30, net.v(2));
}

TEST(SolveTest, RandomWellConditionedSystemIsSolvedToRounding) {
  const int n = network::NodeLimit;
  Network net(n, 17);
  unsigned s = 12345;
  auto next = [&] { s = s * 1103515245u + 12345u; return static_cast<double>((s >> 8) % 1000) / 1000.0; };
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j)
      if (next() < 0.1) net.G(i, j, 0.1 + next());
  for (int i = 1; i <= n; ++i) net.G(i, 17, 1.0);
  double x[network::NodeLimit + 1] = {};
  for (int i = 1; i <= n; ++i) x[i] = (i == 17) ? 0.0 : next() - 0.5;
  for (int r = 1; r <= n; ++r) {
    double sum = 0.0;
    for (int c = 1; c <= n; ++c) sum += net.a(r, c) * x[c];
    net.v(r) = sum;
  }
  NodeMap map = IdentityWithReference(n, 17);
  network::SolveNetwork(net.a, net.v, map, n);
  for (int i = 1; i <= n; ++i)
    if (i != 17) {
      EXPECT_NEAR(x[i], net.v(i), 1e-12) << i;
    }
}

// The solver follows the sparsity of the matrix; the plain form runs over full
// rows.  Both must give the same voltages, bit for bit, and leave the same node
// map, on sparse unsymmetric systems with zero rows and exact zeros, solve after
// solve.
TEST(SolveTest, SparseSolveMatchesThePlainFormExactly) {
  unsigned s = 2024;
  auto next = [&] { s = s * 1103515245u + 12345u; return static_cast<double>((s >> 8) % 10000) / 10000.0; };
  for (int trial = 0; trial < 200; ++trial) {
    const int n = 2 + static_cast<int>(next() * 49);
    const int reference = 1 + static_cast<int>(next() * n);
    NetworkMatrix a{};
    NodeVector v{};
    network::ClearMatrix(a, n);
    network::ClearVector(v);
    const double density = 0.02 + 0.3 * next();
    for (int r = 1; r <= n; ++r) {
      if (next() < 0.05) continue;  // an untouched node now and then
      for (int c = 1; c <= n; ++c) {
        if (next() < density) a(r, c) = next() < 0.1 ? 1.0 : next() - 0.3;  // unsymmetric
      }
      a(r, r) += next() < 0.1 ? 0.0 : 2.0 * next();
      v(r) = next() - 0.5;
    }
    ExpectSparseSolvesAsThePlainForm(a, v, IdentityWithReference(n, reference), n, reference, 3, trial);
    if (HasFatalFailure()) return;
  }
}

// The same where most diagonals are equal, so that ties decide the pivots and the
// positions of the largest magnitude carry over from step to step: uniform
// ladders, sparse systems of a few values, and such systems with nodes of a NaN,
// an infinite or a zero diagonal (a NaN at the first position is chosen there,
// one elsewhere never), each solved twelve times from the map the solve before
// left.  (Those nodes touch no other: a non-finite factor would make f * 0 a NaN
// in the plain form's full rows, where the sparse form subtracts nothing.)
TEST(SolveTest, TiedDiagonalsMatchThePlainFormExactly) {
  unsigned s = 77;
  auto next = [&] { s = s * 1103515245u + 12345u; return static_cast<double>((s >> 8) % 10000) / 10000.0; };
  auto pick = [&](std::initializer_list<double> values) {
    return *(values.begin() + static_cast<int>(next() * static_cast<double>(values.size())));
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (int trial = 0; trial < 300; ++trial) {
    const int kind = trial % 3;
    const int n = 2 + static_cast<int>(next() * 49);
    const int reference = kind == 0 ? n : 1 + static_cast<int>(next() * n);
    NetworkMatrix a{};
    NodeVector v{};
    for (int r = 1; r <= n; ++r) {
      if (kind == 0) {  // a ladder: 1 between neighbours, 20 to the reference
        a(r, r) = r == 1 || r == n - 1 ? 21.0 + pick({1.0, 0.0}) : 22.0;
        if (r > 1) a(r, r - 1) = -1.0;
        if (r < n) a(r, r + 1) = -1.0;
      } else {
        for (int c = 1; c <= n; ++c) {
          if (c != r && next() < 0.08) a(r, c) = pick({-1.0, -0.5, 0.5});
        }
        a(r, r) = pick({1.0, 2.0, 2.0, 2.0, 4.0});
      }
      v(r) = next() - 0.5;
    }
    NodeMap start = IdentityWithReference(n, reference);
    auto isolate = [&](int node, double diagonal) {
      for (int i = 1; i <= n; ++i) a(node, i) = a(i, node) = 0.0;
      a(node, node) = diagonal;
    };
    if (kind == 2) {
      for (int r = 1; r <= n; ++r) {
        if (r != reference && next() < 0.1) isolate(r, pick({nan, inf, -inf, 0.0}));
      }
      if (n > 2 && next() < 0.3) isolate(start[1], nan);
    }
    ExpectSparseSolvesAsThePlainForm(a, v, start, n, reference, 12, trial);
    if (HasFatalFailure()) return;
  }
}

TEST(SolveTest, AMapThatIsNoPermutationIsSolvedAsThePlainFormDoes) {
  Network net(3, 3);
  net.G(1, 3, 2.0);
  net.G(2, 3, 4.0);
  net.J(1, 1.0);
  net.J(2, 1.0);
  NodeMap map{};
  map.fill(1);  // as after the fresh-circuit defaults
  Network copy = net;
  NodeMap plainMap = map;
  network::SolveNetwork(net.a, net.v, map, 3);
  network::SolveNetworkPlain(copy.a, copy.v, plainMap, 3);
  EXPECT_EQ(plainMap, map);
  EXPECT_EQ(copy.v(1), net.v(1));
}

}  // namespace
