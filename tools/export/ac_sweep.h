// The decade sweep that ngspice's .ac takes through the gain graph's points.
//
// ngspice's decade sweep from start to stop with n points a decade takes
// floor(n lg(stop / start)) steps and spreads them evenly over the band, each the
// same ratio.  With 510 m steps, every m-th point is one of the graph's 511
// (BandStart q^k, q the 510th root of BandEnd / BandStart).
#pragma once

namespace circuit_export {

inline constexpr int kMostPointsPerGraphPoint = 64;

struct DecadeSweep {
  long perDecade;
  int every;  // ngspice's points per graph point; 0: none found
};

// The smallest m up to kMostPointsPerGraphPoint that some n gives, or the n
// nearest 510 points over the band with `every` 0.
DecadeSweep SweepThroughGraphPoints(double start, double stop);

}  // namespace circuit_export
