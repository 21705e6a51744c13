/*
 * Clears the nodal vector and matrix and adds element contributions to the matrix. Stamps
 * accumulate, so the matrix must be cleared before the first one. The four-terminal stamp builds
 * on the three-terminal one, which ends in a plain conductance.
 */
#include "network/network.h"

#include <algorithm>

namespace network {

namespace {
int RowsInUse(int nodeCount) { return std::clamp(nodeCount, 0, NodeLimit); }
}  // namespace

void ClearVector(NodeVector& v) {
  for (int i = 1; i <= NodeLimit; ++i) v(i) = 0.0;
}

// Row 1 is zeroed and copied over the other rows in use; rows above nodeCount keep their old
// content.
void ClearMatrix(NetworkMatrix& a, int nodeCount) {
  for (int c = 1; c <= NodeLimit; ++c) a(1, c) = 0.0;
  const int rows = RowsInUse(nodeCount);
  for (int r = 2; r <= rows; ++r) std::copy(a.at[1], a.at[1] + NodeLimit + 1, a.at[r]);
}

// With i equal to j the four terms cancel.
void StampConductance(int i, int j, double g, NetworkMatrix& a) {
  a(i, i) += g;
  a(i, j) -= g;
  a(j, i) -= g;
  a(j, j) += g;
}

// Puts s times the control voltage into oPlus and takes it out of oMinus.
void StampTransconductance(int cPlus, int cMinus, int oPlus, int oMinus, double s, NetworkMatrix& m) {
  m(oPlus, cPlus) -= s;
  m(oPlus, cMinus) += s;
  m(oMinus, cPlus) += s;
  m(oMinus, cMinus) -= s;
}

// Terminal c is the reference: its row and column take the negated sums, so every row and column
// of the stamp adds up to zero.
void StampThreeTerminal(int a, int b, int c, const AdmittanceBlock& block, NetworkMatrix& m) {
  // Three-terminal reading of the first four entries.
  const double ybb = block.y[0];
  const double yba = block.y[1];
  const double yab = block.y[2];
  const double yaa = block.y[3];
  m(b, a) += yba;
  m(a, b) += yab;
  m(a, a) += yaa;
  m(a, c) -= yab + yaa;
  m(b, c) -= yba;
  m(c, a) -= yba + yaa;
  m(c, b) -= yab;
  m(c, c) += yba + yab + yaa;
  StampConductance(b, c, ybb, m);
}

void StampFourTerminal(int a, int b, int c, int d, const AdmittanceBlock& block, NetworkMatrix& m) {
  const double yca = block.Yca();
  const double yba = block.Yba();
  const double yac = block.Yac();
  const double yab = block.Yab();
  const double yaa = block.Yaa();
  m(c, a) += yca;
  m(a, c) += yac;
  m(a, a) += yaa;
  m(b, a) += yba;
  m(a, b) += yab;
  m(a, d) -= yac + yab + yaa;
  m(b, d) -= yba;
  m(c, d) -= yca;
  m(d, a) -= yca + yba + yaa;
  m(d, b) -= yab;
  m(d, c) -= yac;
  m(d, d) += yca + yba + yac + yab + yaa;
  // The first four entries are exactly the block of b and c against d.
  StampThreeTerminal(b, c, d, block, m);
}

}  // namespace network
