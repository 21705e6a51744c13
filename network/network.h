// Nodal matrix, right-hand side and the operations every analysis uses on them:
// clearing, stamping conductances and multi-terminal admittance blocks, and the
// in-place solve with diagonal pivoting.
//
// Rows, columns and vector entries are numbered from 1 (index 0 is unused), so a
// node number is its own index.  Node numbers passed to the stamps must lie in
// 1..NodeLimit; the callers guarantee it.
#pragma once

#include <array>
#include <cstdint>

#include "base/node_limit.h"

namespace network {

using base::NodeLimit;

// Entry (r, c): coefficient of the voltage of node c in the current equation of
// node r, in mS (or complex parts of it, for the alternating-current analysis).
struct NetworkMatrix {
  double at[NodeLimit + 1][NodeLimit + 1];
  double& operator()(int r, int c) { return at[r][c]; }
  double operator()(int r, int c) const { return at[r][c]; }
};

// Before a solve: the current in mA pushed into each node; after it: the voltage
// of each node against the reference node, in V.
struct NodeVector {
  double at[NodeLimit + 1];
  double& operator()(int i) { return at[i]; }
  double operator()(int i) const { return at[i]; }
};

// The admittance matrix of a three- or four-terminal element relative to one of
// its terminals (the common one).  Yxy is the current into terminal x per volt on
// terminal y.  Four terminals a, b, c against d use all nine entries; three
// terminals a, b against c use the first four, read as Ybb, Yba, Yab, Yaa.
struct AdmittanceBlock {
  double y[9];  // Ycc, Ycb, Ybc, Ybb, Yca, Yba, Yac, Yab, Yaa

  // Four-terminal names (terminals a, b, c against d).
  double& Ycc() { return y[0]; }
  double& Ycb() { return y[1]; }
  double& Ybc() { return y[2]; }
  double& Ybb() { return y[3]; }
  double& Yca() { return y[4]; }
  double& Yba() { return y[5]; }
  double& Yac() { return y[6]; }
  double& Yab() { return y[7]; }
  double& Yaa() { return y[8]; }
  double Ycc() const { return y[0]; }
  double Ycb() const { return y[1]; }
  double Ybc() const { return y[2]; }
  double Ybb() const { return y[3]; }
  double Yca() const { return y[4]; }
  double Yba() const { return y[5]; }
  double Yac() const { return y[6]; }
  double Yab() const { return y[7]; }
  double Yaa() const { return y[8]; }

  // A three-terminal block (terminals a, b against c) from its four entries.
  static AdmittanceBlock ThreeTerminal(double ybb, double yba, double yab, double yaa) {
    return AdmittanceBlock{{ybb, yba, yab, yaa, 0.0, 0.0, 0.0, 0.0, 0.0}};
  }
};

// The engine's node numbering: positions 1..NodeCount hold a permutation of the
// node numbers, position NodeCount the reference node (never eliminated).
using NodeMap = std::array<std::uint8_t, NodeLimit + 1>;  // 1-based

struct EliminationRecord;

// Sets entries 1..NodeLimit to 0.
void ClearVector(NodeVector& v);

// Sets rows 1..nodeCount (all columns) to 0.
void ClearMatrix(NetworkMatrix& a, int nodeCount);

// A conductance g between nodes i and j (nothing when i == j).
void StampConductance(int i, int j, double g, NetworkMatrix& a);

// A voltage-controlled current source of transconductance s: it drives the current
// s * (V(cPlus) - V(cMinus)) into node oPlus and out of node oMinus (the matrix
// only; its rows carry the negated control pattern).
void StampTransconductance(int cPlus, int cMinus, int oPlus, int oMinus, double s, NetworkMatrix& m);

// Adds the block of terminals a, b against c and completes row and column c so
// that every row and column of the added pattern sums to zero.
void StampThreeTerminal(int a, int b, int c, const AdmittanceBlock& block, NetworkMatrix& m);

// Adds the block of terminals a, b, c against d, completing row and column d.
void StampFourTerminal(int a, int b, int c, int d, const AdmittanceBlock& block, NetworkMatrix& m);

// Solves a · x = v for the nodes at map positions 1..nodeCount − 1 by Gaussian
// elimination with diagonal pivoting (the largest remaining diagonal, the lowest
// position among equals) and leaves x in v.  Destroys the matrix and reorders map
// positions 1..nodeCount − 1: the pivot order left behind is the starting order
// of the next solve.  The reference node's entry (map position nodeCount) is not
// set.  Never fails: a pivot of exactly 0 becomes 1.0E−12, and a node whose
// diagonal is 1.0E−30 or less in magnitude when it is solved gets ±1.0E30 (the
// sign of its current, +1.0E30 when there is none).
using RowPattern = std::array<std::uint64_t, NodeLimit + 1>;  // by node: bit c for column c
struct MatrixPattern {
  RowPattern rows{};     // by row: its nonzero columns
  RowPattern columns{};  // by column: its nonzero rows (of rows 1..nodeCount)
};
void SolveNetwork(NetworkMatrix& a, NodeVector& v, NodeMap& map, int nodeCount);

// What a solve of a matrix kept from point to point can be given and can note,
// each left out when null.
// - pattern: the FindMatrixPattern of this very matrix, kept from when the same
//   matrix was assembled before; the solve takes the rows' nonzero columns and the
//   columns' nonzero rows from it instead of reading them off the rows (the same
//   arithmetic, less reading).
// - record: the solve also writes down its right-hand-side operations there
//   (elimination_record.h), so that the same system can be solved again by
//   replay; the record is left invalid when the map is not a permutation.
// - written: the solve adds to it every entry it changes (bit c of row r), so that
//   a kept copy of the matrix can be put back entry by entry.
struct SolveAids {
  const MatrixPattern* pattern = nullptr;
  EliminationRecord* record = nullptr;
  RowPattern* written = nullptr;
};
void SolveNetwork(NetworkMatrix& a, NodeVector& v, NodeMap& map, int nodeCount, const SolveAids& aids);

// The columns 1..NodeLimit of rows 1..nodeCount that are not 0 (+0 and -0 both
// count as 0), and the same by column; the other rows' entries are 0.
void FindMatrixPattern(const NetworkMatrix& a, int nodeCount, MatrixPattern& pattern);

}  // namespace network
