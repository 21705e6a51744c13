// The 6-byte real of the circuit files: byte 0 the exponent (bias 129, 0 means the
// value 0), bytes 1..5 a 39-bit fraction, least significant byte first, the sign in
// the top bit of byte 5.  Value = (-1)^sign * 2^(e-129) * (1 + f / 2^39).
//
// The programs compute in double and store in this form wherever a record holds a
// real.  Conversion from double rounds to nearest; a magnitude below the smallest
// normal value gives 0, one above the largest gives the largest value of that sign,
// and a NaN is stored as 0 (a stored value must always read back as a number).
#pragma once

#include <bit>
#include <cstdint>

namespace platform {

struct Real6 {
  std::uint8_t bytes[6];

  Real6() = default;  // raw storage: records are zero-filled or loaded as a whole
  Real6(double value) { *this = FromDouble(value); }  // NOLINT: implicit on purpose
  operator double() const { return ToDouble(); }       // NOLINT: implicit on purpose

  // The conversions sit on the engine's inner loops, so their usual cases are
  // inline; the rest (zero, too small or too large, not a number) is in Convert.
  static Real6 FromDouble(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF) - (1023 - 129);
    if (exponent < 1 || exponent > 254) return Convert(value);
    const std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    std::uint64_t fraction = mantissa >> 13;
    const std::uint64_t rest = mantissa & 0x1FFF;
    if (rest > 0x1000 || (rest == 0x1000 && (fraction & 1) != 0)) ++fraction;  // to nearest, ties to even
    int e = exponent;
    if (fraction >> 39 != 0) {  // rounding carried into the hidden bit
      fraction = 0;
      ++e;
    }
    Real6 r;
    r.bytes[0] = static_cast<std::uint8_t>(e);
    r.bytes[1] = static_cast<std::uint8_t>(fraction);
    r.bytes[2] = static_cast<std::uint8_t>(fraction >> 8);
    r.bytes[3] = static_cast<std::uint8_t>(fraction >> 16);
    r.bytes[4] = static_cast<std::uint8_t>(fraction >> 24);
    r.bytes[5] = static_cast<std::uint8_t>((fraction >> 32) | ((bits >> 63) << 7));
    return r;
  }
  double ToDouble() const {
    if (bytes[0] == 0) return 0.0;
    const std::uint64_t fraction = std::uint64_t{bytes[1]} | (std::uint64_t{bytes[2]} << 8) |
                                   (std::uint64_t{bytes[3]} << 16) | (std::uint64_t{bytes[4]} << 24) |
                                   (std::uint64_t{bytes[5]} << 32);
    const std::uint64_t sign = fraction >> 39;
    const auto exponent = static_cast<std::uint64_t>(bytes[0] + (1023 - 129));
    return std::bit_cast<double>((sign << 63) | (exponent << 52) | ((fraction & ((std::uint64_t{1} << 39) - 1)) << 13));
  }
  static Real6 Convert(double value);  // every case, the inline ones included

  // Largest and smallest positive magnitudes the format holds.
  static double Max();
  static double MinPositive();
};
static_assert(sizeof(Real6) == 6, "Real6 must occupy six bytes");

// Little-endian 16-bit integer as stored in the records.
struct Int16LE {
  std::uint8_t bytes[2];
  Int16LE() = default;
  Int16LE(int value) {  // NOLINT
    auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    bytes[0] = static_cast<std::uint8_t>(v & 0xFF);
    bytes[1] = static_cast<std::uint8_t>(v >> 8);
  }
  operator int() const {  // NOLINT
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)));
  }
};
static_assert(sizeof(Int16LE) == 2);

}  // namespace platform
