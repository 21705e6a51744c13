#include "base/real6.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

using base::Real6;

struct Encoding {
  double value;
  std::uint8_t bytes[6];
};

TEST(Real6, EncodesTheRecordExamples) {
  const Encoding cases[] = {
      {1.0, {0x81, 0, 0, 0, 0, 0x00}},
      {-1.0, {0x81, 0, 0, 0, 0, 0x80}},
      {0.5, {0x80, 0, 0, 0, 0, 0x00}},
      {1000.0, {0x8A, 0, 0, 0, 0, 0x7A}},
      {0.0, {0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const Real6 r = c.value;
    EXPECT_EQ(0, std::memcmp(r.bytes, c.bytes, 6)) << c.value;
    Real6 back;
    std::memcpy(back.bytes, c.bytes, 6);
    EXPECT_EQ(c.value, static_cast<double>(back));
  }
}

TEST(Real6, ZeroExponentReadsAsZeroWhateverTheFraction) {
  Real6 r;
  const std::uint8_t bytes[6] = {0, 0x12, 0x34, 0x56, 0x78, 0xFF};
  std::memcpy(r.bytes, bytes, 6);
  EXPECT_EQ(0.0, static_cast<double>(r));
}

TEST(Real6, RoundsToNearestWithin39Bits) {
  const double values[] = {0.1, 1.0 / 3.0, 2.2e-9, 123456.789, -6.25e-5, 3.14159265358979};
  for (double v : values) {
    const double back = Real6(v);
    EXPECT_LE(std::fabs(back - v), std::fabs(v) * std::ldexp(1.0, -40)) << v;
  }
  // A value just under a power of two rounds up into the next exponent.
  const double almostTwo = 2.0 - std::ldexp(1.0, -45);
  EXPECT_EQ(2.0, static_cast<double>(Real6(almostTwo)));
}

TEST(Real6, RangeLimitsAndNaN) {
  EXPECT_EQ(0.0, static_cast<double>(Real6(1e-45)));
  EXPECT_EQ(Real6::Max(), static_cast<double>(Real6(1e300)));
  EXPECT_EQ(-Real6::Max(), static_cast<double>(Real6(-1e300)));
  EXPECT_EQ(Real6::Max(), static_cast<double>(Real6(std::numeric_limits<double>::infinity())));
  EXPECT_EQ(0.0, static_cast<double>(Real6(std::numeric_limits<double>::quiet_NaN())));
  EXPECT_NEAR(1.7e38, Real6::Max(), 0.01e38);
  EXPECT_NEAR(2.94e-39, Real6::MinPositive(), 0.01e-39);
  EXPECT_EQ(Real6::MinPositive(), static_cast<double>(Real6(Real6::MinPositive())));
}

TEST(Int16LE, StoresLittleEndianSigned) {
  base::Int16LE v = -2;
  EXPECT_EQ(0xFE, v.bytes[0]);
  EXPECT_EQ(0xFF, v.bytes[1]);
  EXPECT_EQ(-2, static_cast<int>(v));
  v = 510;
  EXPECT_EQ(0xFE, v.bytes[0]);
  EXPECT_EQ(0x01, v.bytes[1]);
}

}  // namespace

namespace {

// The conversion agrees with rounding the exact value to 39 fraction bits, over many
// magnitudes and both signs.
TEST(Real6, AgreesWithArithmeticRounding) {
  std::uint64_t state = 12345;
  for (int i = 0; i < 20000; ++i) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    const double mantissa = 1.0 + static_cast<double>(state >> 11) / 9007199254740992.0;
    const int exponent = static_cast<int>((state >> 3) % 200) - 100;
    const double v = std::ldexp((state & 1) ? -mantissa : mantissa, exponent);
    int e2 = 0;
    const double m = std::frexp(std::fabs(v), &e2);
    const double rounded = std::ldexp(std::nearbyint(std::ldexp(m, 40)), e2 - 40);
    EXPECT_EQ(std::copysign(rounded, v), static_cast<double>(base::Real6(v))) << v;
  }
}

// The inline conversion of the usual cases against the one that handles every
// case, on random bit patterns (exponents across the whole double range, so the
// edges of the 6-byte range, rounding carries and ties, zeros, infinities and NaNs come up).
TEST(Real6, InlineConversionMatchesTheFullOne) {
  std::uint64_t state = 777;
  for (int i = 0; i < 200000; ++i) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    std::uint64_t bits = state;
    if (i % 3 == 0) bits |= 0x1FFF;  // fraction bits that round up, carrying now and then
    if (i % 7 == 1) bits = (bits & ~std::uint64_t{0x1FFF}) | 0x1000;  // exact ties, to even either way
    if (i % 5 == 0) bits = (bits & ~(std::uint64_t{0x7FF} << 52)) | (std::uint64_t((894 + (i / 5) % 262) & 0x7FF) << 52);
    double v = 0.0;
    std::memcpy(&v, &bits, sizeof v);
    const Real6 inlined = Real6::FromDouble(v);
    const Real6 full = Real6::Convert(v);
    ASSERT_EQ(0, std::memcmp(inlined.bytes, full.bytes, 6)) << v;
    if (i < 2) {  // both zeros, which random patterns almost never give
      const double zero = i == 0 ? 0.0 : -0.0;
      ASSERT_EQ(0, std::memcmp(Real6::FromDouble(zero).bytes, Real6::Convert(zero).bytes, 6)) << zero;
    }
    const double back = inlined.ToDouble();
    if (inlined.bytes[0] != 0) {
      EXPECT_EQ(std::fabs(back), std::fabs(static_cast<double>(Real6::Convert(back))));
    } else {
      EXPECT_EQ(0.0, back);
    }
  }
}

}  // namespace

