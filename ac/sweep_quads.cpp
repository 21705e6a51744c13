/*
 * Tries four sweep points together and holds the pause state between calls; the caller computes
 * the group singly whenever Take returns false.
 */
#include "ac/sweep_quads.h"

#include "ac/fast_point/wide_division.h"

namespace ac {

bool SweepQuads::Take(ac_record::AcCircuitRecord& record, AcAnalysis& analysis, const double (&ratios)[4]) {
  if (!WideDivisionAvailable()) return false;
  if (pause_ > 0) {
    --pause_;
    return false;
  }
  if (quad_ == nullptr) quad_ = std::make_unique<PointQuad>();
  if (AssembleAndReduceQuad(record, analysis, ratios, *quad_)) {
    // A success clears the history, so the next decline pauses for one group only.
    length_ = 0;
    return true;
  }
  // Successive declines give 1, 3, 7, 15 and then stay at 15: from 7, 2 * 7 + 1 is not below the
  // limit, so the limit itself is taken.
  length_ = length_ == 0 ? 1 : (2 * length_ + 1 < kLongestPause ? 2 * length_ + 1 : kLongestPause);
  pause_ = length_;
  return false;
}

}  // namespace ac
