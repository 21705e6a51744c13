#include "ac/decade_below.h"

namespace ac {

namespace {

// One unit of the stored reals' 39-bit fraction, relative to the value.
constexpr double kStoredUnit = 0x1p-39;

}  // namespace

double DecadeBelow(double x) {
  if (!(x > 0.0) || !(x < 1.0E300)) return 1.0;
  // A typed power of ten rounds to within half a unit.
  const double y = x * (1.0 + kStoredUnit);
  // The powers of ten are built by multiplication (exact up to 10^22); below 1 the
  // value is 1 / 10^k, one correctly rounded division.
  double p = 1.0;
  if (y >= 1.0) {
    while (p * 10.0 <= y) p *= 10.0;
    return p;
  }
  while (1.0 / p > y) p *= 10.0;
  return 1.0 / p;
}

bool WiderThanDecade(double start, double end) {
  // Each stored value lies within half a unit of the one typed, so their quotient
  // within one unit of the typed quotient.  Rounding the quotient to the stored
  // real is not enough: 0.43 and 4.3 give 10 and one unit.
  return end / start > 10.0 * (1.0 + kStoredUnit);
}

}  // namespace ac
