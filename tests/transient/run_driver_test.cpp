#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "tests/transient/engine_rig.h"

namespace {

using transient::StopAnswer;
using transient_test::Rig;

// Number of random draws between two generator states (one per noise evaluation).
int DrawsFromSeedZero(std::uint32_t seed) {
  transient::NoiseGenerator g;
  for (int n = 0; n < 1000; ++n) {
    if (g.seed == seed) return n;
    g.NextRandom();
  }
  return -1;
}

TEST(RunDriverTest, StartRunResetsTheRunState) {
  Rig rig(3, 3);
  rig.b.Source(1, 3, '4', 1.0, 1000.0, 0.0, 2.0);
  rig.b.Diode(1, 2);
  kwel_record::CircuitRecord& rec = rig.b.rec;
  rec.CurrentTime = 7.0;
  rec.SawSign = -1;
  rec.SawStart = 3.0;
  rec.DcMode = 0;
  kwel_record::FillList(rec.PreviousVoltage, 2.0);
  rec.DiodeVoltage(1) = -4.0;
  rec.OpAmpGain(1) = 123.0;
  rig.engine.StartRun();
  EXPECT_EQ(0.0, rec.CurrentTime);
  EXPECT_EQ(1, rec.SawSign);
  EXPECT_EQ(0.0, rec.SawStart);
  EXPECT_EQ(1, rec.DcMode);
  for (int n = 1; n <= 50; ++n) EXPECT_EQ(0.0, rec.PreviousVoltage(n));
  EXPECT_EQ(0.5, rec.DiodeVoltage(1));
  EXPECT_EQ(123.0, rec.OpAmpGain(1)) << "the op-amp model is kept from run to run";
  EXPECT_NEAR(0.001, rig.engine.IterationTolerance(), 1e-14);
  EXPECT_FALSE(rig.engine.StopRequested());
}

// The pre-run solves t = 0, h, 2h, ... below the target and leaves the last step
// for the caller; a noise source counts the solves of a linear circuit.
TEST(RunDriverTest, AdvanceToStopsOneStepShortOfTheTarget) {
  struct Case { double target, step; int solves; double lastStep; };
  const Case cases[] = {
      {1.0, 0.25, 4, 0.25},
      {3.0, 2.0, 3, 1.0},   // the step is at most one time unit
      {1.0, 0.0, 2, 0.5},   // no step: half the target
      {0.5, 1.0, 1, 0.5},   // the target within the first step
  };
  for (const Case& c : cases) {
    Rig rig(2, 2);
    rig.b.Source(1, 2, '1', 1.0, 1000.0);
    rig.b.Resistor(1, 2, 1.0);
    rig.engine.StartRun();
    rig.engine.AdvanceTo(c.target, c.step);
    EXPECT_EQ(c.target, rig.b.rec.CurrentTime) << c.target << " / " << c.step;
    EXPECT_EQ(c.lastStep, rig.b.rec.RunStep) << c.target << " / " << c.step;
    EXPECT_EQ(0, rig.b.rec.DcMode);
    EXPECT_EQ(1, rig.control.advanceNotices);
    // Every solve draws once, except the operating point: the noise is 0 up to its delay.
    EXPECT_EQ(c.solves - 1, DrawsFromSeedZero(rig.engine.Noise().seed)) << c.target << " / " << c.step;
  }
}

// A noise source in front of a diode: every iteration draws a new noise value, so
// the time point never converges.  Only a key ends it.
struct NoisyDiode : Rig {
  NoisyDiode() : Rig(2, 2) {
    b.Source(1, 2, '1', 2.0, 1000.0);
    b.Diode(1, 2);
    engine.StartRun();
    b.rec.DcMode = 0;
    b.rec.RunStep = 0.1;
    b.rec.CurrentTime = 0.1;
  }
  int Solves() { return DrawsFromSeedZero(engine.Noise().seed); }
};

TEST(RunDriverTest, AKeyDuringTheIterationStopsTheRun) {
  NoisyDiode rig;
  rig.control.keyAfterChecks = 5;
  rig.control.answers = {StopAnswer::Stop()};
  rig.engine.SolveTimePoint();
  EXPECT_TRUE(rig.engine.StopRequested());
  EXPECT_EQ(1, rig.control.stopDialogues);
  EXPECT_NEAR(0.001, rig.control.lastShownTolerance, 1e-14);
  EXPECT_EQ(5, rig.Solves());
  EXPECT_EQ(rig.V(1), rig.b.rec.PreviousVoltage(1)) << "the last iterate is accepted";
}

TEST(RunDriverTest, ANewToleranceChecksTheSameSolutionAgain) {
  for (int mv : {5, 0}) {  // with 0 only an exactly repeated iterate converges
    NoisyDiode rig;
    rig.control.keyAfterChecks = 5;
    rig.control.answers = {StopAnswer::NewTolerance(mv)};
    rig.engine.SolveTimePoint();
    EXPECT_FALSE(rig.engine.StopRequested());
    EXPECT_NEAR(mv / 1000.0, rig.engine.IterationTolerance(), 1e-14);
    EXPECT_EQ(5, rig.Solves()) << "no new solve after the dialogue";
    EXPECT_EQ(6, rig.control.keyChecks) << "one more check";
    EXPECT_EQ(rig.V(1), rig.b.rec.DiodeVoltage(1));
  }
}

TEST(RunDriverTest, AStoppedPreRunEndsItsLoop) {
  // The operating point converges (the noise is 0 at t = 0); the point t = 1
  // does not, and the key stops the pre-run there.
  NoisyDiode rig;
  rig.engine.StartRun();
  rig.control.keyAfterChecks = 10;
  rig.engine.AdvanceTo(10.0, 1.0);
  EXPECT_TRUE(rig.engine.StopRequested());
  EXPECT_EQ(1, rig.control.stopDialogues);
  EXPECT_EQ(10.0, rig.b.rec.CurrentTime);
  EXPECT_EQ(9.0, rig.b.rec.RunStep) << "stopped at t = 1";
}

// A time point of a linear circuit is one solve and no key test; the key tests of
// a linear run are the pre-run's Esc tests (below).
TEST(RunDriverTest, ALinearTimePointIsSolvedOnceWithoutAKeyTest) {
  Rig rig(2, 2);
  rig.b.Source(1, 2, '1', 1.0, 1000.0);
  rig.b.Resistor(1, 2, 1.0);
  rig.b.rec.NotConverged = 1;  // a stale flag does not make a linear circuit iterate
  rig.engine.StartRun();
  rig.b.rec.DcMode = 0;
  rig.b.rec.RunStep = 0.5;
  rig.b.rec.CurrentTime = 0.5;
  rig.control.keyAfterChecks = 1;
  rig.engine.SolveTimePoint();
  EXPECT_EQ(1, DrawsFromSeedZero(rig.engine.Noise().seed));
  EXPECT_EQ(0, rig.control.keyChecks);
  EXPECT_EQ(0, rig.control.escapeTests);
  EXPECT_FALSE(rig.engine.StopRequested());
}

// A pre-run of a linear circuit tests for Esc every few points, so a mistyped
// time far out (1E19: it would never end) is ended by the user.  The noise
// source counts the solves: one per point after the operating point.
TEST(RunDriverTest, EscEndsALongLinearPreRun) {
  constexpr int kEvery = transient::Engine::PointsPerEscapeTest;
  for (int tests : {1, 3}) {
    Rig rig(2, 2);
    rig.b.Source(1, 2, '1', 1.0, 1000.0);
    rig.b.Resistor(1, 2, 1.0);
    rig.engine.StartRun();
    rig.control.escapeAfterTests = tests;
    rig.engine.AdvanceTo(1e19, 1.0);
    EXPECT_TRUE(rig.engine.StopRequested()) << tests;
    EXPECT_EQ(tests, rig.control.escapeTests);
    EXPECT_EQ(0, rig.control.keyChecks) << "no convergence check in a linear circuit";
    EXPECT_EQ(tests * kEvery, DrawsFromSeedZero(rig.engine.Noise().seed)) << "the points before the Esc";
  }
}

// The Esc tests leave the numbers alone and are made as often as promised: a pre-run
// of 10 * PointsPerEscapeTest + 5 points makes 10 of them, and ends where one without
// any key ends.
TEST(RunDriverTest, EscTestsOfAFullLinearPreRunChangeNoResult) {
  constexpr int kEvery = transient::Engine::PointsPerEscapeTest;
  const double target = 10.0 * kEvery + 6.0;  // points t = 0, 1, ..., target - 1
  Rig rig(3, 3);
  rig.b.Source(1, 3, '5', 2.0, 1000.0, 0.0, 37.0);
  rig.b.Resistor(1, 2, 1.0);
  rig.b.Capacitor(2, 3, 5.0);
  rig.RunTo(target, 1.0);
  EXPECT_EQ(10, rig.control.escapeTests);
  EXPECT_FALSE(rig.engine.StopRequested());
  // The same run by hand, point by point, with no pre-run and so no key tests.
  Rig hand(3, 3);
  hand.b.Source(1, 3, '5', 2.0, 1000.0, 0.0, 37.0);
  hand.b.Resistor(1, 2, 1.0);
  hand.b.Capacitor(2, 3, 5.0);
  hand.engine.StartRun();
  hand.b.rec.RunStep = 1.0;
  hand.engine.SolveTimePoint();
  hand.b.rec.DcMode = 0;
  for (int k = 1; k <= static_cast<int>(target); ++k) {
    hand.b.rec.CurrentTime = k;
    hand.engine.SolveTimePoint();
  }
  EXPECT_EQ(0, hand.control.escapeTests);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(hand.V(n), rig.V(n)) << n;
}

// The accepted point becomes the history: the iterations of the next point see
// it, and the record keeps the voltages.
TEST(RunDriverTest, AcceptedPointIsKeptInTheRecord) {
  Rig rig(3, 3);
  rig.b.Source(1, 3, '2', 3.0, 1000.0);
  rig.b.Resistor(1, 2, 1.0);
  rig.b.Resistor(2, 3, 1.0);
  rig.b.Inductor(2, 3, 1.0, 100.0);
  rig.RunTo(0.5, 0.125);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_NEAR(rig.engine.Voltages()(n), rig.V(n), 1e-11);
    EXPECT_EQ(rig.V(n), rig.b.rec.PreviousVoltage(n));
  }
  EXPECT_EQ(0.0, rig.V(3));
  // The inductor's accepted current, what node 2 passes on to it, is what the
  // next point's history grows from.
  EXPECT_NEAR(rig.V(1) - 2.0 * rig.V(2), rig.b.rec.InductorHistoryOld(1), 1e-10);
}

