#include "ac/locus_frequency.h"

#include <cmath>

#include "ac/decade_below.h"

namespace ac {

double LocusStep(const AcCircuitRecord& record) { return DecadeBelow(record.BandStart) / 10.0; }

long long LocusPointCount(double start, double step, double end) {
  if (!(start <= end)) return 0;
  if (!(step > 0.0)) return 1;
  const double span = (end - start) / step;
  if (!(span < 4.0E18)) return 0;  // no band typed can come near; refuse rather than overflow
  long long k = static_cast<long long>(std::floor(span));
  while (k >= 0 && LocusFrequency(start, step, k) > end) --k;
  while (LocusFrequency(start, step, k + 1) <= end) ++k;
  return k + 1;
}

}  // namespace ac
