// The netlists' numbers: the shortest decimal that reads back as the stored real.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "base/real6.h"
#include "tools/export/netlist_number.h"

namespace {

using circuit_export::Reciprocal;
using circuit_export::Scaled;
using base::Real6;

double Parsed(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// Significant digits: those of the mantissa between the first and the last that
// is not 0.
int Digits(const std::string& text) {
  std::string digits;
  for (char c : text) {
    if (c == 'e' || c == 'E') break;
    if (c >= '0' && c <= '9') digits += c;
  }
  const auto first = digits.find_first_not_of('0');
  if (first == std::string::npos) return 0;
  return static_cast<int>(digits.find_last_not_of('0') - first + 1);
}

TEST(NetlistNumber, EveryStoredRealReadsBackFromItsText) {
  std::mt19937_64 random(29);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(-30, 30);
  int worst = 0;
  for (int i = 0; i < 20000; ++i) {
    const Real6 stored = mantissa(random) * std::pow(10.0, exponent(random)) * (i % 2 == 0 ? 1.0 : -1.0);
    const double unit = i % 3 == 0 ? 1e-9 : i % 3 == 1 ? 1000.0 : 0.15915494309189535;
    const std::string scaled = Scaled(stored, unit);
    EXPECT_EQ(static_cast<double>(Real6(Parsed(scaled) / unit)), static_cast<double>(stored)) << scaled;
    const std::string reciprocal = Reciprocal(stored, unit);
    EXPECT_EQ(static_cast<double>(Real6(unit / Parsed(reciprocal))), static_cast<double>(stored)) << reciprocal;
    worst = std::max({worst, Digits(scaled), Digits(reciprocal)});
  }
  // A 6-byte real holds about 12 digits; a value whose read-back lands near the
  // middle between two reals takes a digit or two more, not the 17 of a double.
  EXPECT_LE(worst, 14);
}

TEST(NetlistNumber, TypedValuesComeOutAsTyped) {
  EXPECT_EQ(Reciprocal(Real6(1.0 / 10.0), 1000.0), "10000");  // 10 kOhm, stored as 0.1 mS
  EXPECT_EQ(Scaled(Real6(2.0), 1e-9), "2e-09");               // 2 nF in a microsecond circuit
  EXPECT_EQ(Scaled(Real6(0.95), 1.0), "0.95");
  EXPECT_EQ(Scaled(Real6(0.0), 1.0), "0");
}

}  // namespace
