// Each element kind alone between the ports, against its closed-form admittances.
#include <gtest/gtest.h>

#include <cmath>

#include "ac/transistor_tables.h"
#include "tests/support/ac_circuit_builder.h"

namespace {

using ac_test::Analyse;
using ac_test::CircuitBuilder;

// Input 1-3, output 2-3: the y-parameters are the matrix entries of nodes 1 and 2.
CircuitBuilder ThreeNodes() { return CircuitBuilder(3, 1, 3, 2, 3); }

void ExpectNear(const ac_test::YParameters& y, const double (&g)[4], const double (&b)[4], double tolerance) {
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(y.g[k], g[k], tolerance) << "g" << k;
    EXPECT_NEAR(y.b[k], b[k], tolerance) << "b" << k;
  }
}

TEST(ElementStamp, ResistorBetweenThePorts) {
  CircuitBuilder c = ThreeNodes();
  c.Resistor(1, 2, 0.25);  // 4 kOhm
  const auto y = Analyse(c.Record(), 3.0);
  ExpectNear(y, {0.25, -0.25, -0.25, 0.25}, {0, 0, 0, 0}, 0.0);
}

TEST(ElementStamp, CapacitorAndInductorScaleWithTheFrequencyRatio) {
  constexpr double kB0 = 0.7;   // capacitor susceptance at the reference frequency
  constexpr double kL0 = -2.5;  // inductor susceptance at the reference frequency
  constexpr double kQ = 40.0;
  for (double r : {0.25, 1.0, 2.0, 16.0}) {
    CircuitBuilder c = ThreeNodes();
    c.Capacitor(1, 3, kB0);
    c.Inductor(2, 3, kL0, kQ);
    const auto y = Analyse(c.Record(), r);
    ExpectNear(y, {0, 0, 0, std::fabs(kL0 / r) / kQ}, {kB0 * r, 0, 0, kL0 / r}, 1e-11);  // reals hold 12 digits
  }
}

TEST(ElementStamp, RatioTooSmallForTheRealFormatStaysFinite) {
  // A frequency far below the reference underflows the stored ratio to 0; the
  // inductor then sees the smallest positive ratio instead of a division by zero.
  CircuitBuilder c = ThreeNodes();
  c.Inductor(1, 2, -2.5, 40.0);
  c.Resistor(2, 3, 1.0);
  const auto y = Analyse(c.Record(), 1.0e-60);
  EXPECT_EQ(static_cast<double>(c.Record().FrequencyRatio), 0.0);
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(std::isfinite(y.g[k]) && std::isfinite(y.b[k])) << k;
  EXPECT_NEAR(y.b[0], -2.5 / base::Real6::MinPositive(), 1e-11 * 2.5 / base::Real6::MinPositive());
}

TEST(ElementStamp, BuiltInTransistorsGiveTheirTables) {
  struct Case {
    int type;
    double g[4];
    double b[4];
  };
  const Case cases[] = {
      {1, {0.5, 0.001, -34, 0.006}, {0.1, 0.007, 0.25, 0.02}},
      {2, {0.004, 0.004, 5, 0.1}, {0.017, 0.0002, -0.0002, 0.01}},
      {3, {0.01, 0.003, 2, 0.02}, {0.1, 0.002, -0.02, 0.001}},
  };
  constexpr double kRatio = 1.7;
  for (const Case& t : cases) {
    CircuitBuilder c = ThreeNodes();  // base on input+, collector on output+, emitter common
    c.Transistor(2, 1, 3, t.type);
    const auto y = Analyse(c.Record(), kRatio);
    double b[4];
    for (int k = 0; k < 4; ++k) b[k] = t.b[k] * kRatio;
    SCOPED_TRACE(t.type);
    ExpectNear(y, t.g, b, 1e-12);
  }
}

