// Where admittances land on the chart, and the decade below a band's start.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "zepin/chart_point.h"

namespace zepin_test {
namespace {

struct PointCase {
  const char* name;
  double g, b;
  int x, y;  // expected on the 480-line chart (423, 220, R 205)
};

TEST(ChartPoint, NamedPlacesOfTheChart) {
  const zepin::ChartGeometry vga = zepin::ChartGeometryFor(true);
  const PointCase cases[] = {
      {"reference admittance at the centre", 1.0, 0.0, 423, 220},
      {"open circuit at the right end", 0.0, 0.0, 628, 220},
      {"y = -1 at the right end", -1.0, 0.0, 628, 220},
      {"a short at the left end", 1.0E12, 0.0, 218, 220},
      {"1 + j1 on the g = 1 circle, above the axis", 1.0, 1.0, 423 - 41, 220 - 82},
  };
  for (const PointCase& c : cases) {
    const zepin::ScreenPoint p = zepin::ChartPoint(vga, c.g, c.b);
    EXPECT_EQ(p.x, c.x) << c.name;
    EXPECT_EQ(p.y, c.y) << c.name;
  }
}

// Any admittance: the reflection coefficient (1 - y) / (1 + y) scaled by R, its
// imaginary part downwards (so that capacitive values lie above the axis) and
// divided by 1.28 on the 350-line chart.
TEST(ChartPoint, ReflectionCoefficientScaledToTheChart) {
  for (bool mode480 : {true, false}) {
    const zepin::ChartGeometry chart = zepin::ChartGeometryFor(mode480);
    const double k = mode480 ? 1.0 : 1.28;
    for (double g : {0.0, 0.1, 0.7, 1.0, 2.5, 30.0}) {
      for (double b : {-40.0, -1.0, -0.3, 0.0, 0.25, 1.5, 9.0}) {
        const std::complex<double> y(g, b);
        const std::complex<double> gamma = (1.0 - y) / (1.0 + y);
        const zepin::ScreenPoint p = zepin::ChartPoint(chart, g, b);
        EXPECT_EQ(p.x, 423 + std::lround(chart.ChartRadius * gamma.real())) << g << " " << b;
        EXPECT_EQ(p.y, chart.ChartCentreY + std::lround(chart.ChartRadius * gamma.imag() / k)) << g << " " << b;
        if (b > 0) {
          EXPECT_LE(p.y, chart.ChartCentreY);
        }
        if (b < 0) {
          EXPECT_GE(p.y, chart.ChartCentreY);
        }
        // Passive values stay within the unit circle.
        EXPECT_LE(std::hypot(p.x - 423.0, (p.y - chart.ChartCentreY) * k), chart.ChartRadius + 1.0);
      }
    }
  }
}

TEST(ChartPoint, FarAndUndefinedValuesStayDrawable) {
  const zepin::ChartGeometry chart = zepin::ChartGeometryFor(false);
  const zepin::ScreenPoint near = zepin::ChartPoint(chart, -1.0 + 1E-9, 1E-12);
  EXPECT_LE(std::abs(near.x), 30000 + 423);
  const zepin::ScreenPoint nan = zepin::ChartPoint(chart, std::nan(""), 0.0);
  EXPECT_EQ(nan.x, 633);
  EXPECT_EQ(nan.y, 178);
}

}  // namespace
}  // namespace zepin_test