// Past the circuit's nodes the record's voltage lists hold six zero bytes after a
// point, whatever was there before (a file written with more nodes), and what was
// there changes nothing of the circuit's own voltages: a run over such lists gives
// the bits of a run over clean ones.
TEST(RunDriverTest, ListEntriesPastTheCircuitsNodesEndAsZeros) {
  auto run = [](bool stale) {
    auto rig = std::make_unique<Rig>(4, 4);
    rig->b.Source(1, 4, '2', 3.0, 1000.0);
    rig->b.Resistor(1, 2, 1.0);
    rig->b.Resistor(2, 3, 2.0);
    rig->b.Capacitor(3, 4, 1.0);
    rig->b.Capacitor(2, 4, 0.5);
    rig->engine.StartRun();
    if (stale) {
      for (int n = 5; n <= 50; ++n) {
        rig->b.rec.NodeVector(n) = 1.5 * n;
        rig->b.rec.PreviousVoltage(n) = -2.0 * n;
      }
    }
    rig->b.rec.RunStep = 0.125;
    rig->engine.AdvanceTo(0.5, 0.125);
    rig->engine.SolveTimePoint();
    return rig;
  };
  const auto clean = run(false);
  const auto stale = run(true);
  EXPECT_EQ(0, std::memcmp(&clean->b.rec, &stale->b.rec, sizeof clean->b.rec));
  for (int n = 5; n <= 50; ++n) {
    for (int i = 0; i < 6; ++i) {
      ASSERT_EQ(0, stale->b.rec.NodeVector(n).bytes[i]) << n;
      ASSERT_EQ(0, stale->b.rec.PreviousVoltage(n).bytes[i]) << n;
    }
  }
  EXPECT_NE(0.0, stale->V(3));
}

