#include "ac/locus_frequency.h"

#include <cmath>

#include "ac/decade_below.h"

namespace ac {

double LocusStep(const ac_record::AcCircuitRecord& record) { return DecadeBelow(record.BandStart) / 10.0; }

Locus LocusOf(double start, double step, double end) {
  Locus locus{start, step, end, 0, false};
  if (!(start <= end)) return locus;
  locus.count = 1;
  if (!(step > 0.0)) return locus;
  const double span = (end - start) / step;
  if (!(span < static_cast<double>(kEndlessLocusCount - 1))) {
    locus.count = kEndlessLocusCount;
    return locus;
  }
  // The stored start and end each lie within half a unit of their 39-bit fraction
  // of the values typed; the double arithmetic adds far less.
  const double whole = std::nearbyint(span);
  const double allowance = (std::fabs(start) + std::fabs(end)) * 0x1p-40 / step + span * 0x1p-50;
  if (whole >= 1.0 && std::fabs(span - whole) <= allowance) {
    locus.count = static_cast<long long>(whole) + 1;
    locus.endsOnEnd = true;
    return locus;
  }
  long long k = static_cast<long long>(std::floor(span));
  while (k >= 0 && LocusFrequency(start, step, k) > end) --k;
  while (LocusFrequency(start, step, k + 1) <= end) ++k;
  locus.count = k + 1;
  return locus;
}

Locus LocusOf(const ac_record::AcCircuitRecord& record) { return LocusOf(record.BandStart, LocusStep(record), record.BandEnd); }

}  // namespace ac
