// The frequencies of the admittance chart's locus, shared by the chart and by the
// table of its points: BandStart + k step for k = 0, 1, ... while not above BandEnd,
// the step a tenth of the decade below BandStart.  Everything is computed in double
// from the record's BandStart, one product and one sum per point, so that every
// point is the same wherever and in whatever order it is computed.
#pragma once

#include "ac/ac_circuit_record.h"

namespace ac {

// The step of the locus: a tenth of the decade below BandStart (in double, not
// rounded to the record's FrequencyStep).
double LocusStep(const AcCircuitRecord& record);

// The k-th frequency of the locus, start + k step, taken as one product and one sum.
inline double LocusFrequency(double start, double step, long long k) { return start + static_cast<double>(k) * step; }

// How many points the locus has: k = 0, 1, ... while LocusFrequency(k) <= end.  A
// step that is not above 0 gives the start alone.
long long LocusPointCount(double start, double step, double end);

}  // namespace ac
