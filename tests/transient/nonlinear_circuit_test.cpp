#include <gtest/gtest.h>

#include <cmath>

#include "tests/transient/engine_rig.h"

namespace {

using transient_test::Rig;

// Root of f on [lo, hi] by bisection (f(lo) and f(hi) of opposite signs).
template <typename F>
double Bisect(F f, double lo, double hi) {
  const bool rising = f(hi) > 0.0;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    if ((f(mid) > 0.0) == rising) hi = mid; else lo = mid;
  }
  return 0.5 * (lo + hi);
}

double DiodeLaw(double v) { return 1.0E-6 * (std::exp(v / 0.04) - 1.0); }

// A source U behind Ri into a diode: (U - v) / Ri = Is (exp(v / 0.04) - 1).
TEST(NonlinearCircuitTest, DiodeOperatingPoint) {
  for (double u : {5.0, 1.0, 0.3}) {
    Rig rig(2, 2);
    rig.b.Source(1, 2, '3', u, 1000.0, 10.0);
    rig.b.Diode(1, 2);
    rig.RunTo(0.0, 0.1);
    ASSERT_FALSE(rig.engine.StopRequested());
    const double expected = Bisect([u](double v) { return (u - v) - DiodeLaw(v); }, 0.0, u);
    EXPECT_NEAR(expected, rig.V(1), 1e-4) << u;
  }
}

// Beyond 0.8 V the diode law is its tangent, so the operating point solves a
// linear equation: (U - v) G = Is (e^20 - 1) + (v - 0.8) Is e^20 / 0.04.
TEST(NonlinearCircuitTest, DiodeAboveTheClampVoltage) {
  const double u = 10.0, g = 100.0, e20 = 1.0E-6 * std::exp(20.0), gd = e20 / 0.04;
  const double expected = (u * g - (e20 - 1.0E-6) + 0.8 * gd) / (g + gd);
  ASSERT_GT(expected, 0.8);
  Rig rig(2, 2);
  rig.b.Source(1, 2, '3', u, 10.0, 10.0);
  rig.b.Diode(1, 2);
  rig.RunTo(0.0, 0.1);
  EXPECT_NEAR(expected, rig.V(1), 1e-9);
}

// A reverse-biased diode far beyond -3.52 V carries exactly -Is.
TEST(NonlinearCircuitTest, ReverseDiodeCarriesMinusIs) {
  Rig rig(2, 2);
  rig.b.Source(1, 2, '3', -10.0, 1000.0, 10.0);
  rig.b.Diode(1, 2);
  rig.RunTo(0.0, 0.1);
  EXPECT_NEAR(-10.0 + 1.0E-6, rig.V(1), 1e-10);  // the record holds 11-12 digits
}

// Bipolar transistors with the base held by a stiff source (Ri 1 mOhm) and the
// collector fed from 10 V through the supply's 1 kOhm, emitter at the reference.
// Forward active: Ic = If - 4.33333 Ir with If = Is (e^(Vbe/VT) - 1) and the
// reverse junction at Vbe - Vce, so Vce = 10 - Ic (in kOhm and mA).
TEST(NonlinearCircuitTest, BipolarOperatingPointByHand) {
  for (double sign : {1.0, -1.0}) {  // NPN, then PNP with every voltage mirrored
    Rig rig(3, 3);
    rig.b.Source(1, 3, '3', sign * 0.6, 0.001, 10.0);
    rig.b.Source(2, 3, '3', sign * 10.0, 1000.0, 10.0);
    rig.b.Transistor(1, 3, 2, sign > 0 ? '1' : '2');
    rig.RunTo(0.0, 0.1);
    ASSERT_FALSE(rig.engine.StopRequested());
    const double iF = 1e-10 * (std::exp(0.6 / 0.026) - 1.0);
    const double vce = Bisect(
        [iF](double v) { return (10.0 - v) - (iF - 4.33333 * 1e-10 * (std::exp((0.6 - v) / 0.026) - 1.0)); }, 0.0,
        10.0);
    EXPECT_NEAR(0.6, sign * rig.V(1), 1e-8);
    EXPECT_NEAR(vce, sign * rig.V(2), 1e-7) << sign;
    EXPECT_NEAR(8.9476, vce, 1e-3) << "about 1.052 mA collector current";
  }
}

// MOSFETs with the gate held by a stiff source, source and substrate at the
// reference, the drain fed from 10 V through Rd.
struct MosCircuit {
  const char* what;
  char type;
  double gate;
  double supply;
  double rdOhm;
  double drain;  // worked by hand from the square law
};

TEST(NonlinearCircuitTest, MosfetOperatingPointByHand) {
  const MosCircuit cases[] = {
      // Saturation: Id = 0.15 (2^2 + 0.1 * 2 * V) and V = 10 - Id, so V = 9.4 / 1.03.
      {"N enhancement, saturation", '3', 3.0, 10.0, 1000.0, 9.4 / 1.03},
      // Triode: Id = 0.3 (1.05 * 2 V - V^2 / 2) and V = 10 - 20 Id: 3 V^2 - 13.6 V + 10 = 0.
      {"N enhancement, triode", '3', 3.0, 10.0, 20000.0, (13.6 - std::sqrt(13.6 * 13.6 - 120.0)) / 6.0},
      {"P enhancement, mirrored", '4', -3.0, -10.0, 1000.0, -9.4 / 1.03},
      // Depletion with the gate at the source: threshold -0.5 V, Vov = 0.5.
      {"N depletion at zero gate voltage", '5', 0.0, 10.0, 1000.0, (10.0 - 0.0375) / 1.0075},
      {"N enhancement, off", '3', 0.9, 10.0, 1000.0, 10.0},
  };
  for (const MosCircuit& c : cases) {
    Rig rig(3, 3);
    rig.b.Source(1, 3, '3', c.gate, 0.001, 10.0);
    rig.b.Source(2, 3, '3', c.supply, c.rdOhm, 10.0);
    rig.b.Transistor(1, 3, 2, c.type, 3);
    rig.RunTo(0.0, 0.1);
    ASSERT_FALSE(rig.engine.StopRequested()) << c.what;
    EXPECT_NEAR(c.drain, rig.V(2), 1e-6) << c.what;
  }
}

}  // namespace
