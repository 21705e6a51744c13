#include <gtest/gtest.h>

#include <cmath>

#include "tests/transient/engine_rig.h"

namespace {

using transient_test::Rig;

// A 1 V step behind 1 kOhm charging 1 nF (RC = 1 µs).  Backward Euler gives
// V_n = U * (1 - (1 + h / RC)^-n) at t = n h.
TEST(LinearResponseTest, RcChargingUnderBackwardEuler) {
  Rig rig(2, 2);
  rig.b.Source(1, 2, '2', 1.0, 1000.0);
  rig.b.Capacitor(1, 2, 1.0);
  const double h = 0.125;
  for (int n : {1, 2, 8, 40}) {
    rig.RunTo(n * h, h);
    EXPECT_NEAR(1.0 - std::pow(1.0 + h, -n), rig.V(1), 1e-10) << n;
    EXPECT_EQ(n * h, static_cast<double>(rig.b.rec.CurrentTime));
  }
  rig.RunTo(0.0, h);
  EXPECT_EQ(0.0, rig.V(1)) << "at the operating point the step is still 0 and the capacitor open";
}

// Target and step as the record stores them (0.3 is not a binary fraction): the
// stored steps may sum to the target before the pre-run's bound is passed.  The
// result is still n = T / h steps of h, the last one landing on T.
TEST(LinearResponseTest, RcChargingAtATargetThatIsNoBinaryFraction) {
  const struct { double target, step; } cases[] = {{0.3, 0.05}, {0.3, 0.03}, {0.3, 0.1}, {0.3, 0.06}, {0.7, 0.1}};
  for (const auto& c : cases) {
    Rig rig(2, 2);
    rig.b.Source(1, 2, '2', 1.0, 1000.0);
    rig.b.Capacitor(1, 2, 1.0);
    rig.b.rec.ResultTime = c.target;
    rig.b.rec.IntegrationStep = c.step;
    rig.engine.StartRun();
    rig.b.rec.RunStep = rig.b.rec.IntegrationStep;
    rig.engine.AdvanceTo(rig.b.rec.ResultTime, rig.b.rec.IntegrationStep);
    EXPECT_NEAR(c.step, rig.b.rec.RunStep, 1e-9) << c.target << " / " << c.step;
    rig.engine.SolveTimePoint();
    const int n = static_cast<int>(std::lround(c.target / c.step));
    EXPECT_NEAR(1.0 - std::pow(1.0 + c.step, -n), rig.V(1), 1e-9) << c.target << " / " << c.step;
  }
}

// A capacitor alone on a node is open at the operating point: with the source
// already on (a falling step with a delay) the node takes the full voltage.
TEST(LinearResponseTest, CapacitorCarriesNoCurrentAtTheOperatingPoint) {
  Rig rig(3, 3);
  rig.b.Source(1, 3, '3', 2.0, 1000.0, 10.0);
  rig.b.Resistor(1, 2, 1.0);
  rig.b.Capacitor(2, 3, 5.0);
  rig.b.Resistor(2, 3, 1e12);  // keeps node 2 defined
  rig.RunTo(0.0, 0.1);
  EXPECT_NEAR(2.0, rig.V(2), 1e-8);
}

// A step U behind Ri into an inductor L with series resistance r.  Backward
// Euler: U = (Ri + r) i_n + X (i_n - i_(n-1)) with X = L/h and i_0 = 0, so
// i_n = i* (1 - a^n) with a = X / (Ri + r + X) and i* = U / (Ri + r); the node
// holds U - Ri i_n.  The companion model's history is X G i_(n-1), G = 1/(X + r).
TEST(LinearResponseTest, RlCurrentFollowsBackwardEuler) {
  const double u = 1.0, ri = 1.0, l = 1.0, h = 0.125;
  for (double r : {0.5, 1e-6, 20.0}) {
    const double x = l / h, g = 1.0 / (x + r);
    const double a = x / (ri + r + x), iStar = u / (ri + r);
    Rig rig(2, 2);
    rig.b.Source(1, 2, '2', u, 1000.0 * ri);
    rig.b.Inductor(1, 2, l, 1000.0 * r);
    for (int n : {1, 2, 5, 30}) {
      rig.RunTo(n * h, h);
      const double in = iStar * (1.0 - std::pow(a, n));
      const double previous = iStar * (1.0 - std::pow(a, n - 1));
      EXPECT_NEAR(u - ri * in, rig.V(1), 1e-10) << r << " / " << n;
      EXPECT_NEAR(x * g * previous, rig.b.rec.InductorHistory(1), 1e-10) << r << " / " << n;
    }
  }
}

// At the operating point an inductor is its series resistance; at t = h its
// history grows from the operating-point current v0 / r: X G v0 / r.
TEST(LinearResponseTest, InductorStartsFromItsOperatingPointCurrent) {
  const double u = 1.0, r = 0.5, h = 0.125, x = 1.0 / h, g = 1.0 / (x + r);
  Rig rig(2, 2);
  rig.b.Source(1, 2, '3', u, 1000.0, 10.0);  // on from the start
  rig.b.Inductor(1, 2, 1.0, 1000.0 * r);
  rig.RunTo(0.0, h);
  const double v0 = u * r / (1.0 + r);
  EXPECT_NEAR(v0, rig.V(1), 1e-12);
  rig.RunTo(h, h);
  const double h1 = x * g * v0 / r;
  EXPECT_NEAR(h1, rig.b.rec.InductorHistory(1), 1e-12);
  EXPECT_NEAR((u - h1) / (1.0 + g), rig.V(1), 1e-12);
  EXPECT_NEAR(v0, rig.V(1), 1e-12) << "a circuit at rest stays where it is";
}

// Two inductors of 1 and 4 mH coupled by k = 80 % (M = 1.6 mH), the secondary
// open, negligible series resistances, a 1 V step behind 1 kOhm on the primary.
// With no secondary current the primary is L1 alone under backward Euler,
// V1_n = (1 + h Ri / L1)^-n, and the secondary shows M / L1 times it, with the
// sign of its winding sense.
TEST(LinearResponseTest, CoupledPairVoltageRatio) {
  for (bool reversed : {false, true}) {
    Rig rig(3, 3);
    rig.b.Source(1, 3, '2', 1.0, 1000.0);
    rig.b.Inductor(1, 3, 1.0, 1e-6);
    if (reversed) {
      rig.b.Inductor(3, 2, 4.0, 1e-6);
    } else {
      rig.b.Inductor(2, 3, 4.0, 1e-6);
    }
    rig.b.Coupling(1, 2, 80.0);
    const double ratio = reversed ? -1.6 : 1.6;
    const double h = 0.125;
    rig.engine.StartRun();
    rig.engine.AdvanceTo(h, h);
    for (int n = 1; n <= 40; ++n) {
      rig.engine.SolveTimePoint();
      EXPECT_NEAR(std::pow(1.0 + h, -n), rig.V(1), 1e-8) << "t = " << n * h;
      EXPECT_NEAR(ratio, rig.V(2) / rig.V(1), 1e-6) << "t = " << n * h;
      rig.b.rec.CurrentTime = rig.b.rec.CurrentTime + rig.b.rec.RunStep;
    }
  }
}

// A VCCS driving S * V(1) into 4 kOhm: V(2) = S * R * V(1), the sign following
// the output nodes.
TEST(LinearResponseTest, VoltageControlledCurrentSource) {
  for (int sign : {1, -1}) {
    Rig rig(3, 3);
    rig.b.Source(1, 3, '3', 2.0, 1000.0, 10.0);
    rig.b.Resistor(1, 3, 1.0);  // V(1) = 1 V
    rig.b.Resistor(2, 3, 4.0);
    if (sign > 0) {
      rig.b.Vccs(1, 3, 2, 3, 0.5);
    } else {
      rig.b.Vccs(1, 3, 3, 2, 0.5);
    }
    rig.RunTo(0.0, 0.1);
    EXPECT_NEAR(1.0, rig.V(1), 1e-12);
    EXPECT_NEAR(sign * 2.0, rig.V(2), 1e-12);
  }
}

// Inverting amplifier: the source's 1 kOhm is the input resistor, 10 kOhm
// feedback, limits +/-15 V.  The model (1 MOhm between the inputs, the output
// source bias - a V(-) behind 10 Ohm, a = 100000) gives, with the bias 0,
//   node -: (Vin - x) + (y - x) / 10 - x / 1000 = 0
//   output: (y - x) / 10 + 100 (y + a x) = 0.
TEST(LinearResponseTest, InvertingAmplifierGain) {
  const double vin = 0.5, a = 100000.0;
  // Elimination of y: y = (0.1 - 100 a) x / 100.1.
  const double k = (0.1 - 100.0 * a) / 100.1;
  const double x = vin / (1.0 + 0.1 + 0.001 - 0.1 * k);
  const double y = k * x;
  Rig rig(3, 3);
  rig.b.Source(1, 3, '3', vin, 1000.0, 10.0);
  rig.b.Resistor(1, 2, 10.0);
  rig.b.OpAmp(3, 1, 2, 3, 15.0, -15.0);
  rig.b.rec.OpAmpBias(1) = 0.0;
  rig.RunTo(0.0, 0.1);
  ASSERT_FALSE(rig.engine.StopRequested());
  EXPECT_NEAR(y, rig.V(2), 1e-9);
  EXPECT_NEAR(-10.0, rig.V(2) / vin, 2e-3);
}

// Driven to twice its range, the output settles just inside the limit and the
// gain is reduced.
TEST(LinearResponseTest, InvertingAmplifierLimitsSoftly) {
  for (double vin : {2.0, -2.0}) {
    Rig rig(3, 3);
    rig.b.Source(1, 3, '3', vin, 1000.0, 10.0);
    rig.b.Resistor(1, 2, 10.0);
    rig.b.OpAmp(3, 1, 2, 3, 15.0, -15.0);
    rig.RunTo(0.0, 0.1);
    ASSERT_FALSE(rig.engine.StopRequested()) << vin;
    const double out = -rig.V(2) * (vin > 0 ? 1.0 : -1.0);  // measured towards the limit
    EXPECT_GT(out, 14.25) << vin;
    EXPECT_LT(out, 15.0) << vin;
    EXPECT_LT(rig.b.rec.OpAmpGain(1), 100000.0) << vin;
    EXPECT_NEAR(rig.V(2), rig.b.rec.OpAmpBias(1), 0.0011) << "converged against its bias";
  }
}

// Driven far beyond its limits (1E6 V into the inverting amplifier) the op amp
// limits, and its 10 Ohm output cannot hold the limit against the input current,
// so the run goes on until a key stops it; a later run in range must find the amplifier's gain again within a
// bounded number of iterations, and so must one whose saved gain is 0.
TEST(LinearResponseTest, OpAmpRecoversAfterExtremeOverdrive) {
  // 0.5 V behind 1 kOhm with 10 kOhm feedback: -5 V, to within the iteration
  // tolerance of 1 mV.
  const double vin = 0.5;
  for (bool savedAsZero : {false, true}) {
    Rig rig(3, 3);
    const int source = rig.b.Source(1, 3, '3', 1e6, 1000.0, 10.0);
    rig.b.Resistor(1, 2, 10.0);
    rig.b.OpAmp(3, 1, 2, 3, 15.0, -15.0);
    rig.b.rec.OpAmpBias(1) = 0.0;
    rig.control.keyAfterChecks = 5000;
    if (savedAsZero) {
      rig.b.rec.OpAmpGain(1) = 0.0;
    } else {
      rig.RunTo(0.0, 0.1);
      EXPECT_TRUE(rig.engine.StopRequested()) << "stopped by the key after 5000 iterations";
      EXPECT_NE(0.0, static_cast<double>(rig.b.rec.OpAmpGain(1))) << "the working gain is never lost";
    }
    rig.b.rec.SourceAmplitude(source) = vin;
    rig.control.keyChecks = 0;
    rig.RunTo(0.0, 0.1);
    ASSERT_FALSE(rig.engine.StopRequested()) << savedAsZero;
    EXPECT_LT(rig.control.keyChecks, 40) << "iterations of the run in range";
    EXPECT_NEAR(-5.0, rig.V(2), 2e-3) << savedAsZero;
    EXPECT_GE(rig.b.rec.OpAmpGain(1), 100000.0) << "the full gain again";
  }
}

}  // namespace
