// Coupled inductors: the inductors' own stamps plus the mutual block must be the
// admittance matrix (1 / jw) [[La, M], [M, Lb]]^-1 with M = k sqrt(La Lb).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>

#include "ac/assemble_and_reduce.h"
#include "ac_record/mutual_terms.h"
#include "tests/support/ac_circuit_builder.h"

namespace {

using ac_test::Analyse;
using ac_test::CircuitBuilder;
using ac_test::kOmegaPerHertz;

TEST(Mutual, CoupledPairIsTheInverseInductanceMatrix) {
  constexpr double kLa = 2.0, kLb = 0.5;  // uH at reference frequency 1 MHz
  constexpr double kQ = 1.0e9;
  const double omega0 = kOmegaPerHertz;
  const double bA = -1000.0 / (omega0 * kLa);
  const double bB = -1000.0 / (omega0 * kLb);
  for (bool reversed : {false, true}) {
    for (double k : {0.05, 0.5, 0.9, 0.99}) {
      for (double r : {0.3, 1.0, 7.0}) {
        CircuitBuilder c(3, 1, 3, 2, 3);
        const int la = c.Inductor(1, 3, bA, kQ);
        const int lb = reversed ? c.Inductor(3, 2, bB, kQ) : c.Inductor(2, 3, bB, kQ);
        const ac_record::MutualTerms terms = ac_record::ComputeMutualTerms(k, bA, bB);
        c.Mutual(la, lb, terms.SelfA, terms.SelfB, terms.Coupling);
        const auto y = Analyse(c.Record(), r);

        // Y = (1000 / (j w)) L^-1 in mS; L^-1 = [[Lb, -M], [-M, La]] / det.  Voltages
        // are taken b-node minus e-node, so a reversed Lb flips the sign of M at the
        // ports.
        const double m = (reversed ? -1.0 : 1.0) * k * std::sqrt(kLa * kLb);
        const double det = kLa * kLb - m * m;
        const double w = r * omega0;
        const double expected[4] = {-1000.0 / w * kLb / det, 1000.0 / w * m / det, 1000.0 / w * m / det,
                                    -1000.0 / w * kLa / det};
        for (int n = 0; n < 4; ++n) {
          EXPECT_NEAR(y.b[n], expected[n], 1e-9 * std::fabs(expected[n])) << "k " << k << " r " << r << " n " << n;
        }
        // The losses belong to the inductors alone: |b| / Q of each own susceptance.
        EXPECT_NEAR(y.g[0], std::fabs(bA / r) / kQ, 1e-15);
        EXPECT_NEAR(y.g[3], std::fabs(bB / r) / kQ, 1e-15);
      }
    }
  }
}

TEST(Mutual, NoCouplingAddsNothing) {
  const ac_record::MutualTerms terms = ac_record::ComputeMutualTerms(0.0, -3.0, -5.0);
  EXPECT_EQ(terms.SelfA, 0.0);
  EXPECT_EQ(terms.SelfB, 0.0);
  EXPECT_EQ(terms.Coupling, 0.0);
}

// A single coupled pair is stamped from its stored coupling terms: the inductors'
// own j b / r and the block sA / r, sB / r, x = -MutualCoupling / r added to them,
// in that order, entry by entry (three nodes: the matrix is the two-port).  The
// pair is stored either way round.
TEST(Mutual, SingleCoupledPairIsStampedFromItsStoredTerms) {
  for (bool swapped : {false, true}) {
    for (double k : {0.1, 0.7, 0.95}) {
      for (double ratio : {0.2, 1.0, 3.3}) {
        CircuitBuilder c(3, 1, 3, 2, 3);
        const int l1 = c.Inductor(1, 3, -1.7, 25.0);
        const int l2 = c.Inductor(2, 3, -0.45, 80.0);
        const int m = swapped ? c.Coupling(l2, l1, k) : c.Coupling(l1, l2, k);
        const auto y = Analyse(c.Record(), ratio);
        const ac_record::AcCircuitRecord& rec = c.Record();
        const double r = rec.FrequencyRatio;
        const double b1 = rec.InductorSusceptance(l1);
        const double b2 = rec.InductorSusceptance(l2);
        const double sA = rec.MutualSelfA(m) / r;
        const double sB = rec.MutualSelfB(m) / r;
        const double x = -rec.MutualCoupling(m) / r;
        SCOPED_TRACE(testing::Message() << "swapped " << swapped << " k " << k << " r " << ratio);
        EXPECT_EQ(y.b[0], b1 / r + (swapped ? sB : sA));
        EXPECT_EQ(y.b[1], x);
        EXPECT_EQ(y.b[2], x);
        EXPECT_EQ(y.b[3], b2 / r + (swapped ? sA : sB));
        EXPECT_EQ(y.g[0], -(b1 / r) / 25.0);
        EXPECT_EQ(y.g[3], -(b2 / r) / 80.0);
      }
    }
  }
}

using Complex = std::complex<double>;
using Matrix3 = std::array<std::array<double, 3>, 3>;

// The inverse of a 3 x 3 matrix by its cofactors.
Matrix3 Inverse(const Matrix3& a) {
  Matrix3 inv{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      const int r0 = (j + 1) % 3, r1 = (j + 2) % 3, c0 = (i + 1) % 3, c1 = (i + 2) % 3;
      inv[i][j] = a[r0][c0] * a[r1][c1] - a[r0][c1] * a[r1][c0];
    }
  }
  const double det = a[0][0] * inv[0][0] + a[0][1] * inv[1][0] + a[0][2] * inv[2][0];
  for (auto& row : inv) {
    for (double& v : row) v /= det;
  }
  return inv;
}

