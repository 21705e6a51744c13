// The fast point's state in an analysis: the point plan and the point program
// built on it, made in the analysis's FastPointArea at the first point (default
// initialised, as a member of the analysis would be: no plan derived, no program
// built, and pages of the area nothing writes left untouched).  Nothing is
// allocated.
#pragma once

#include <new>
#include <type_traits>

#include "ac/ac_analysis.h"
#include "ac/fast_point/point_plan.h"
#include "ac/fast_point/point_program.h"

namespace ac {

struct FastPoint {
  PointPlan Plan;
  PointProgram Program;
};

static_assert(std::is_trivially_destructible_v<FastPoint>, "the analysis never destroys the state it made");
static_assert(sizeof(FastPoint) <= FastPointArea::kBytes && FastPointArea::kBytes - sizeof(FastPoint) < 16,
              "FastPointArea::kBytes is the size of FastPoint, rounded up to its alignment");
static_assert(alignof(FastPoint) == alignof(FastPointArea), "the room takes the state's own alignment, no wider");

inline FastPoint& FastPointOf(AcAnalysis& analysis) {
  FastPointArea& area = analysis.Fast;
  if (!area.Made) {
    ::new (static_cast<void*>(area.Bytes)) FastPoint;
    area.Made = true;
  }
  return *std::launder(reinterpret_cast<FastPoint*>(area.Bytes));
}

}  // namespace ac
