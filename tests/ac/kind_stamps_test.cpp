// The analysis's table of element kinds and the plain assembler of its
// descriptions: every record kind has its row, and every kind's blocks, placed
// into the nodal matrices, draw no net current (each row sums to zero) and do not
// change when every terminal's voltage rises alike (each column sums to zero).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "ac/kind_stamps.h"
#include "ac/plain_stamps.h"
#include "ac_record/mutual_terms.h"
#include "tests/support/ac_circuit_builder.h"

namespace {

using ac_test::CircuitBuilder;

TEST(KindStamps, EveryKindLetterHasItsRow) {
  for (char letter : ac_record::kKindLetters) {
    const int kind = ac::KindIndex(letter);
    // The assertion ends the test here on a miss, because KindIndex answers -1 for an unknown
    // letter and the next lines use the result as an array index.
    ASSERT_GE(kind, 0) << letter;
    EXPECT_EQ(letter, ac::kKindStamps[kind].letter);
    EXPECT_GE(ac::kKindStamps[kind].count, 1) << letter;
  }
  // The explicit length 5 keeps the trailing NUL in the string; without it the constructor would
  // stop there and the NUL would go untested. A failure prints the character's code, since a blank
  // or NUL would not show.
  for (char other : std::string("AZr \0", 5)) EXPECT_EQ(-1, ac::KindIndex(other)) << int{other};
}

struct KindCase {
  char letter;
  void (*build)(CircuitBuilder&);
};

// Six nodes, elements of one kind between them with unlike values.
const KindCase kKinds[] = {
    {'R', [](CircuitBuilder& c) { c.Resistor(1, 2, 0.25), c.Resistor(2, 5, 3.0); }},
    {'C', [](CircuitBuilder& c) { c.Capacitor(1, 3, 0.7), c.Capacitor(3, 4, 2.5); }},
    {'L', [](CircuitBuilder& c) { c.Inductor(1, 2, -2.5, 40.0), c.Inductor(2, 4, -0.3, 7.0); }},
    {'M',
     [](CircuitBuilder& c) {
       // A pair coupled once, and three inductors coupled twice (a group).
       const int a = c.Inductor(1, 2, -2.0, 50.0);
       const int b = c.Inductor(3, 6, -1.0, 50.0);
       const ac_record::MutualTerms m = ac_record::ComputeMutualTerms(0.4, -2.0, -1.0);
       c.Mutual(a, b, m.SelfA, m.SelfB, m.Coupling);
       // The coupling above shares no inductor with the two below, so it stays a lone pair; y
       // takes part in both of these, which joins x, y and z into one group.
       const int x = c.Inductor(4, 6, -1.5, 30.0);
       const int y = c.Inductor(5, 6, -0.5, 30.0);
       const int z = c.Inductor(2, 5, -0.8, 30.0);
       c.Coupling(x, y, 0.3);
       c.Coupling(y, z, 0.5);
     }},
    {'V', [](CircuitBuilder& c) { c.Line(1, 6, 2, 6, 20.0, 0.05, 1.2), c.Line(3, 4, 5, 2, 7.0, 0.3, 2.0); }},
    {'O', [](CircuitBuilder& c) { c.Amp(1, 2, 3, 6), c.Amp(4, 5, 5, 6); }},
    {'T', [](CircuitBuilder& c) { c.Transistor(1, 2, 6, 1), c.Transistor(3, 4, 5, 3); }},
    {'I', [](CircuitBuilder& c) { c.Source(1, 2, 3, 6, 2.0), c.Source(4, 6, 5, 2, 0.5); }},
};

// The tolerance follows the largest entry in row i or column i. With the two resistors of kind R,
// row 2 of the conductances is -0.25, 3.25, 0, 0, -3, 0: the sum is 0 and the tolerance 3.25e-12.
// A node nothing touches has scale 0 and passes because its sums are exactly 0.
void ExpectBalanced(const network::NetworkMatrix& m, int n, const std::string& what) {
  for (int i = 1; i <= n; ++i) {
    double row = 0.0, column = 0.0, scale = 0.0;
    for (int j = 1; j <= n; ++j) {
      row += m(i, j);
      column += m(j, i);
      scale = std::max({scale, std::fabs(m(i, j)), std::fabs(m(j, i))});
    }
    EXPECT_NEAR(0.0, row, 1e-12 * scale) << what << " row " << i;
    EXPECT_NEAR(0.0, column, 1e-12 * scale) << what << " column " << i;
  }
}

TEST(KindStamps, EveryKindsBlocksDrawNoNetCurrent) {
  for (const KindCase& k : kKinds) {
    SCOPED_TRACE(std::string(1, k.letter));
    CircuitBuilder c(6, 1, 6, 5, 6);
    k.build(c);
    ac_record::AcCircuitRecord& r = c.Record();
    auto analysis = std::make_unique<ac::AcAnalysis>();
    // The groups are derived from the record's couplings, so this has to come after build and
    // before the stamping.
    ac::UpdateInductorGroups(r, analysis->Groups);
    network::ClearMatrix(analysis->ConductanceMatrix, 6);
    network::ClearMatrix(analysis->SusceptanceMatrix, 6);
    // The record's own list of kinds is walked, not just k.letter, so the M case stamps its
    // inductors as well as their couplings.
    for (char letter : std::string_view(r.KindOrder, r.KindCount)) ac::StampKind(letter, r, 1.7, *analysis);
    double stamped = 0.0;
    for (int i = 1; i <= 6; ++i) {
      for (int j = 1; j <= 6; ++j) {
        stamped += std::fabs(analysis->ConductanceMatrix(i, j)) + std::fabs(analysis->SusceptanceMatrix(i, j));
      }
    }
    // Two all-zero matrices would pass the balance checks below, so something must have been
    // stamped.
    EXPECT_GT(stamped, 0.0);
    ExpectBalanced(analysis->ConductanceMatrix, 6, "G");
    ExpectBalanced(analysis->SusceptanceMatrix, 6, "B");
  }
}

TEST(KindStamps, ALetterThatIsNoKindStampsNothing) {
  CircuitBuilder c(3, 1, 3, 2, 3);
  c.Resistor(1, 2, 1.0);
  auto analysis = std::make_unique<ac::AcAnalysis>();
  network::ClearMatrix(analysis->ConductanceMatrix, 3);
  network::ClearMatrix(analysis->SusceptanceMatrix, 3);
  // The circuit holds a resistor, so a lower-case r wrongly taken for R would leave entries
  // behind.
  for (char letter : {'A', 'X', 'r', '\0'}) ac::StampKind(letter, c.Record(), 1.0, *analysis);
  // The scan covers the full index range, including 0 and the indices above the circuit's three
  // nodes, to catch a stray write outside them.
  for (int i = 0; i <= base::NodeLimit; ++i) {
    for (int j = 0; j <= base::NodeLimit; ++j) {
      EXPECT_EQ(0.0, analysis->ConductanceMatrix(i, j));
      EXPECT_EQ(0.0, analysis->SusceptanceMatrix(i, j));
    }
  }
}

}  // namespace
