// Transmission lines against ys = Y0 coth(gamma), ym = -Y0 / sinh(gamma).
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "ac_record/frequency_unit.h"
#include "ac/line_stamp.h"
#include "base/real6.h"
#include "tests/support/ac_circuit_builder.h"

namespace {

using ac_test::Analyse;
using ac_test::CircuitBuilder;
using Complex = std::complex<double>;

constexpr double kY0 = 20.0;  // 50 Ohm

TEST(Line, LosslessQuarterWaveHasNoSelfAdmittance) {
  CircuitBuilder c(3, 1, 3, 2, 3);
  c.Line(1, 3, 2, 3, kY0, 0.0, std::numbers::pi / 4);
  const auto y = Analyse(c.Record(), 2.0);  // theta = pi/2 at twice the reference
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(y.g[k], 0.0, 1e-12) << k;
  EXPECT_NEAR(y.b[0], 0.0, 1e-10);
  EXPECT_NEAR(y.b[3], 0.0, 1e-10);
  EXPECT_NEAR(y.b[1], kY0, 1e-10);
  EXPECT_NEAR(y.b[2], kY0, 1e-10);
}

TEST(Line, MatchesTheHyperbolicForms) {
  struct Case {
    double attenuation;
    double angle;
    double ratio;
  };
  const Case cases[] = {{0.3, 1.0, 1.0}, {1.5, 0.8, 5.0}, {0.0, 2.5, 1.0}, {0.01, 3.0, 3.3}, {4.0, 0.2, 0.1}};
  for (const Case& t : cases) {
    CircuitBuilder c(3, 1, 3, 2, 3);
    c.Line(1, 3, 2, 3, kY0, t.attenuation, t.angle);
    const auto y = Analyse(c.Record(), t.ratio);
    const Complex gamma(t.attenuation, t.angle * t.ratio);
    const Complex ys = kY0 * std::cosh(gamma) / std::sinh(gamma);
    const Complex ym = -kY0 / std::sinh(gamma);
    const double tolerance = 1e-9 * std::abs(ys);
    SCOPED_TRACE(t.attenuation);
    EXPECT_NEAR(y.g[0], ys.real(), tolerance);
    EXPECT_NEAR(y.b[0], ys.imag(), tolerance);
    EXPECT_NEAR(y.g[3], ys.real(), tolerance);
    EXPECT_NEAR(y.b[3], ys.imag(), tolerance);
    for (int k : {1, 2}) {
      EXPECT_NEAR(y.g[k], ym.real(), tolerance);
      EXPECT_NEAR(y.b[k], ym.imag(), tolerance);
    }
  }
}

TEST(Line, FloatingEndPairIsAPortOfItsOwn) {
  // Begin pair 1-3, end pair 2-4 with the output port across 2-4: nothing else
  // touches node 4, so the two-port is the line's own.
  CircuitBuilder c(4, 1, 3, 2, 4);
  c.Line(1, 3, 2, 4, kY0, 0.2, 0.9);
  const auto y = Analyse(c.Record(), 1.0);
  const Complex gamma(0.2, 0.9);
  const Complex ys = kY0 * std::cosh(gamma) / std::sinh(gamma);
  const Complex ym = -kY0 / std::sinh(gamma);
  for (int k : {0, 3}) {
    EXPECT_NEAR(y.g[k], ys.real(), 1e-9);
    EXPECT_NEAR(y.b[k], ys.imag(), 1e-9);
  }
  for (int k : {1, 2}) {
    EXPECT_NEAR(y.g[k], ym.real(), 1e-9);
    EXPECT_NEAR(y.b[k], ym.imag(), 1e-9);
  }
}

TEST(Line, HugeAttenuationIsolatesTheEnds) {
  for (double attenuation : {88.0, 500.0, 1.0e30}) {
    CircuitBuilder c(3, 1, 3, 2, 3);
    c.Line(1, 3, 2, 3, kY0, attenuation, 0.0);  // cos 1, sin 0: inf * 0 if e^A overflowed
    const auto y = Analyse(c.Record(), 1.0);
    EXPECT_NEAR(y.g[0], kY0, 1e-12);
    EXPECT_NEAR(y.g[3], kY0, 1e-12);
    EXPECT_EQ(y.b[0], 0.0);
    EXPECT_LT(std::fabs(y.g[1]), 1e-30);
    EXPECT_LT(std::fabs(y.g[2]), 1e-30);
  }
}

TEST(Line, VanishingLosslessLineTiesItsEndsTogether) {
  // No attenuation and no electrical length: coth and 1/sinh have their poles.
  CircuitBuilder c(3, 1, 3, 2, 3);
  c.Line(1, 3, 2, 3, kY0, 0.0, 0.0);
  const auto y = Analyse(c.Record(), 1.0);
  for (int k = 0; k < 4; ++k) {
    EXPECT_TRUE(std::isfinite(y.g[k]) && std::isfinite(y.b[k])) << k;
  }
  EXPECT_GT(y.b[1], 1e14 * kY0);      // a very large link between the ends
  EXPECT_DOUBLE_EQ(y.b[0], -y.b[1]);  // current only flows from end to end
  EXPECT_DOUBLE_EQ(y.b[3], -y.b[2]);
}

// A line typed as the entry stores it (LineAngle = ReferenceOmega / 300 / s * l,
// LineAttenuation = 0.115 * beta * l) has the same electrical length in every
// frequency unit: theta = 2 pi f l / (c s) with c = 300 m/us and f in MHz.
TEST(Line, ElectricalLengthIsTheSameInEveryFrequencyUnit) {
  constexpr double kLength = 7.0, kShortening = 0.66, kBeta = 0.2;  // m, 1, dB/m
  struct Unit {
    int unit;
    double perMegahertz;  // numbers of the unit in 1 MHz
  };
  for (const Unit u : {Unit{1, 1.0e6}, Unit{2, 1.0e3}, Unit{3, 1.0}}) {
    for (double attenuation : {0.0, 0.115 * kBeta * kLength}) {
      for (double megahertz : {0.3, 1.0, 2.2, 10.0}) {
        CircuitBuilder c(3, 1, 3, 2, 3);
        c.Unit(u.unit, u.perMegahertz);  // reference 1 MHz
        const double storedAngle =
            static_cast<double>(c.Record().ReferenceOmega) / 300.0 / kShortening * kLength;
        c.Line(1, 3, 2, 3, kY0, attenuation, storedAngle);
        const auto y = Analyse(c.Record(), megahertz);
        const double theta = ac_test::kOmegaPerHertz * megahertz * kLength / (300.0 * kShortening);
        if (megahertz == 1.0) {
          EXPECT_NEAR(theta, 0.2221, 1e-4);  // 7 m at 1 MHz
        }
        const Complex gamma(attenuation, theta);
        const Complex ys = kY0 * std::cosh(gamma) / std::sinh(gamma);
        const Complex ym = -kY0 / std::sinh(gamma);
        const double tolerance = 1e-9 * std::abs(ys);
        SCOPED_TRACE(testing::Message() << "unit " << u.unit << " A " << attenuation << " f " << megahertz);
        for (int k : {0, 3}) {
          EXPECT_NEAR(y.g[k], ys.real(), tolerance) << k;
          EXPECT_NEAR(y.b[k], ys.imag(), tolerance) << k;
        }
        for (int k : {1, 2}) {
          EXPECT_NEAR(y.g[k], ym.real(), tolerance) << k;
          EXPECT_NEAR(y.b[k], ym.imag(), tolerance) << k;
        }
      }
    }
  }
}

// V2 / Vs of a two-port with y11..y22 between a source of resistance rg and a load rl.
Complex LoadedGain(Complex y11, Complex y12, Complex y21, Complex y22, double rg, double rl) {
  const double gs = 1.0 / rg, gl = 1.0 / rl;
  return -y21 * gs / ((y11 + gs) * (y22 + gl) - y12 * y21);
}

// A lossless line n half wavelengths long (theta = n pi, where coth and 1/sinh have
// their poles) repeats its input voltage with the sign of cos theta: V2 / Vs =
// cos(n pi) Rl / (Rg + Rl), the chain matrix being cos(n pi) times the unit matrix.
TEST(Line, LosslessLineOfWholeHalfWavelengthsKeepsTheSignOfItsCosine) {
  constexpr double kRg = 0.5, kRl = 1.0;
  for (int n = 1; n <= 4; ++n) {
    const double theta = n * std::numbers::pi;
    const ac::LineAdmittances y = ac::ComputeLine(0.0, theta, kY0);
    const Complex ys(y.SelfRe, y.SelfIm), ym(y.MutualRe, y.MutualIm);
    const Complex gain = LoadedGain(ys, ym, ym, ys, kRg, kRl);
    const double expected = (n % 2 == 1 ? -1.0 : 1.0) * kRl / (kRg + kRl);
    EXPECT_NEAR(gain.real(), expected, 1e-9) << n;
    EXPECT_NEAR(gain.imag(), 0.0, 1e-9) << n;
  }
}

// The same through the whole analysis of a circuit, in each frequency unit: a lossless
// 50 Ohm line typed with length l and shortening s between the ports, Rg = 0.5 kOhm,
// Rl = 1 kOhm, at the typed frequencies where its electrical length is n pi.  Such a
// length is met only where LineAngle * (FrequencyRatio * MHz per unit), the electrical
// length as the record defines it, falls on n pi to the last bit (|2 sinh gamma|^2
// below kLineVanishingSquare); such lengths near 7 m and their frequencies are
// searched for.  The shown gain is cos(n pi) Rl / (Rg + Rl).
TEST(Line, WholeHalfWavelengthsThroughTheAnalysisInEveryUnit) {
  constexpr double kRg = 0.5, kRl = 1.0, kShortening = 0.66, kLength = 7.0;
  struct Unit {
    int unit;
    double reference;  // in the unit
  };
  for (const Unit u : {Unit{1, 50.0}, Unit{2, 100.0}, Unit{3, 1.0}}) {
    for (int n = 1; n <= 4; ++n) {
      ac_test::CircuitBuilder c(3, 1, 3, 2, 3);
      c.Unit(u.unit, u.reference);
      c.Resistances(kRg, kRl);
      const double omega = c.Record().ReferenceOmega;
      const double megahertzPerUnit = ac_record::MegahertzPerUnit(u.unit);
      double length = 0.0, frequency = 0.0;
      bool found = false;
      for (int k = 0; k < 1000000 && !found; ++k) {
        length = kLength * (1.0 + k * 1.0e-10);
        const double angle = base::Real6(omega / 300.0 / kShortening * length);  // as the entry stores it
        frequency = base::Real6(n * std::numbers::pi / (angle * megahertzPerUnit) * u.reference);
        const double ratio = base::Real6(frequency / u.reference);
        const double sh = 2.0 * std::sin(angle * (ratio * megahertzPerUnit));
        found = sh * sh < ac::kLineVanishingSquare;
      }
      ASSERT_TRUE(found) << "unit " << u.unit << " n " << n;
      const int line = c.Line(1, 3, 2, 3, kY0, 0.0, omega / 300.0 / kShortening * length);
      c.Record().LineLength(line) = length;
      const ac_test::Response shown = ac_test::RespondAt(c.Record(), frequency);
      const double expected = (n % 2 == 1 ? -1.0 : 1.0) * kRl / (kRg + kRl);
      SCOPED_TRACE(testing::Message() << "unit " << u.unit << " n " << n << " f " << frequency);
      EXPECT_NEAR(shown.voltage.re, expected, 1e-9);
      EXPECT_NEAR(shown.voltage.im, 0.0, 1e-9);
      EXPECT_NEAR(shown.voltage.ratio, std::fabs(expected), 1e-9);
      EXPECT_NEAR(shown.voltage.db, 20.0 * std::log10(std::fabs(expected)), 1e-6);
      EXPECT_NEAR(shown.voltage.phase, expected < 0.0 ? 180.0 : 0.0, 1e-9);
    }
  }
}

}  // namespace
