#include "ac/decade_below.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/real6.h"

namespace {

TEST(DecadeBelow, PowersOfTenNotAbove) {
  const struct {
    double x, decade;
  } cases[] = {{1.0, 1.0},     {5.0, 1.0},     {9.999, 1.0},  {10.0, 10.0},   {2.0, 1.0},
               {20000, 10000}, {23456, 10000}, {99999, 10000}, {0.5, 0.1},    {0.1, 0.1},
               {0.0999, 0.01}, {0.05, 0.01},   {0.01, 0.01},  {3E-7, 1E-7},   {1E19, 1E19},
               {123.4, 100.0}, {0.999, 0.1},   {0.0, 1.0},    {-5.0, 1.0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ac::DecadeBelow(c.x), c.decade) << c.x;
}

// A band start is typed into the record, whose 6-byte real can hold a typed power
// of ten just below it (0.001 among them): it is still that power, not the decade
// below, so the band and the chart's step are those the user asked for.
TEST(DecadeBelow, TypedPowersOfTenAsTheRecordStoresThem) {
  for (int k = -12; k <= 19; ++k) {
    const double typed = std::pow(10.0, k);
    const double stored = static_cast<double>(base::Real6(typed));
    EXPECT_DOUBLE_EQ(ac::DecadeBelow(stored), typed) << "10^" << k << " stored as " << stored;
    // Just below the stored power by more than the record's rounding: the decade below.
    EXPECT_DOUBLE_EQ(ac::DecadeBelow(typed * (1.0 - 1E-9)), typed / 10.0) << "10^" << k;
  }
}

// A band of one decade stays one decade in the record's reals; a band wider by
// more than their rounding is wider.
TEST(WiderThanDecade, StoredDecadesAreOneDecade) {
  auto stored = [](double x) { return static_cast<double>(base::Real6(x)); };
  for (int i = 11; i <= 99; ++i) {
    const double from = i / 100.0, to = i / 10.0;
    EXPECT_FALSE(ac::WiderThanDecade(stored(from), stored(to))) << from;
    EXPECT_TRUE(ac::WiderThanDecade(stored(from), stored(to * (1.0 + 1E-10)))) << from;
    EXPECT_FALSE(ac::WiderThanDecade(stored(from), stored(to * 0.999))) << from;
  }
  EXPECT_TRUE(ac::WiderThanDecade(1.0, 11.0));
  EXPECT_FALSE(ac::WiderThanDecade(1.0, 10.0));
}

}  // namespace
