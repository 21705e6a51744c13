// The 6-byte real of the circuit files: byte 0 the exponent (bias 129, 0 means the
// value 0), bytes 1..5 a 39-bit fraction, least significant byte first, the sign in
// the top bit of byte 5.  Value = (-1)^sign * 2^(e-129) * (1 + f / 2^39).
//
// The programs compute in double and store in this form wherever a record holds a
// real.  Conversion from double rounds to nearest; a magnitude below the smallest
// normal value gives 0, one above the largest gives the largest value of that sign,
// and a NaN is stored as 0 (a stored value must always read back as a number).
#pragma once

#include <cstdint>

namespace platform {

struct Real6 {
  std::uint8_t bytes[6];

  Real6() = default;  // raw storage: records are zero-filled or loaded as a whole
  Real6(double value) { *this = FromDouble(value); }  // NOLINT: implicit on purpose
  operator double() const { return ToDouble(); }       // NOLINT: implicit on purpose

  static Real6 FromDouble(double value);
  double ToDouble() const;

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
