// An analysis on memory the system supplies already zeroed and only where it is
// first touched (a large calloc maps fresh pages): making the several hundred KB of
// matrices at a program's start costs nothing until the first point uses them.  The
// analysis is as value-initialised as make_unique would give it.
#pragma once

#include <memory>

#include "ac/ac_analysis.h"

namespace ac {

struct AnalysisRelease {
  void operator()(AcAnalysis* analysis) const;
};
using AnalysisStore = std::unique_ptr<AcAnalysis, AnalysisRelease>;

// Throws std::bad_alloc where the memory cannot be had.
AnalysisStore MakeAnalysis();

}  // namespace ac
