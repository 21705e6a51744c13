// The consecutive points of a sweep four at a time (AssembleAndReduceQuad) where
// they allow it.  Where the pivot order moves from point to point, four points
// seldom share it and a quad declines after much of its work; so after a decline
// the next groups of four go one by one without trying (1, then 3, 7, 15 groups
// as declines follow each other), and the first quad that runs again ends the
// pause.  The lanes are made at the first try, not per point.
#pragma once

#include <memory>

#include "ac/ac_analysis.h"
#include "ac_record/circuit_record.h"
#include "ac/point_lanes.h"

namespace ac {

class SweepQuads {
 public:
  // The points at the four ratios (each as the record holds it), side by side:
  // true with their results in Quad() and the record as after the fourth; false,
  // with the record and the analysis as before but for the derived plan and
  // program, where the caller computes the four one by one.
  bool Take(ac_record::AcCircuitRecord& record, AcAnalysis& analysis, const double (&ratios)[4]);
  const PointQuad& Quad() const { return *quad_; }

 private:
  static constexpr int kLongestPause = 15;
  std::unique_ptr<PointQuad> quad_;
  int pause_ = 0;   // groups still to go one by one
  int length_ = 0;  // the pause after the next decline
};

}  // namespace ac
