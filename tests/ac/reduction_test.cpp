// The reduction to the two-port: inner nodes eliminated, the output pair folded into
// a port, output pairs that share a node with the input pair.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "tests/support/ac_circuit_builder.h"

namespace {

using ac_test::Analyse;
using ac_test::CircuitBuilder;
using Complex = std::complex<double>;

void ExpectConductances(const ac_test::YParameters& y, const double (&g)[4]) {
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(y.g[k], g[k], 1e-12) << "g" << k;
    EXPECT_EQ(y.b[k], 0.0) << "b" << k;
  }
}

TEST(Reduction, FloatingOutputPairIsFoldedIntoAPort) {
  // Input 1-3, output 2-4.  R1 1-3, R2 2-4, R3 4-3, R4 1-2.  Short-circuit
  // parameters by hand (P = G3 G4 / (G3 + G4)):
  //   y11 = G1 + P, y12 = y21 = -P, y22 = G2 + P.
  // Tying node 4 to node 3 instead would short R3 and give y11 = G1 + G4.
  constexpr double kG1 = 0.5, kG2 = 2.0, kG3 = 0.25, kG4 = 1.0;
  CircuitBuilder c(4, 1, 3, 2, 4);
  c.Resistor(1, 3, kG1);
  c.Resistor(2, 4, kG2);
  c.Resistor(4, 3, kG3);
  c.Resistor(1, 2, kG4);
  const double p = kG3 * kG4 / (kG3 + kG4);
  ExpectConductances(Analyse(c.Record(), 1.0), {kG1 + p, -p, -p, kG2 + p});
}

TEST(Reduction, IsolatedOutputPairNeedsNoPathToTheReference) {
  // The output pair 2-4 is driven only through a current source: node 4 ends with an
  // empty row and column after the fold (a zero pivot), which must not disturb the rest.
  CircuitBuilder c(4, 1, 3, 2, 4);
  c.Resistor(1, 3, 0.5);
  c.Resistor(2, 4, 2.0);
  c.Source(1, 3, 2, 4, 3.0);
  ExpectConductances(Analyse(c.Record(), 1.0), {0.5, 0.0, -3.0, 2.0});
}

TEST(Reduction, ZeroPivotStillCouplesThroughItsNode) {
  // Input 1-4, output 2-4; node 3 is held by nothing but is driven by a source
  // S1 V(1) and controls a source S2 V(3) into node 2.  A conductance Gx at node 3
  // would give y21 = -S1 S2 / Gx; with none, the pivot is the small sqrt(1E-15) and
  // y21 = -S1 S2 / sqrt(1E-15), a very large transfer rather than none.
  constexpr double kG1 = 0.5, kG2 = 2.0, kS1 = 2.0, kS2 = 0.5;
  CircuitBuilder c(4, 1, 4, 2, 4);
  c.Resistor(1, 4, kG1);
  c.Resistor(2, 4, kG2);
  c.Source(1, 4, 3, 4, kS1);
  c.Source(3, 4, 2, 4, kS2);
  const auto y = Analyse(c.Record(), 1.0);
  const double transfer = -kS1 * kS2 / std::sqrt(1.0e-15);
  EXPECT_NEAR(y.g[2], transfer, 1e-12 * std::fabs(transfer));
  EXPECT_EQ(y.g[0], kG1);
  EXPECT_EQ(y.g[1], 0.0);
  EXPECT_EQ(y.g[3], kG2);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(y.b[k], 0.0) << k;
}

TEST(Reduction, OutputPairSharingTheInputPlusNode) {
  // Input 1-3, output 1-2: R1 1-2, R2 2-3.  With V2 = V(1) - V(2):
  //   y11 = G2, y12 = y21 = -G2, y22 = G1 + G2.
  constexpr double kG1 = 0.5, kG2 = 2.0;
  CircuitBuilder c(3, 1, 3, 1, 2);
  c.Resistor(1, 2, kG1);
  c.Resistor(2, 3, kG2);
  ExpectConductances(Analyse(c.Record(), 1.0), {kG2, -kG2, -kG2, kG1 + kG2});
}