// Typed y-parameters measured at fm: at the analysis frequency f a positive
// (capacitive) b is b f / fm, a negative (inductive) b is b fm / f, and g stays as
// typed, whatever the unit and the reference frequency.
TEST(ElementStamp, TypedTransistorScalesItsSusceptancesFromTheMeasurementFrequency) {
  constexpr double kMeasuredMegahertz = 100.0;
  const double g[4] = {0.3, -0.01, 20.0, 0.05};
  const double typed[4] = {3.0, -0.2, -5.0, 0.5};
  struct Unit {
    int unit;
    double perMegahertz;  // numbers of the unit in 1 MHz
  };
  for (const Unit u : {Unit{1, 1.0e6}, Unit{2, 1.0e3}, Unit{3, 1.0}}) {
    for (double referenceMegahertz : {1.0, 2.5}) {
      for (double megahertz : {100.0, 1.0, 25.0, 400.0, 0.5, 1000.0}) {
        CircuitBuilder c = ThreeNodes();
        c.Unit(u.unit, referenceMegahertz * u.perMegahertz);
        c.Record().MeasurementFrequency = kMeasuredMegahertz;
        const int i = c.Transistor(2, 1, 3, 4);
        ac_record::TransistorParameters& p = c.Record().TransistorParameterList(i);
        for (int k = 0; k < 4; ++k) {
          p.G[k] = g[k];
          p.B[k] = typed[k];
        }
        const auto y = Analyse(c.Record(), megahertz / referenceMegahertz);
        SCOPED_TRACE(testing::Message() << "unit " << u.unit << " ref " << referenceMegahertz << " MHz, f "
                                        << megahertz << " MHz");
        for (int k = 0; k < 4; ++k) {
          const double b = p.B[k];  // the typed values as the record holds them
          const double expected = b > 0.0 ? b * megahertz / kMeasuredMegahertz : b * kMeasuredMegahertz / megahertz;
          if (megahertz == kMeasuredMegahertz && referenceMegahertz == 1.0) {
            EXPECT_EQ(y.b[k], b) << "b" << k;  // the typed value itself
          } else {
            EXPECT_NEAR(y.b[k], expected, 1e-12 * std::fabs(expected)) << "b" << k;
          }
          EXPECT_EQ(y.g[k], static_cast<double>(p.G[k])) << "g" << k;
        }
      }
    }
  }
}

TEST(ElementStamp, TypedTransistorSusceptanceOfZeroStaysZero) {
  CircuitBuilder c = ThreeNodes();
  c.Record().MeasurementFrequency = 10.0;
  const int i = c.Transistor(2, 1, 3, 4);
  ac_record::TransistorParameters& p = c.Record().TransistorParameterList(i);
  for (int k = 0; k < 4; ++k) {
    p.G[k] = 0.1;
    p.B[k] = 0.0;
  }
  for (double r : {0.1, 10.0, 1000.0}) {
    const auto y = Analyse(c.Record(), r);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(y.b[k], 0.0) << k;
  }
}

TEST(ElementStamp, OpAmpInvertingStage) {
  // Input resistor G1 from node 1 to the minus input (node 4), feedback Gf from node
  // 4 to the output (node 2); plus input and common on node 3.  Eliminating node 4
  // (sum S = G1 + Gf + 0.1):
  //   y11 = G1 - G1^2/S, y12 = -G1 Gf/S, y21 = (gm - Gf) G1/S,
  //   y22 = Gf + 10 + (gm - Gf) Gf/S.
  constexpr double kG1 = 1.0, kGf = 0.1, kGm = 1.5e6, kGi = 0.1, kGo = 10.0;
  CircuitBuilder c(4, 1, 3, 2, 3);
  c.Resistor(1, 4, kG1);
  c.Resistor(4, 2, kGf);
  c.Amp(3, 4, 2, 3);
  const auto y = Analyse(c.Record(), 5.0);
  const double s = kG1 + kGf + kGi;
  const double g[4] = {kG1 - kG1 * kG1 / s, -kG1 * kGf / s, (kGm - kGf) * kG1 / s, kGf + kGo + (kGm - kGf) * kGf / s};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(y.g[k], g[k], 1e-9 * std::fabs(g[k])) << k;
    EXPECT_EQ(y.b[k], 0.0) << k;
  }
}

TEST(ElementStamp, CurrentSourcePushesIntoItsOutputNode) {
  // S x V(1) flows into node 2: the port current needed with node 2 held is -S V1.
  CircuitBuilder c = ThreeNodes();
  c.Source(1, 3, 2, 3, 12.5);
  const auto y = Analyse(c.Record(), 1.0);
  ExpectNear(y, {0, 0, -12.5, 0}, {0, 0, 0, 0}, 0.0);
}

TEST(ElementStamp, ElementOnOneNodeStampsNothing) {
  CircuitBuilder c = ThreeNodes();
  c.Resistor(1, 2, 1.0);
  c.Capacitor(1, 1, 5.0);  // both nodes still at the fresh value
  const auto y = Analyse(c.Record(), 1.0);
  ExpectNear(y, {1, -1, -1, 1}, {0, 0, 0, 0}, 0.0);
}

}  // namespace