namespace {

// The six bytes of a value as the format defines them, one byte at a time.
double DecodeByDefinition(const std::uint8_t* b) {
  if (b[0] == 0) return 0.0;
  double fraction = 0.0;
  for (int i = 5; i >= 1; --i) fraction = fraction * 256.0 + static_cast<double>(i == 5 ? (b[i] & 0x7F) : b[i]);
  const double magnitude = std::ldexp(1.0 + std::ldexp(fraction, -39), b[0] - 129);
  return (b[5] & 0x80) != 0 ? -magnitude : magnitude;
}

std::uint64_t BitsOf(double v) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

// Whether the word conversion gives the bytes of the one that handles every case,
// and the word holds nothing above them.
void ExpectSameEncoding(double v) {
  const std::uint64_t word = Real6::WordFromDouble(v);
  const Real6 full = Real6::Convert(v);
  std::uint8_t fromWord[6];
  for (int i = 0; i < 6; ++i) fromWord[i] = static_cast<std::uint8_t>(word >> (8 * i));
  ASSERT_EQ(0, std::memcmp(fromWord, full.bytes, 6)) << std::hexfloat << v;
  ASSERT_EQ(0u, word >> 48) << std::hexfloat << v;
  Real6 stored;
  stored.SetWord(word);
  ASSERT_EQ(0, std::memcmp(stored.bytes, full.bytes, 6)) << std::hexfloat << v;
  ASSERT_EQ(word, stored.Word());
}

// Every double exponent with both signs, each with the fractions where rounding
// turns (ties either way, carries into the exponent, the edges of the range), then
// a few million random bit patterns, zeros, subnormals, infinities and NaNs.
TEST(Real6, WordConversionMatchesTheFullOne) {
  const std::uint64_t fractions[] = {0,      1,      0xFFF,  0x1000, 0x1001, 0x1FFF, 0x2000, 0x3000,
                                     0x2FFF, 0xFFFFFFFFFFFFFull, 0xFFFFFFFFFF000ull, 0xFFFFFFFFFE000ull,
                                     0xFFFFFFFFFF001ull, 0x8000000000000ull, 0x7FFFFFFFFF000ull};
  for (std::uint64_t sign = 0; sign <= 1; ++sign) {
    for (std::uint64_t exponent = 0; exponent <= 0x7FF; ++exponent) {
      for (const std::uint64_t f : fractions) {
        const std::uint64_t bits = (sign << 63) | (exponent << 52) | f;
        double v = 0.0;
        std::memcpy(&v, &bits, sizeof v);
        ExpectSameEncoding(v);
      }
    }
  }
  const double specials[] = {0.0,
                             -0.0,
                             std::numeric_limits<double>::denorm_min(),
                             -std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::max(),
                             -std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(),
                             -std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::signaling_NaN(),
                             Real6::Max(),
                             -Real6::Max(),
                             Real6::MinPositive(),
                             -Real6::MinPositive(),
                             std::nextafter(Real6::MinPositive(), 0.0),
                             std::nextafter(Real6::Max(), 1e300)};
  for (const double v : specials) ExpectSameEncoding(v);
  std::uint64_t state = 4242;
  for (int i = 0; i < 4000000; ++i) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    std::uint64_t bits = state;
    // Half of them within the format's range, where the inline path runs.
    if (i % 2 == 0) bits = (bits & ~(std::uint64_t{0x7FF} << 52)) | (((894 + (state >> 20) % 258) & 0x7FF) << 52);
    double v = 0.0;
    std::memcpy(&v, &bits, sizeof v);
    ExpectSameEncoding(v);
  }
}

