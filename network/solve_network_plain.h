// The network solve in its plain form: every step runs over the full rows and
// columns of the positions still to be eliminated.  SolveNetwork gives the same
// results faster; this form serves node maps that are not permutations and is
// the yardstick the faster one is tested against.
#pragma once

#include <cmath>

#include "network/network.h"

namespace network {

constexpr double ZeroPivot = 1.0E-12;            // a zero pivot becomes this leak, in mS
constexpr double NegligibleDiagonal = 1.0E-30;   // diagonals at or below it are not divided by
constexpr double UnsolvableVoltage = 1.0E30;     // the voltage given to an unsolvable node

// The last step of back substitution: the remaining current over the diagonal, or
// the unsolvable voltage (with the current's sign, + when no current is pushed in).
inline double NodeVoltage(double current, double diagonal) {
  if (std::fabs(diagonal) > NegligibleDiagonal) return current / diagonal;
  return current != 0.0 ? std::copysign(UnsolvableVoltage, current) : UnsolvableVoltage;
}

void SolveNetworkPlain(NetworkMatrix& a, NodeVector& v, NodeMap& map, int nodeCount);

}  // namespace network
