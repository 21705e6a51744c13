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
    Real6 r;
    r.SetWord(WordFromDouble(value));
    return r;
  }
  double ToDouble() const { return DoubleFromWord(Word()); }

  // The same conversions with the six bytes as the low 48 bits of a word, byte 0
  // lowest and the top 16 bits 0: the bits stay in a register, so that the caller's
  // stores and loads of whole words can follow them (a Real6 built in memory first
  // cannot be forwarded to a wider load).
  static std::uint64_t WordFromDouble(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    if ((bits << 1) == 0) return 0;  // +0 and -0: six zero bytes (the unused entries of every list)
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF) - (1023 - 129);
    if (exponent < 1 || exponent > 254) return Convert(value).Word();
    // To nearest, ties to even, without a branch: adding 0xFFF and the lowest kept
    // bit carries out of the 13 dropped bits exactly when they round up, and a carry
    // out of the fraction moves on into the exponent (at most 255 here).
    const std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t rounded =
        ((static_cast<std::uint64_t>(exponent) << 52) | mantissa) + 0xFFF + ((mantissa >> 13) & 1);
    const std::uint64_t e = rounded >> 52;
    const std::uint64_t fraction = (rounded >> 13) & ((std::uint64_t{1} << 39) - 1);
    // Exponent, fraction, sign on top.
    return e | (fraction << 8) | ((bits >> 63) << 47);
  }
  // Two values at once, each lane WordFromDouble's bits: the integer steps in the
  // two 64-bit lanes of one vector; a pair holding a zero or a value outside the
  // range of the inline path goes value by value.
  static void WordsFromDoublePair(const double* values, std::uint64_t* words) {
    typedef std::uint64_t Pair __attribute__((vector_size(16)));
    Pair bits;
    std::memcpy(&bits, values, sizeof bits);
    // The exponent less 895 lies in 0..253 exactly where the inline path applies.
    const Pair x = ((bits >> 52) & 0x7FF) - (1023 - 129 + 1);
    const Pair outside = (x >> 8) | ((x + 2) >> 8);
    if ((outside[0] | outside[1]) != 0) {
      words[0] = WordFromDouble(values[0]);
      words[1] = WordFromDouble(values[1]);
      return;
    }
    const Pair mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    const Pair rounded = (((x + 1) << 52) | mantissa) + 0xFFF + ((mantissa >> 13) & 1);
    const Pair packed =
        (rounded >> 52) | (((rounded >> 13) & ((std::uint64_t{1} << 39) - 1)) << 8) | ((bits >> 63) << 47);
    std::memcpy(words, &packed, sizeof packed);
  }
  // The value of the six bytes in the low 48 bits of `word` (the top 16 are ignored).
  static double DoubleFromWord(std::uint64_t word) {
    const std::uint64_t exponentByte = word & 0xFF;
    const std::uint64_t fraction = (word >> 8) & ((std::uint64_t{1} << 39) - 1);
    const std::uint64_t sign = (word >> 47) & 1;
    const std::uint64_t bits = (sign << 63) | ((exponentByte + (1023 - 129)) << 52) | (fraction << 13);
    // An exponent byte of 0 is the value 0 whatever the other bytes hold: no branch.
    return std::bit_cast<double>(bits & (std::uint64_t{0} - static_cast<std::uint64_t>(exponentByte != 0)));
  }
  // Two words' values at once, each lane DoubleFromWord's bits.
  static void DoublePairFromWords(const std::uint64_t* words, double* values) {
    typedef std::uint64_t Pair __attribute__((vector_size(16)));
    Pair word;
    std::memcpy(&word, words, sizeof word);
    const Pair exponentByte = word & 0xFF;
    const Pair fraction = (word >> 8) & ((std::uint64_t{1} << 39) - 1);
    const Pair sign = (word >> 47) & 1;
    const Pair bits = (sign << 63) | ((exponentByte + (1023 - 129)) << 52) | (fraction << 13);
    // All ones where the exponent byte is 1..255, else 0.
    const Pair nonzero = Pair{} - ((exponentByte + 0xFF) >> 8);
    const Pair result = bits & nonzero;
    std::memcpy(values, &result, sizeof result);
  }
  // The six bytes as a word (top 16 bits 0), and back (a 4- and a 2-byte access).
  std::uint64_t Word() const {
    if constexpr (std::endian::native == std::endian::little) {
      std::uint32_t low;
      std::uint16_t high;
      std::memcpy(&low, bytes, 4);
      std::memcpy(&high, bytes + 4, 2);
      return low | (std::uint64_t{high} << 32);
    } else {
      std::uint64_t word = 0;
      for (int i = 0; i < 6; ++i) word |= std::uint64_t{bytes[i]} << (8 * i);
      return word;
    }
  }
  void SetWord(std::uint64_t word) {
    if constexpr (std::endian::native == std::endian::little) {
      const auto low = static_cast<std::uint32_t>(word);
      const auto high = static_cast<std::uint16_t>(word >> 32);
      std::memcpy(bytes, &low, 4);
      std::memcpy(bytes + 4, &high, 2);
    } else {
      for (int i = 0; i < 6; ++i) bytes[i] = static_cast<std::uint8_t>(word >> (8 * i));
    }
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
