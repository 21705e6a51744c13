#include "zepin/decade_below.h"

namespace zepin {

double DecadeBelow(double x) {
  if (!(x > 0.0) || !(x < 1.0E300)) return 1.0;
  // The powers of ten are built by multiplication (exact up to 10^22); below 1
  // the value is 1 / 10^k, one correctly rounded division.
  double p = 1.0;
  if (x >= 1.0) {
    while (p * 10.0 <= x) p *= 10.0;
    return p;
  }
  while (1.0 / p > x) p *= 10.0;
  return 1.0 / p;
}

}  // namespace zepin