// Every exponent byte with both signs and fractions from the edges and at random,
// and top bits above the six bytes that must not count: the value the format defines.
TEST(Real6, DoubleFromWordReadsTheSixBytes) {
  std::uint64_t state = 99;
  for (std::uint64_t exponent = 0; exponent <= 0xFF; ++exponent) {
    for (int k = 0; k < 2000; ++k) {
      state = state * 6364136223846793005ULL + 1442695040888963407ULL;
      std::uint64_t fraction = state >> 25;  // 39 bits and the sign
      if (k == 0) fraction = 0;
      if (k == 1) fraction = (std::uint64_t{1} << 40) - 1;
      if (k == 2) fraction = std::uint64_t{1} << 39;
      const std::uint64_t word = exponent | (fraction << 8);
      const std::uint64_t above = k % 3 == 0 ? 0 : (state & 0xFFFF) << 48;
      std::uint8_t b[6];
      for (int i = 0; i < 6; ++i) b[i] = static_cast<std::uint8_t>(word >> (8 * i));
      const double expected = DecodeByDefinition(b);
      ASSERT_EQ(BitsOf(expected), BitsOf(Real6::DoubleFromWord(word | above))) << exponent << " " << fraction;
      Real6 r;
      std::memcpy(r.bytes, b, 6);
      ASSERT_EQ(word, r.Word());
      ASSERT_EQ(BitsOf(expected), BitsOf(r.ToDouble()));
    }
  }
}

}  // namespace

namespace {

// Two values at once give each value's own word: pairs from every double exponent
// and the rounding edges, mixed with zeros, subnormals, infinities and NaNs in
// either lane, and random patterns.
TEST(Real6, WordPairsMatchTheWordOfEachValue) {
  std::vector<double> values;
  const std::uint64_t fractions[] = {0, 1, 0xFFF, 0x1000, 0x1001, 0x1FFF, 0x3000, 0xFFFFFFFFFFFFFull,
                                     0xFFFFFFFFFF000ull, 0xFFFFFFFFFE000ull, 0x8000000000000ull};
  for (std::uint64_t sign = 0; sign <= 1; ++sign) {
    for (std::uint64_t exponent = 0; exponent <= 0x7FF; ++exponent) {
      for (const std::uint64_t f : fractions) {
        const std::uint64_t bits = (sign << 63) | (exponent << 52) | f;
        double v = 0.0;
        std::memcpy(&v, &bits, sizeof v);
        values.push_back(v);
      }
    }
  }
  std::uint64_t state = 31337;
  for (int i = 0; i < 400000; ++i) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    std::uint64_t bits = state;
    if (i % 4 != 0) bits = (bits & ~(std::uint64_t{0x7FF} << 52)) | (((892 + (state >> 20) % 262) & 0x7FF) << 52);
    double v = 0.0;
    std::memcpy(&v, &bits, sizeof v);
    values.push_back(v);
  }
  for (const double special : {0.0, -0.0, std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::denorm_min()}) {
    for (std::size_t i = 0; i < values.size(); i += 97) values[i] = special;
  }
  for (std::size_t offset = 0; offset < 2; ++offset) {  // each value in either lane
    for (std::size_t i = offset; i + 2 <= values.size(); i += 2) {
      std::uint64_t words[2];
      Real6::WordsFromDoublePair(&values[i], words);
      ASSERT_EQ(Real6::WordFromDouble(values[i]), words[0]) << std::hexfloat << values[i];
      ASSERT_EQ(Real6::WordFromDouble(values[i + 1]), words[1]) << std::hexfloat << values[i + 1];
    }
  }
}

}  // namespace

namespace {

// Two words read at once give each word's own value: every exponent byte in either
// lane beside random words, with bits above the six bytes.
TEST(Real6, DoublePairsMatchTheValueOfEachWord) {
  std::uint64_t state = 2024;
  for (std::uint64_t exponent = 0; exponent <= 0xFF; ++exponent) {
    for (int k = 0; k < 500; ++k) {
      state = state * 6364136223846793005ULL + 1442695040888963407ULL;
      const std::uint64_t mine = exponent | ((state >> 16) << 8) | (k % 2 == 0 ? 0 : state << 56);
      state = state * 6364136223846793005ULL + 1442695040888963407ULL;
      const std::uint64_t other = k % 5 == 0 ? (state & ~std::uint64_t{0xFF}) : state;
      for (int lane = 0; lane < 2; ++lane) {
        std::uint64_t words[2];
        words[lane] = mine;
        words[1 - lane] = other;
        double values[2];
        Real6::DoublePairFromWords(words, values);
        ASSERT_EQ(BitsOf(Real6::DoubleFromWord(words[0])), BitsOf(values[0])) << exponent << " " << lane;
        ASSERT_EQ(BitsOf(Real6::DoubleFromWord(words[1])), BitsOf(values[1])) << exponent << " " << lane;
      }
    }
  }
}

}  // namespace