TEST(Reduction, OutputPairStartingAtTheInputMinusNode) {
  // Input 1-3, output 3-2: R1 1-2, R2 2-3.  With V2 = V(3) - V(2) = -V(2):
  //   y11 = G1, y12 = y21 = G1, y22 = G1 + G2.
  constexpr double kG1 = 0.5, kG2 = 2.0;
  CircuitBuilder c(3, 1, 3, 3, 2);
  c.Resistor(1, 2, kG1);
  c.Resistor(2, 3, kG2);
  ExpectConductances(Analyse(c.Record(), 1.0), {kG1, kG1, kG1, kG1 + kG2});
}

TEST(Reduction, OutputPairSharingTheInputPlusNodeOnFiftyNodes) {
  // The same divider with 47 unconnected nodes around it: every node must find its
  // place in the order (none dropped, none written past the order's end).
  constexpr double kG1 = 0.5, kG2 = 2.0;
  CircuitBuilder c(50, 1, 50, 1, 2);
  c.Resistor(1, 2, kG1);
  c.Resistor(2, 50, kG2);
  ExpectConductances(Analyse(c.Record(), 1.0), {kG2, -kG2, -kG2, kG1 + kG2});
}

// A ladder of series resistors G between nodes 1, 2, ..., m and shunt capacitors of
// susceptance B0 r from nodes 2..m to the reference; against the chain product of
// the stages' transmission matrices: y11 = D/B, y12 = y21 = -1/B, y22 = A/B.
TEST(Reduction, FiftyNodeLadderMatchesTheChainMatrix) {
  constexpr double kG = 1.0, kB0 = 0.3;
  constexpr int kNodes = 50, kOut = 49, kGround = 50;
  for (double r : {0.1, 1.0, 3.0}) {
    CircuitBuilder c(kNodes, 1, kGround, kOut, kGround);
    for (int k = 1; k < kOut; ++k) c.Resistor(k, k + 1, kG);
    for (int k = 2; k <= kOut; ++k) c.Capacitor(k, kGround, kB0);
    const auto y = Analyse(c.Record(), r);

    Complex a = 1, b = 0, cc = 0, d = 1;
    auto chain = [&](Complex sa, Complex sb, Complex sc, Complex sd) {
      const Complex na = a * sa + b * sc, nb = a * sb + b * sd, nc = cc * sa + d * sc, nd = cc * sb + d * sd;
      a = na, b = nb, cc = nc, d = nd;
    };
    for (int k = 1; k < kOut; ++k) {
      chain(1.0, 1.0 / kG, 0.0, 1.0);                   // series resistor
      chain(1.0, 0.0, Complex(0.0, kB0 * r), 1.0);      // shunt capacitor
    }
    const Complex expected[4] = {d / b, -1.0 / b, -1.0 / b, a / b};
    for (int n = 0; n < 4; ++n) {
      const double tolerance = 1e-9 * std::abs(expected[n]);
      EXPECT_NEAR(y.g[n], expected[n].real(), tolerance) << "r " << r << " n " << n;
      EXPECT_NEAR(y.b[n], expected[n].imag(), tolerance) << "r " << r << " n " << n;
    }
  }
}

TEST(Reduction, ReferenceNodeNeedNotBeTheHighest) {
  // A T-section R-C-R with the nodes numbered inside out: series G1 from input+ (5) to
  // the middle (2), series G2 from the middle to output+ (4), shunt C from the middle
  // to the reference (1); nodes 3 and 6 unused.  Eliminating the middle node
  // (sum Y = G1 + G2 + jB): y11 = G1 - G1^2/Y, y12 = y21 = -G1 G2/Y, y22 = G2 - G2^2/Y.
  constexpr double kG1 = 1.0, kG2 = 0.5, kB = 0.8;
  CircuitBuilder c(6, 5, 1, 4, 1);
  c.Resistor(5, 2, kG1);
  c.Resistor(2, 4, kG2);
  c.Capacitor(2, 1, kB);
  const auto y = Analyse(c.Record(), 1.0);
  const Complex sum(kG1 + kG2, kB);
  const Complex expected[4] = {kG1 - kG1 * kG1 / sum, -kG1 * kG2 / sum, -kG1 * kG2 / sum, kG2 - kG2 * kG2 / sum};
  for (int n = 0; n < 4; ++n) {
    EXPECT_NEAR(y.g[n], expected[n].real(), 1e-12) << n;
    EXPECT_NEAR(y.b[n], expected[n].imag(), 1e-12) << n;
  }
}

}  // namespace
