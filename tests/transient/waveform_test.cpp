#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "base/real6.h"
#include "tests/support/kwel_circuit_builder.h"
#include "tests/transient/engine_rig.h"
#include "transient/sources.h"

namespace {

using transient_test::CircuitBuilder;
constexpr double kPi = std::numbers::pi;

// Sources evaluated on their own at chosen times.
struct SourceBench {
  CircuitBuilder b{3, 3};
  network::NetworkMatrix m{};
  network::NodeVector v{};
  network::NodeVector previous{};
  transient::NoiseGenerator noise{};

  SourceBench() { b.rec.SawSign = 1; }
  double At(int k, double t) {
    transient::Assembly a{b.rec, m, v, previous, noise, t, 0.1, false};
    return transient::SourceCurrent(a, k);
  }
};

// Amplitude 2 V behind 500 Ohm: the full Norton current is 4 mA; delay 1 µs.
struct WaveCase {
  char type;
  double length;  // period or pulse length
  double t;
  double expected;  // mA
};

TEST(WaveformTest, EveryWaveformAtChosenTimes) {
  const double full = 4.0;
  const WaveCase cases[] = {
      {'2', 0, 0.5, 0.0},   {'2', 0, 1.0, 0.0},  {'2', 0, 1.000001, full},  // the change comes after t = d
      {'3', 0, 0.0, full},  {'3', 0, 1.0, full}, {'3', 0, 1.000001, 0.0},
      {'5', 4, 1.0, 0.0},   {'5', 4, 2.0, full}, {'5', 4, 1.5, full * std::sin(kPi / 4)}, {'5', 4, 4.0, -full},
      {'6', 4, 1.0, 0.0},   {'6', 4, 2.0, full}, {'6', 4, 4.0, 0.0},
      {'7', 4, 1.0, 0.0},   {'7', 4, 2.0, full}, {'7', 4, 4.0, -full},
      {'8', 2, 1.0, 0.0},   {'8', 2, 1.1, full}, {'8', 2, 3.0, full}, {'8', 2, 3.01, 0.0},   // U for d < t <= d + length
      {'9', 2, 1.0, 0.0},   {'9', 2, 1.25, full}, {'9', 2, 2.75, -full}, {'9', 2, 3.25, 0.0},  // 1 MHz carrier
  };
  for (const WaveCase& c : cases) {
    SourceBench bench;
    const int k = bench.b.Source(1, 3, c.type, 2.0, 500.0, 1.0, c.length, 1.0);
    EXPECT_NEAR(c.expected, bench.At(k, c.t), 1e-9) << "type " << c.type << " at t = " << c.t;
  }
}

// The pulses last while t <= d + length, the end included, also for lengths
// whose reciprocal (the stored rate) is no binary fraction; t as the record holds it.
TEST(WaveformTest, PulsesAreStillOnAtTheEndOfTheirLength) {
  const double full = 4.0;
  for (double length : {3.0, 5.0, 10.0, 0.3, 1.5, 0.7}) {
    for (double delay : {0.0, 1.0}) {
      SourceBench bench;
      const int k = bench.b.Source(1, 3, '8', 2.0, 500.0, delay, length);
      const double end = base::Real6(delay + length);
      EXPECT_EQ(full, bench.At(k, end)) << "video pulse, length " << length << ", delay " << delay;
      EXPECT_EQ(0.0, bench.At(k, delay + 1.001 * length)) << "video pulse, length " << length << ", delay " << delay;
    }
  }
  // Radio pulse of length 3 with a carrier of 0.25 MHz: sin(3 * pi / 2) at its end.
  SourceBench bench;
  const int k = bench.b.Source(1, 3, '9', 2.0, 500.0, 1.0, 3.0, 0.25);
  EXPECT_NEAR(-full, bench.At(k, 4.0), 1e-9);
  EXPECT_EQ(0.0, bench.At(k, 4.01));
}

TEST(WaveformTest, SineOfPeriodTWithoutDelay) {
  SourceBench bench;
  const int k = bench.b.Source(1, 3, '5', 3.0, 1000.0, 0.0, 8.0);
  for (double t : {0.3, 1.0, 2.5, 7.9}) EXPECT_NEAR(3.0 * std::sin(2 * kPi * t / 8.0), bench.At(k, t), 1e-9) << t;
  EXPECT_NEAR(0.0, transient::SourcePhase({bench.b.rec, bench.m, bench.v, bench.previous, bench.noise, 4.0, 0.1, false}, k),
              1e-9);
}

TEST(WaveformTest, SawRampsFromZeroToAmplitudeInEachPeriod) {
  // Amplitude 2 V, period 4, delay 1, behind 1 kOhm: 0.5 mA per time unit.
  SourceBench bench;
  const int k = bench.b.Source(1, 3, '4', 2.0, 1000.0, 1.0, 4.0);
  EXPECT_EQ(0.5, bench.b.rec.SourceAmplitude(k));
  const double times[] = {1.0, 2.0, 4.0, 4.9, 5.5, 8.5, 9.5};
  const double expected[] = {0.0, 0.5, 1.5, 1.95, 0.25, 1.75, 0.25};
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(expected[i], bench.At(k, times[i]), 1e-9) << times[i];
  EXPECT_NEAR(8.0, bench.b.rec.SawStart, 1e-12);
}

TEST(WaveformTest, SawFallsBehindWhenTheStepExceedsItsPeriod) {
  // Period 1, no delay, 1 mA per time unit; steps of 2.75 periods.  Only one
  // period is added per evaluation, and only when the sign change is seen.
  SourceBench bench;
  const int k = bench.b.Source(1, 3, '4', 1.0, 1000.0, 0.0, 1.0);
  const double times[] = {2.75, 5.5, 8.25};
  const double sawStart[] = {0.0, 1.0, 2.0};
  for (int i = 0; i < 3; ++i) {
    const double current = bench.At(k, times[i]);
    EXPECT_DOUBLE_EQ(sawStart[i], bench.b.rec.SawStart) << times[i];
    EXPECT_NEAR(times[i] - sawStart[i], current, 1e-9) << times[i];
  }
}

TEST(WaveformTest, FirstNoiseValueComesFromTheSeedZero) {
  SourceBench bench;
  const int k = bench.b.Source(1, 3, '1', 2.0, 500.0);
  const double u = 1.0 / 4294967296.0;  // seed 1 after the first step
  EXPECT_DOUBLE_EQ((u - 0.5) * 2.0 * 4.0, bench.At(k, 0.5));
  EXPECT_EQ(1u, bench.noise.seed);
  bench.At(k, 0.6);
  EXPECT_EQ(134775814u, bench.noise.seed);
  EXPECT_EQ(0.0, bench.At(k, 0.0)) << "no draw and no value up to the delay";
  EXPECT_EQ(134775814u, bench.noise.seed);
}

TEST(WaveformTest, NoiseCurrentsStayWithinTheAmplitude) {
  SourceBench bench;
  const int k = bench.b.Source(1, 3, '1', 2.0, 500.0);
  for (int i = 0; i < 2000; ++i) {
    const double current = bench.At(k, 1.0);
    EXPECT_GE(current, -4.0);
    EXPECT_LT(current, 4.0);
  }
}

// A source in a circuit: its Norton equivalent is the conductance 1/Ri and the
// current pushed into the + node.  With a 3 kOhm load the node takes U * 3 / 4.
TEST(WaveformTest, SourceDrivesItsLoadThroughItsInternalResistance) {
  transient_test::Rig rig(3, 3);
  rig.b.Source(2, 1, '3', 4.0, 1000.0, 5.0);  // + at node 2, - at node 1
  rig.b.Resistor(2, 3, 3.0);
  rig.b.Resistor(1, 3, 0.000001);
  rig.RunTo(0.0, 0.1);
  EXPECT_NEAR(3.0, rig.V(2) - rig.V(1), 1e-6);
}

}  // namespace
