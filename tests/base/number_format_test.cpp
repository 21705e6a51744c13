/*
 * Checks the number formatting, parsing and rounding functions against tables of inputs and exact
 * expected results. The formatting tests compare whole strings, blanks included, so they fix the
 * padding as well as the digits. The parsing tests also check that a rejected text leaves the
 * caller's variable alone. The tests share no state, and the loops use EXPECT, so one bad row does
 * not hide the rows after it.
 */
#include "base/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/real6.h"

namespace base {
namespace {

// The width is a minimum: shorter text is filled with blanks on the left, longer text is kept
// whole.
struct FixedCase {
  double x;
  int width;
  int decimals;
  const char* text;
};

TEST(FormatFixed, Table) {
  // The expected digits fit rounding to 11 significant digits first and then half away from zero
  // at the last decimal. The double nearest 2.675 lies slightly below it, but at 11 digits it is
  // 2.6750000000, which gives 2.68.
  const FixedCase cases[] = {
      {2.5, 0, 0, "3"},
      {-2.5, 0, 0, "-3"},
      {0.5, 0, 0, "1"},
      {0.49, 0, 0, "0"},
      {0.125, 0, 2, "0.13"},
      {-0.125, 0, 2, "-0.13"},
      {2.675, 0, 2, "2.68"},  // the value as typed, not its binary neighbour below
      {1.0005, 8, 3, "   1.001"},
      {1.0, 8, 3, "   1.000"},
      {-1.5, 8, 3, "  -1.500"},
      {999.9996, 7, 3, "1000.000"},  // carry through every digit, wider than the field
      {9.96, 0, 1, "10.0"},
      {123456.789, 5, 2, "123456.79"},  // never cut to the width
      {0.0004, 7, 3, "  0.000"},
      {-0.0004, 7, 3, "  0.000"},  // rounds to 0: no minus sign
      {-0.0, 6, 2, "  0.00"},
      {0.0, 0, 0, "0"},
      {42.0, 4, 0, "  42"},
      {3.7, 0, -2, "4"},  // negative decimals count as 0
      {1.0 / 3.0, 0, 15, "0.333333333330000"},  // 11 significant digits, the rest 0
      {2.0 / 3.0, 0, 13, "0.6666666666700"},
      {12345678901234.0, 0, 1, "12345678901000.0"},
      {1.0E30, 0, 3, "1000000000000000000000000000000.000"},
      {-1.0E30, 4, 0, "-1000000000000000000000000000000"},
      {1.0E-12, 0, 3, "0.000"},
      {0.000123456789012, 0, 12, "0.000123456789"},
      {0.1, 10, 5, "   0.10000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatFixed(c.x, c.width, c.decimals), c.text)
        << c.x << ":" << c.width << ":" << c.decimals;
  }
}

TEST(FormatFixed, NonFiniteValuesGiveAMarkInsteadOfDigits) {
  // The marks are padded like numbers, INF in width 8 getting five blanks, and the decimals have
  // no effect.
  EXPECT_EQ(FormatFixed(INFINITY, 8, 3), "     INF");
  EXPECT_EQ(FormatFixed(-INFINITY, 0, 3), "-INF");
  EXPECT_EQ(FormatFixed(NAN, 5, 1), "  NAN");
}

TEST(FormatInt, Table) {
  EXPECT_EQ(FormatInt(7, 2), " 7");
  EXPECT_EQ(FormatInt(12, 0), "12");
  EXPECT_EQ(FormatInt(123, 2), "123");
  EXPECT_EQ(FormatInt(-5, 4), "  -5");
  EXPECT_EQ(FormatInt(0, 3), "  0");
  // Written as a subtraction because 2147483648 by itself does not fit a 32-bit long.
  EXPECT_EQ(FormatInt(-2147483647L - 1, 0), "-2147483648");
}

// There is no decimals field: the width alone decides how many are shown.
struct ExpCase {
  double x;
  int width;
  const char* text;
};

TEST(FormatExp, Table) {
  // Sign, first digit, point and a two-digit exponent take 7 characters, so the decimals are the
  // width less 7, held between 1 and 10. Width 10 gives 3 and width 8 gives 1. A three-digit
  // exponent does not reduce them: 1.0E200 in width 10 keeps 3 decimals and comes out 11
  // characters long.
  const ExpCase cases[] = {
      {1000.0, 10, " 1.000E+03"},
      {0.001234, 10, " 1.234E-03"},
      {0.00123, 9, " 1.23E-03"},
      {-0.00123, 9, "-1.23E-03"},
      {1000.0, 8, " 1.0E+03"},
      {1000.0, 3, " 1.0E+03"},  // narrower than the shortest form
      {1000.0, 0, " 1.0E+03"},
      {1000.0, 17, " 1.0000000000E+03"},
      {1000.0, 20, "    1.0000000000E+03"},  // at most 10 decimals, then blanks
      {1.25, 8, " 1.3E+00"},                 // half away from zero
      {-1.25, 8, "-1.3E+00"},
      {9.96, 9, " 9.96E+00"},
      {9.996, 9, " 1.00E+01"},  // rounding carries into the exponent
      {0.0, 10, " 0.000E+00"},
      {-0.0, 10, " 0.000E+00"},
      {1.0E30, 10, " 1.000E+30"},
      {-1.0E-30, 10, "-1.000E-30"},
      {1.0E200, 10, " 1.000E+200"},  // wider exponent when the value needs it
      {1.0E-200, 9, " 1.00E-200"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatExp(c.x, c.width), c.text) << c.x << ":" << c.width;
}

// The same form as FormatExp with width 17, that is, 10 decimals.
TEST(FormatExpDefault, SeventeenCharacters) {
  EXPECT_EQ(FormatExpDefault(1000.0), " 1.0000000000E+03");
  EXPECT_EQ(FormatExpDefault(1234.0), " 1.2340000000E+03");
  EXPECT_EQ(FormatExpDefault(-0.00125), "-1.2500000000E-03");
  EXPECT_EQ(FormatExpDefault(0.0), " 0.0000000000E+00");
  EXPECT_EQ(FormatExpDefault(0.0012345678901), " 1.2345678901E-03");
  EXPECT_EQ(FormatExpDefault(1.0 / 3.0), " 3.3333333333E-01");
  EXPECT_EQ(FormatExpDefault(2.0 / 3.0), " 6.6666666667E-01");
  EXPECT_EQ(FormatExpDefault(-1.0E30), "-1.0000000000E+30");
}

TEST(PadLeft, FillsButNeverCuts) {
  EXPECT_EQ(PadLeft("ab", 5), "   ab");
  EXPECT_EQ(PadLeft("abcdef", 3), "abcdef");
  EXPECT_EQ(PadLeft("ab", 0), "ab");
  // A negative width pads nothing, just like 0.
  EXPECT_EQ(PadLeft("ab", -4), "ab");
}

// The value is compared only where valid is true; the 0 in the other rows is a filler.
struct RealCase {
  const char* text;
  bool valid;
  double value;
};

TEST(ParseReal, Table) {
  // Leading blanks and tabs are skipped, but nothing may follow the number. The mantissa needs a
  // digit on at least one side of the point, and an E needs a digit after it. Too large a value is
  // an error while too small a one reads as 0, even with an exponent far beyond the integer range.
  const RealCase cases[] = {
      {"  2.2E-9", true, 2.2e-9},
      {"1e-3", true, 1e-3},
      {"1E-3", true, 1e-3},
      {"1 e-3", false, 0},
      {"", false, 0},
      {"   ", false, 0},
      {"abc", false, 0},
      {"-0.5", true, -0.5},
      {"+3", true, 3.0},
      {"1E39", false, 0},  // beyond the real's range
      {"-1E39", false, 0},
      {"1E38", true, 1e38},
      {"1E400", false, 0},
      {"1E-50", true, 0.0},  // below the real's range: 0
      {"1E-38", true, 1e-38},
      {".5", true, 0.5},
      {"1.", true, 1.0},
      {".", false, 0},
      {"-", false, 0},
      {"1E", false, 0},
      {"1E+", false, 0},
      {"E5", false, 0},
      {"12 ", false, 0},  // trailing blank
      {"12x", false, 0},
      {"1.5.2", false, 0},
      {"0x10", false, 0},
      {"inf", false, 0},
      {"nan", false, 0},
      {"--1", false, 0},
      {"- 1", false, 0},
      {"\t7", true, 7.0},
      {"0012.50", true, 12.5},
      {"1E1000000000000", false, 0},
      {"1E-1000000000000", true, 0.0},
  };
  for (const auto& c : cases) {
    // A start value that no row expects, so that a write on the failure path shows up.
    double value = -12345.0;
    EXPECT_EQ(ParseReal(c.text, value), c.valid) << '"' << c.text << '"';
    if (c.valid) {
      // Allows a difference of a few units in the last place, so the parser need not match the
      // compiler's own literal bit for bit.
      EXPECT_DOUBLE_EQ(value, c.value) << '"' << c.text << '"';
    } else {
      EXPECT_EQ(value, -12345.0) << "value changed by invalid \"" << c.text << '"';
    }
  }
}

TEST(ParseReal, AcceptsTheLargestRealAndRejectsTheNextDecimalAbove) {
  double value = 0;
  EXPECT_TRUE(ParseReal("1.7E38", value));
  EXPECT_FALSE(ParseReal("1.71E38", value));  // the largest real is about 1.7014E38
  // Ties the two literals to the limit itself, so a change of Real6::Max shows here and not only
  // as a puzzling parse result.
  EXPECT_LT(1.7e38, Real6::Max());
  EXPECT_GT(1.71e38, Real6::Max());
}

struct IntCase {
  const char* text;
  bool valid;
  long value;
};

TEST(ParseInt, Table) {
  // A $ starts hexadecimal digits, with any minus sign before it. Hexadecimal covers the full
  // 32-bit pattern, so $FFFFFFFF reads as -1, while decimal text must lie within the signed 32-bit
  // range. $100000000 needs a 33rd bit and is rejected.
  const IntCase cases[] = {
      {"51", true, 51},
      {"  7", true, 7},
      {"-12", true, -12},
      {"+3", true, 3},
      {"$1F", true, 31},
      {"$1f", true, 31},
      {"-$10", true, -16},
      {"$FFFFFFFF", true, -1},
      {"$7FFFFFFF", true, 2147483647L},
      {"$100000000", false, 0},
      {"$", false, 0},
      {"$G", false, 0},
      {"2147483647", true, 2147483647L},
      {"-2147483648", true, -2147483647L - 1},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"99999999999999999999999", false, 0},
      {"", false, 0},
      {"abc", false, 0},
      {"1.0", false, 0},
      {"1E3", false, 0},
      {"12 ", false, 0},
      {"1 2", false, 0},
      {"-", false, 0},
  };
  for (const auto& c : cases) {
    long value = -777;
    EXPECT_EQ(ParseInt(c.text, value), c.valid) << '"' << c.text << '"';
    // One comparison serves both outcomes: the parsed value, or the untouched start value after a
    // rejection.
    EXPECT_EQ(value, c.valid ? c.value : -777) << '"' << c.text << '"';
  }
}

TEST(Rounding, RoundHalfAwayFromZero) {
  // 2.5 giving 3 tells this rule from rounding half to even, which would give 2. Values outside
  // the 32-bit range stop at its ends, and NaN gives 0.
  const struct {
    double x;
    long n;
  } cases[] = {{2.5, 3}, {-2.5, -3}, {0.5, 1}, {-0.5, -1}, {0.4999, 0}, {1.5, 2},
               {-1.49, -1}, {7.0, 7}, {1e30, 2147483647L}, {-1e30, -2147483647L - 1},
               {NAN, 0}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfAway(c.x), c.n) << c.x;
}

TEST(Rounding, TruncIntAndFrac) {
  EXPECT_EQ(Trunc(2.9), 2);
  // Toward zero; rounding down would give -3.
  EXPECT_EQ(Trunc(-2.9), -2);
  EXPECT_EQ(Trunc(1e30), 2147483647L);
  EXPECT_EQ(Trunc(-1e30), -2147483647L - 1);
  EXPECT_EQ(IntPart(2.75), 2.0);
  EXPECT_EQ(IntPart(-2.75), -2.0);
  EXPECT_EQ(IntPart(1e20), 1e20);  // a real, not limited to the integer range
  EXPECT_EQ(FracPart(2.75), 0.75);
  // The fraction keeps the sign, so the two parts add up to the value: -2 and -0.75 make -2.75.
  EXPECT_EQ(FracPart(-2.75), -0.75);
  EXPECT_EQ(FracPart(3.0), 0.0);
}

// The three-decimal display rounding the programs build from Int, Frac and Round.
TEST(Rounding, ThreeDecimalDisplayValue) {
  const double f = 1.2346;
  // The whole part gives 1000 and the fraction 234.6 rounds to 235, so 1235 times 0.001 shows as
  // 1.235.
  const double shown = (IntPart(f) * 1000 + static_cast<double>(RoundHalfAway(FracPart(f) * 1000))) * 0.001;
  EXPECT_EQ(FormatFixed(shown, 7, 3), "  1.235");
  // A whole number has no fraction to round and must come back unchanged; its eight characters
  // also overrun the width of 7.
  const double ms = 5000.0;
  const double same = (IntPart(ms) * 1000 + static_cast<double>(RoundHalfAway(FracPart(ms) * 1000))) * 0.001;
  EXPECT_EQ(FormatFixed(same, 7, 3), "5000.000");
}

}  // namespace
}  // namespace base
