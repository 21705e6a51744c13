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
#include <cstring>

namespace base {

struct Real6 {
  std::uint8_t bytes[6];

  Real6() = default;  // raw storage: records are zero-filled or loaded as a whole
  Real6(double value) { *this = FromDouble(value); }  // NOLINT: implicit on purpose
  operator double() const { return ToDouble(); }       // NOLINT: implicit on purpose

  // The conversions sit on the engine's inner loops, so their usual cases (zero and
  // the numbers in range) are inline; the rest (too small or too large, not a
  // number) is in Convert.
  static Real6 FromDouble(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    if ((bits << 1) == 0) return Real6{};  // +0 and -0: six zero bytes (the unused entries of every list)
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF) - (1023 - 129);
    if (exponent < 1 || exponent > 254) return Convert(value);
    // To nearest, ties to even, without a branch: adding 0xFFF and the lowest kept
    // bit carries out of the 13 dropped bits exactly when they round up, and a carry
    // out of the fraction moves on into the exponent (at most 255 here).
    const std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t rounded =
        ((static_cast<std::uint64_t>(exponent) << 52) | mantissa) + 0xFFF + ((mantissa >> 13) & 1);
    const std::uint64_t e = rounded >> 52;
    const std::uint64_t fraction = (rounded >> 13) & ((std::uint64_t{1} << 39) - 1);
    // The six bytes, least significant first: exponent, fraction, sign on top.
    const std::uint64_t packed = e | (fraction << 8) | ((bits >> 63) << 47);
    Real6 r;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(r.bytes, &packed, sizeof r.bytes);
    } else {
      for (int i = 0; i < 6; ++i) r.bytes[i] = static_cast<std::uint8_t>(packed >> (8 * i));
    }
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

}  // namespace base
