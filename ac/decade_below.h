// The largest power of ten not above a positive frequency: where a band wider
// than a decade starts, and the decade a chart's frequency step is a tenth of.
// Also whether a band is wider than a decade.
#pragma once

namespace ac {

// x > 0: 10^k with 10^k <= x < 10^(k+1) (1 for x = 1, 0.1 for 0.5, 10 000 for
// 23 456).  A value that the circuit record's 6-byte real holds up to one unit of
// its fraction below a power of ten (a typed 0.001 is stored just below it) counts
// as that power.  Values that are not above 0, or not finite, give 1.
double DecadeBelow(double x);

// Whether the band from `start` to `end` (0 < start, both as the record stores
// them) spans more than a factor of ten.  Each stored value may lie up to half a
// unit of its fraction from the one typed (0.7 and 7 are stored with a quotient of
// 10.0000000000026), so a quotient within one unit of 10 is one decade.
bool WiderThanDecade(double start, double end);

}  // namespace ac
