#include "base/real6.h"

#include <bit>
#include <cmath>

namespace base {

// Both directions work on the bits of the IEEE double: its 52-bit fraction holds the
// 39-bit one with 13 bits to spare, and its exponent bias 1023 lies 894 above the
// 6-byte real's 129.  The conversions sit on the engine's inner loops, so they avoid
// the library's frexp/ldexp.

namespace {
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 39) - 1;
constexpr int kBiasShift = 1023 - 129;
constexpr int kDroppedBits = 52 - 39;
}  // namespace

Real6 Real6::Convert(double value) {
  Real6 r{};
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const bool negative = (bits >> 63) != 0;
  const int doubleExponent = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  int exponent = 0;
  std::uint64_t fraction = 0;
  if (doubleExponent == 0x7FF) {
    if (mantissa != 0) return r;  // NaN: stored as 0
    exponent = 255;               // infinity: the largest value of that sign
    fraction = kFractionMask;
  } else if (doubleExponent == 0) {
    return r;  // zero and the subnormals lie far below the smallest 6-byte value
  } else {
    exponent = doubleExponent - kBiasShift;
    fraction = mantissa >> kDroppedBits;
    const std::uint64_t rest = mantissa & ((std::uint64_t{1} << kDroppedBits) - 1);
    constexpr std::uint64_t kHalf = std::uint64_t{1} << (kDroppedBits - 1);
    if (rest > kHalf || (rest == kHalf && (fraction & 1) != 0)) ++fraction;  // to nearest, ties to even
    if (fraction > kFractionMask) {  // rounding carried into the hidden bit
      fraction = 0;
      ++exponent;
    }
    if (exponent < 1) return r;  // too small: 0
    if (exponent > 255) {        // too large: the largest value of that sign
      exponent = 255;
      fraction = kFractionMask;
    }
  }
  r.bytes[0] = static_cast<std::uint8_t>(exponent);
  for (int i = 1; i <= 5; ++i) {
    r.bytes[i] = static_cast<std::uint8_t>(fraction & 0xFF);
    fraction >>= 8;
  }
  if (negative) r.bytes[5] |= 0x80;
  return r;
}

double Real6::Max() { return std::ldexp(2.0 - std::ldexp(1.0, -39), 255 - 129); }
double Real6::MinPositive() { return std::ldexp(1.0, 1 - 129); }

}  // namespace base