// Three inductors L1 (node 1), L2 (inner node 4) and L3 (node 2), all against node
// 3, joined by couplings that put one inductor into two of them.  The two-port is
// the whole inductance matrix: Y = (1 / jw) L^-1 over nodes 1, 2 and 4 (mS with L in
// the unit's inductance and w in the unit's radians), each inductor's loss |b| / Q
// and 0.3 mS at node 4, with node 4 eliminated.  Physical values: 2, 0.5, 1 uH,
// reference 1 MHz, in each of the three frequency units.
TEST(Mutual, InductorsJoinedByTwoCouplingsAreTheWholeInductanceMatrix) {
  constexpr double kMicrohenry[3] = {2.0, 0.5, 1.0};
  constexpr double kQ[3] = {40.0, 60.0, 1.0e9};
  constexpr double kInnerConductance = 0.3;
  struct Topology {
    const char* name;
    double k12, k23, k13;
  };
  const Topology topologies[] = {{"chain", 0.6, 0.4, 0.0}, {"triangle", 0.5, 0.3, 0.2}, {"chain to L3", 0.0, 0.7, 0.5}};
  struct Unit {
    int unit;
    double perMegahertz;  // numbers of the unit in 1 MHz
    double perMicrohenry;  // numbers of the unit's inductance in 1 uH
  };
  for (const Unit u : {Unit{1, 1.0e6, 1.0e-6}, Unit{2, 1.0e3, 1.0e-3}, Unit{3, 1.0, 1.0}}) {
    for (const Topology& t : topologies) {
      for (double ratio : {0.25, 1.0, 4.0, 30.0}) {
        CircuitBuilder c(4, 1, 3, 2, 3);
        c.Unit(u.unit, u.perMegahertz);
        const double omega0 = c.Record().ReferenceOmega;
        double l[3];
        int number[3];
        const int nodes[3] = {1, 4, 2};
        for (int i = 0; i < 3; ++i) {
          l[i] = kMicrohenry[i] * u.perMicrohenry;
          number[i] = c.Inductor(nodes[i], 3, -1000.0 / (omega0 * l[i]), kQ[i]);
        }
        if (t.k12 > 0.0) c.Coupling(number[0], number[1], t.k12);
        if (t.k23 > 0.0) c.Coupling(number[1], number[2], t.k23);
        if (t.k13 > 0.0) c.Coupling(number[2], number[0], t.k13);  // stored the other way round
        c.Resistor(4, 3, kInnerConductance);
        const auto y = Analyse(c.Record(), ratio);

        const double k[3][3] = {{1.0, t.k12, t.k13}, {t.k12, 1.0, t.k23}, {t.k13, t.k23, 1.0}};
        Matrix3 inductance{};
        for (int i = 0; i < 3; ++i) {
          for (int j = 0; j < 3; ++j) inductance[i][j] = k[i][j] * std::sqrt(l[i] * l[j]);
        }
        const Matrix3 inverse = Inverse(inductance);
        const double w = omega0 * ratio;
        Complex full[3][3];  // rows and columns: L1, L2, L3 = nodes 1, 4, 2
        for (int i = 0; i < 3; ++i) {
          for (int j = 0; j < 3; ++j) full[i][j] = Complex(0.0, -1000.0 / w * inverse[i][j]);
          full[i][i] += 1000.0 / (w * l[i] * kQ[i]);
        }
        full[1][1] += kInnerConductance;
        // Eliminate the inner node (index 1); ports: node 1 (index 0), node 2 (index 2).
        const int port[2] = {0, 2};
        Complex expected[4];
        for (int a = 0; a < 2; ++a) {
          for (int b = 0; b < 2; ++b) {
            const int i = port[a], j = port[b];
            expected[2 * a + b] = full[i][j] - full[i][1] * full[1][j] / full[1][1];
          }
        }
        double scale = 0.0;
        for (const Complex& e : expected) scale = std::max(scale, std::abs(e));
        SCOPED_TRACE(testing::Message() << t.name << " unit " << u.unit << " r " << ratio);
        for (int n = 0; n < 4; ++n) {
          EXPECT_NEAR(y.g[n], expected[n].real(), 1e-9 * scale) << n;
          EXPECT_NEAR(y.b[n], expected[n].imag(), 1e-9 * scale) << n;
        }
      }
    }
  }
}

// The groups follow the circuit: an analysis state used before a coupling changes
// gives what a fresh one gives after the change.
TEST(Mutual, ChangedCouplingIsSeenByAnAnalysisUsedBefore) {
  CircuitBuilder c(4, 1, 3, 2, 3);
  const int l1 = c.Inductor(1, 3, -1.0, 50.0);
  const int l2 = c.Inductor(4, 3, -2.0, 50.0);
  const int l3 = c.Inductor(2, 3, -0.5, 50.0);
  c.Coupling(l1, l2, 0.5);
  const int m = c.Coupling(l2, l3, 0.5);
  c.Resistor(4, 3, 0.2);
  auto used = std::make_unique<ac::AcAnalysis>();
  c.Record().FrequencyRatio = 2.0;
  ac::AssembleAndReduce(c.Record(), *used);
  const double before = used->BlockB.y[1];
  c.Record().MutualFactor(m) = 0.2;
  ac::AssembleAndReduce(c.Record(), *used);
  const auto fresh = Analyse(c.Record(), 2.0);
  EXPECT_NE(used->BlockB.y[1], before);
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(used->BlockG.y[n], fresh.g[n]) << n;
    EXPECT_EQ(used->BlockB.y[n], fresh.b[n]) << n;
  }
}

}  // namespace
