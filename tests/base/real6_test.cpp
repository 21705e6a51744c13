#include "base/real6.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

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
