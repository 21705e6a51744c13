#include "platform/real6.h"

#include <cmath>

namespace platform {

namespace {
constexpr double kTwo39 = 549755813888.0;  // 2^39
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 39) - 1;
}  // namespace

Real6 Real6::FromDouble(double value) {
  Real6 r{};
  // NaN has no form here and becomes 0, and negative zero loses its sign.
  if (std::isnan(value) || value == 0.0) return r;
  const bool negative = std::signbit(value);
  double magnitude = std::fabs(value);
  int exponent = 0;
  std::uint64_t fraction = 0;
  if (std::isinf(magnitude)) {
    exponent = 255;
    fraction = kFractionMask;
  } else {
    int e2 = 0;
    const double mantissa = std::frexp(magnitude, &e2);  // magnitude = mantissa * 2^e2, mantissa in [0.5, 1)
    exponent = e2 + 128;
    double scaled = std::nearbyint((2.0 * mantissa - 1.0) * kTwo39);
    if (scaled >= kTwo39) {  // rounding carried into the hidden bit
      scaled = 0.0;
      ++exponent;
    }
    fraction = static_cast<std::uint64_t>(scaled);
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

double Real6::ToDouble() const {
  if (bytes[0] == 0) return 0.0;
  std::uint64_t fraction = 0;
  for (int i = 5; i >= 1; --i) fraction = (fraction << 8) | bytes[i];
  const bool negative = (fraction >> 39) & 1;
  fraction &= kFractionMask;
  const double value = std::ldexp(1.0 + static_cast<double>(fraction) / kTwo39, bytes[0] - 129);
  return negative ? -value : value;
}

double Real6::Max() { return std::ldexp(2.0 - 1.0 / kTwo39, 255 - 129); }
double Real6::MinPositive() { return std::ldexp(1.0, 1 - 129); }

}  // namespace platform