// A pre-run whose step cannot advance the time (a file's step of -1, or one
// lost against the time) ends at once as a stopped run, instead of running for
// ever.
TEST(RunDriverTest, APreRunWithAStepThatCannotAdvanceIsRefused) {
  for (double step : {-1.0, 1e-30}) {
    Rig rig(2, 2);
    rig.b.Source(1, 2, '2', 1.0, 1000.0);
    rig.b.Capacitor(1, 2, 1.0);
    rig.engine.StartRun();
    rig.b.rec.CurrentTime = step > 0.0 ? 1e6 : 0.0;
    rig.engine.AdvanceTo(step > 0.0 ? 2e6 : 5.0, step);
    EXPECT_TRUE(rig.engine.StopRequested()) << step;
  }
}

// A step that advances the time at first but is lost against it later (the
// record's reals are spaced 2 apart from 2^40 on, so 2^40 + 1 rounds back to 2^40)
// ends the pre-run there as a stopped run instead of solving the same time for ever.
TEST(RunDriverTest, APreRunWhoseStepIsLostOnTheWayEndsThere) {
  Rig rig(2, 2);
  rig.b.Source(1, 2, '2', 1.0, 1000.0);
  rig.b.Capacitor(1, 2, 1.0);
  rig.engine.StartRun();
  const double start = std::ldexp(1.0, 40) - 3.0;
  rig.b.rec.CurrentTime = start;
  rig.engine.AdvanceTo(1e19, 1.0);
  EXPECT_TRUE(rig.engine.StopRequested());
}

}  // namespace
