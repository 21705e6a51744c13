// The frequencies of the admittance chart's locus, shared by the chart and by the
// table of its points: BandStart + k step for k = 0, 1, ... while not above BandEnd,
// the step a tenth of the decade below BandStart.  Everything is computed in double
// from the record's BandStart, one product and one sum per point, so that every
// point is the same wherever and in whatever order it is computed.
#pragma once

#include "ac_record/circuit_record.h"

namespace ac {

// The step of the locus: a tenth of the decade below BandStart (in double, not
// rounded to the record's FrequencyStep).
double LocusStep(const ac_record::AcCircuitRecord& record);

// The k-th frequency of the locus, start + k step, taken as one product and one sum.
inline double LocusFrequency(double start, double step, long long k) { return start + static_cast<double>(k) * step; }

// The point count of a band of more points than a run can draw (1 to 1E19 has
// 1E20): such a locus runs until a key ends it.
inline constexpr long long kEndlessLocusCount = 1LL << 62;

// The points of a locus: count of them from start by step.  When the end lies a
// whole number of steps from the start, allowing for the rounding of the two
// stored values, the last point is the end itself (0.1 to 0.5 by 0.01 ends on
// 0.5, though the stored 0.1 lies above 0.1); otherwise it is the last
// LocusFrequency not above the end.
struct Locus {
  double start = 0.0;
  double step = 0.0;
  double end = 0.0;
  long long count = 0;
  bool endsOnEnd = false;

  // The k-th point's frequency, 0 <= k < count.
  double Frequency(long long k) const { return endsOnEnd && k == count - 1 ? end : LocusFrequency(start, step, k); }
};

// The locus from start by step to end; a step that is not above 0 gives the start
// alone, an end below the start no point.
Locus LocusOf(double start, double step, double end);
// The chart's locus of the record's band: BandStart by LocusStep to BandEnd.
Locus LocusOf(const ac_record::AcCircuitRecord& record);

// How many points the locus has.
inline long long LocusPointCount(double start, double step, double end) { return LocusOf(start, step, end).count; }

}  // namespace ac
