// Coupled inductors: the inductors' own stamps plus the mutual block must be the
// admittance matrix (1 / jw) [[La, M], [M, Lb]]^-1 with M = k sqrt(La Lb).
#include <gtest/gtest.h>

#include <cmath>

#include "ac/mutual_terms.h"
#include "tests/ac/circuit_builder.h"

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
        const ac::MutualTerms terms = ac::ComputeMutualTerms(k, bA, bB);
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
  const ac::MutualTerms terms = ac::ComputeMutualTerms(0.0, -3.0, -5.0);
  EXPECT_EQ(terms.SelfA, 0.0);
  EXPECT_EQ(terms.SelfB, 0.0);
  EXPECT_EQ(terms.Coupling, 0.0);
}

}  // namespace
