#include "ac/decade_below.h"

namespace ac {

double DecadeBelow(double x) {
  if (!(x > 0.0) || !(x < 1.0E300)) return 1.0;
  // One unit of the stored reals' 39-bit fraction: a typed power of ten rounds to
  // within half of it.
  const double y = x * (1.0 + 0x1p-39);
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

}  // namespace ac
