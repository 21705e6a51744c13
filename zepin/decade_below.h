// The largest power of ten not above a positive value.
#pragma once

namespace zepin {

// x > 0: 10^k with 10^k <= x < 10^(k+1) (1 for x = 1, 0.1 for 0.5).  Values that
// are not above 0 give 1.
double DecadeBelow(double x);

}  // namespace zepin
