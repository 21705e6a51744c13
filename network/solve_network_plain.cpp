// The solve written out position by position over the full rows, for any node
// map.  SolveNetwork uses it when the map is not a permutation of distinct nodes.
#include <algorithm>
#include <cmath>
#include <utility>

#include "network/solve_network_plain.h"

namespace network {

void SolveNetworkPlain(NetworkMatrix& a, NodeVector& v, NodeMap& map, int nodeCount) {
  const int n = std::clamp(nodeCount, 0, NodeLimit);
  auto& p = map;

  // Elimination from the last non-reference position down to position 2; the node
  // left at position 1 is solved by back substitution alone.
  for (int m = n - 1; m >= 2; --m) {
    int best = 1;
    double bestMagnitude = std::fabs(a(p[1], p[1]));
    for (int i = 2; i <= m; ++i) {
      const double magnitude = std::fabs(a(p[i], p[i]));
      if (magnitude > bestMagnitude) {  // strictly larger: ties keep the lowest position
        best = i;
        bestMagnitude = magnitude;
      }
    }
    const int k = p[best];
    std::swap(p[best], p[m]);
    if (a(k, k) == 0.0) a(k, k) = ZeroPivot;
    const double pivot = a(k, k);
    const double* pivotRow = a.at[k];

    for (int j = 1; j <= m - 1; ++j) {
      const int r = p[j];
      double* row = a.at[r];
      if (row[k] == 0.0) continue;  // rows with a zero in the pivot column are skipped
      const double f = row[k] / pivot;
      v(r) -= f * v(k);
      for (int c = 1; c <= m - 1; ++c) {
        const int col = p[c];
        row[col] -= f * pivotRow[col];
      }
    }
  }

  // Back substitution in the order of elimination reversed.
  for (int j = 1; j <= n - 1; ++j) {
    const int r = p[j];
    const double* row = a.at[r];
    double x = v(r);
    for (int c = 1; c <= j - 1; ++c) x -= row[p[c]] * v(p[c]);
    v(r) = NodeVoltage(x, row[r]);
  }
}

}  // namespace network
