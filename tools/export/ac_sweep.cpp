/*
 * Searches for a points-per-decade count whose decade sweep lands on the gain graph's frequencies.
 */
#include "tools/export/ac_sweep.h"

#include <algorithm>
#include <cmath>

namespace circuit_export {

DecadeSweep SweepThroughGraphPoints(double start, double stop) {
  const double decades = std::fabs(std::log10(stop / start));
  for (int m = 1; m <= kMostPointsPerGraphPoint; ++m) {
    const double steps = 510.0 * m;
    // The smallest n that can reach the steps: over three decades, m = 1 gives 510 / 3 = 170.
    const double n = std::ceil(steps / decades);
    if (n >= 1.0 && n < 2e9 && std::floor(decades * n) == steps) return {static_cast<long>(n), m};
  }
  const double n = std::max(1.0, std::round(510.0 / decades));
  return {static_cast<long>(std::min(n, 2e9)), 0};
}

}  // namespace circuit_export
