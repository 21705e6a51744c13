// Solving with a kept row pattern against solving without one: the same voltages,
// the same map left behind and the same eliminated matrix, bit for bit, every
// changed entry noted as written, on random
// sparse systems with exact zeros of both signs, equal diagonals and empty rows,
// each solved again from the map the solve before left.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include "network/network.h"

namespace {

using network::NetworkMatrix;
using network::NodeMap;
using network::NodeVector;

bool SameBits(double x, double y) { return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y); }

TEST(RowPatternTest, FindsExactlyTheNonzeroEntries) {
  NetworkMatrix a{};
  a(3, 0) = 5.0;  // column 0 is not a node
  a(3, 7) = -0.0;
  a(3, 8) = 1e-300;
  a(3, 50) = -2.0;
  a(4, 1) = 0.0;
  a(9, 9) = 1.0;  // beyond the rows asked for
  network::MatrixPattern pattern;
  network::FindMatrixPattern(a, 5, pattern);
  EXPECT_EQ((std::uint64_t{1} << 8) | (std::uint64_t{1} << 50), pattern.rows[3]);
  EXPECT_EQ(0u, pattern.rows[4]);
  EXPECT_EQ(0u, pattern.rows[9]);
  for (int c = 0; c <= network::NodeLimit; ++c) {
    EXPECT_EQ(c == 8 || c == 50 ? std::uint64_t{1} << 3 : 0u, pattern.columns[c]) << "column " << c;
  }
}

TEST(RowPatternTest, SolveWithThePatternIsTheSolveWithout) {
  std::mt19937 random(1612);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int trial = 0; trial < 400; ++trial) {
    const int n = 2 + static_cast<int>(random() % 49);
    NetworkMatrix a{};
    const double density = 0.02 + 0.3 * unit(random);
    const bool equalDiagonals = trial % 2 == 0;
    for (int r = 1; r <= n; ++r) {
      if (unit(random) < 0.05) continue;  // an empty row now and then
      for (int c = 1; c <= n; ++c) {
        if (unit(random) < density) a(r, c) = unit(random) < 0.1 ? -0.0 : unit(random) - 0.3;
      }
      if (equalDiagonals) a(r, r) = 4.0;
    }
    network::MatrixPattern pattern;
    network::FindMatrixPattern(a, n, pattern);
    NodeMap plainMap{};
    for (int i = 1; i <= n; ++i) plainMap[i] = static_cast<std::uint8_t>(i);
    NodeMap patternMap = plainMap;
    for (int solve = 0; solve < 4; ++solve) {
      NetworkMatrix plain = a, withPattern = a;
      NodeVector v{}, w{};
      for (int i = 1; i <= n; ++i) v(i) = w(i) = unit(random) - 0.5;
      network::SolveNetwork(plain, v, plainMap, n);
      network::RowPattern written{};
      network::SolveNetwork(withPattern, w, patternMap, n, {.pattern = &pattern, .written = &written});
      for (int r = 0; r <= network::NodeLimit; ++r) {
        for (int c = 0; c <= network::NodeLimit; ++c) {
          if (!SameBits(a(r, c), withPattern(r, c))) {
            ASSERT_NE(0u, written[r] & (std::uint64_t{1} << c)) << "entry " << r << "," << c << " changed unnoted";
          }
        }
      }
      ASSERT_EQ(plainMap, patternMap) << "trial " << trial << " solve " << solve;
      for (int i = 1; i < n; ++i) ASSERT_TRUE(SameBits(v(i), w(i))) << "trial " << trial << " node " << i;
      ASSERT_EQ(0, std::memcmp(&plain, &withPattern, sizeof plain)) << "trial " << trial;
    }
  }
}

}  // namespace
