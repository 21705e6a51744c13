/*
 * Checks the device equations by themselves, with no engine run: voltages go straight into the
 * diode, junction, transistor and op amp functions, and the returned currents, conductances, bias
 * and gain are compared with closed formulas, finite differences or mirrored devices. The diode,
 * junction and transistor tests keep nothing between calls, so their cases may stand in any order.
 * The op amp tests work on a circuit record whose gain and bias carry over from one update to the
 * next, so there the order of calls matters. The convergence flag is cleared before each update
 * whose outcome is checked.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/real6.h"
#include "tests/support/kwel_circuit_builder.h"
#include "transient/convergence.h"
#include "transient/junctions.h"
#include "transient/op_amp.h"
#include "transient/transistors.h"

namespace {

struct DiodeCase {
  double v;
  double current;
  double conductance;
};

// The expected values follow from is * (exp(v / nvt) - 1) and its slope is * exp(v / nvt) / nvt;
// at 0 V the slope is 1E-6 / 0.04 = 2.5E-5.
TEST(DiodeModelTest, CurrentAndConductanceAtGivenVoltages) {
  const double is = 1.0E-6, nvt = 0.04;
  // 0.8 V / 0.04 V = 20 is the exponent at which the curve gives way to its tangent.
  const double e20 = std::exp(20.0);
  const DiodeCase cases[] = {
      {0.0, 0.0, 2.5E-5},
      {0.6, is * (std::exp(15.0) - 1.0), is * std::exp(15.0) / nvt},
      {-0.2, is * (std::exp(-5.0) - 1.0), is * std::exp(-5.0) / nvt},
      {0.8, is * (e20 - 1.0), is * e20 / nvt},
      {1.0, is * (e20 - 1.0) + 0.2 * is * e20 / nvt, is * e20 / nvt},  // the tangent above 0.8 V
      {-3.53, -is, 0.0},                                               // exponent below -88
      {-50.0, -is, 0.0},
  };
  for (const DiodeCase& c : cases) {
    const transient::JunctionResult r = transient::DiodeModel(c.v);
    // The 1e-18 keeps a usable tolerance where the expected current is 0. The conductance check
    // below has no such floor, so the rows that expect 0 conductance demand exactly 0.
    EXPECT_NEAR(c.current, r.current, 1e-12 * std::fabs(c.current) + 1e-18) << c.v;
    EXPECT_NEAR(c.conductance, r.conductance, 1e-12 * c.conductance) << c.v;
  }
  // The limit itself already counts as clamped: 0.8 V is in, 0.79 V is out.
  EXPECT_TRUE(transient::ExpCurrent(0.8, is, nvt).clamped);
  EXPECT_FALSE(transient::ExpCurrent(0.79, is, nvt).clamped);
}

TEST(JunctionTest, BipolarJunctionLawAndItsTangent) {
  const double is = 1.0E-10, vt = 0.026;
  // The junction voltage is the first argument minus the second, here 0.9 - 0.2 = 0.7 V, still on
  // the exponential.
  const transient::JunctionResult at07 = transient::JunctionCurrent(0.9, 0.2);
  EXPECT_NEAR(is * (std::exp(0.7 / vt) - 1.0), at07.current, 1e-12 * at07.current);
  EXPECT_NEAR(is * std::exp(0.7 / vt) / vt, at07.conductance, 1e-12 * at07.conductance);
  const transient::JunctionResult at09 = transient::JunctionCurrent(0.9, 0.0);
  // At 0.9 V the current is its value at 0.8 V plus 0.1 V times the slope there.
  const double e = is * std::exp(0.8 / vt);
  EXPECT_NEAR(e - is + 0.1 * e / vt, at09.current, 1e-12 * at09.current);
}

TEST(TransistorModelTest, NpnWithoutVoltagesCarriesNothing) {
  const auto t = transient::TransistorModel('1', 0.0, 0.0, 0.0, 0.0, 0.0);
  EXPECT_EQ(0.0, t.ib);
  EXPECT_EQ(0.0, t.ic);
}

// The linearisation must be the derivative of the current it linearises, or the
// Newton iteration converges slowly or not at all: each conductance against a
// central difference of the currents, in every region of every type.
TEST(TransistorModelTest, ConductancesAreTheDerivativesOfTheCurrents) {
  // With this offset and vsb = 0 the enhancement threshold lies between 0.99 and 1.01 V, as the
  // MosfetThresholds test checks.
  const double offset = 0.2 * std::sqrt(0.58);
  struct Point {
    const char* what;
    char type;
    double v1, v2, vsb, vdb;
  };
  const Point points[] = {
      {"npn forward active", '1', 0.65, 3.0, 0, 0},
      {"npn saturated", '1', 0.75, 0.1, 0, 0},
      {"npn reverse active", '1', 0.0, -0.62, 0, 0},
      {"npn beyond the 0.8 V tangent", '1', 0.95, 0.05, 0, 0},
      {"pnp forward active", '2', -0.65, -3.0, 0, 0},
      {"pnp saturated", '2', -0.75, -0.1, 0, 0},
      {"nmos saturation", '3', 3.0, 5.0, 0, 0},
      {"nmos triode", '3', 3.0, 1.0, 0, 0},
      {"nmos saturation with body effect", '3', 3.0, 5.0, 1.0, 6.0},
      {"nmos reversed, channel on", '3', 3.0, -1.0, 0, 0},
      {"nmos reversed, gate below threshold", '3', 0.9, -0.5, 0, 0},
      {"pmos saturation", '4', -3.0, -5.0, 0, 0},
      {"pmos triode", '4', -3.0, -1.0, 0, 0},
      {"nmos depletion saturation", '5', 0.0, 5.0, 0, 0},
      {"nmos depletion triode", '5', 1.0, 0.5, -0.5, 0},
      {"pmos depletion saturation", '6', 0.0, -5.0, 0, 0},
      {"pmos depletion reversed", '6', -1.0, 0.7, 0, 0},
  };
  // A new point must lie further than h from any region edge, or the difference straddles two
  // formulas and no longer tests either of them.
  const double h = 1e-6;
  for (const Point& p : points) {
    // Only v1 and v2 move; vsb and vdb stay as the point gives them, so the slopes are partial
    // derivatives at fixed vsb and vdb.
    const auto at = [&](double v1, double v2) { return transient::TransistorModel(p.type, v1, v2, p.vsb, p.vdb, offset); };
    const auto t = at(p.v1, p.v2);
    const auto b1 = at(p.v1 + h, p.v2), a1 = at(p.v1 - h, p.v2);
    const auto b2 = at(p.v1, p.v2 + h), a2 = at(p.v1, p.v2 - h);
    // First letter b is the current ib and k is ic; second letter b is the derivative by v1 and k
    // by v2. So ykb is the change of ic with v1.
    const double ybb = (b1.ib - a1.ib) / (2 * h), ybk = (b2.ib - a2.ib) / (2 * h);
    const double ykb = (b1.ic - a1.ic) / (2 * h), ykk = (b2.ic - a2.ic) / (2 * h);
    // The absolute part takes over where a derivative is 0 or tiny and a relative tolerance would
    // vanish.
    const auto close = [](double want) { return 1e-5 * std::fabs(want) + 1e-9; };
    EXPECT_NEAR(ybb, t.ybb, close(ybb)) << p.what;
    EXPECT_NEAR(ybk, t.ybk, close(ybk)) << p.what;
    EXPECT_NEAR(ykb, t.ykb, close(ykb)) << p.what;
    EXPECT_NEAR(ykk, t.ykk, close(ykk)) << p.what;
    // Without this a device that is off would pass trivially, its currents and conductances all
    // being 0.
    EXPECT_NE(0.0, t.ic) << p.what << ": a point where the device conducts";
  }
}

TEST(TransistorModelTest, DiodeAndJunctionConductancesAreTheirDerivatives) {
  const double h = 1e-7;
  // 0.79 and 0.9 stand on either side of the 0.8 V limit, far enough that a shift of h does not
  // cross it.
  for (double v : {-0.5, 0.0, 0.3, 0.6, 0.79, 0.9, 1.5}) {
    const auto d = transient::DiodeModel(v);
    const double slope = (transient::DiodeModel(v + h).current - transient::DiodeModel(v - h).current) / (2 * h);
    EXPECT_NEAR(slope, d.conductance, 1e-5 * slope + 1e-12) << v;
    const auto j = transient::JunctionCurrent(v, 0.0);
    const double jslope =
        (transient::JunctionCurrent(v + h, 0.0).current - transient::JunctionCurrent(v - h, 0.0).current) / (2 * h);
    EXPECT_NEAR(jslope, j.conductance, 1e-5 * jslope + 1e-12) << v;
  }
}

// The transport model's two current gains: 1000 forward (collector over base
// current with the collector junction reversed) and 0.3 reverse (emitter over base
// current with the emitter junction off and the collector junction forward).
TEST(TransistorModelTest, BipolarCurrentGains) {
  const auto forward = transient::TransistorModel('1', 0.65, 3.0, 0.0, 0.0, 0.0);
  EXPECT_NEAR(1000.0, forward.ic / forward.ib, 0.01);
  const auto reverse = transient::TransistorModel('1', 0.0, -0.65, 0.0, 0.0, 0.0);
  // ib and ic both count as flowing into the device, so their sum leaves by the emitter. In
  // reverse operation it is negative: for ib = 1 and ic = -1.3 the sum is -0.3, and the gain below
  // is 0.3.
  const double emitterOut = reverse.ib + reverse.ic;  // the current leaving by the emitter
  EXPECT_NEAR(0.3, -emitterOut / reverse.ib, 1e-4);
  EXPECT_LT(reverse.ic, 0.0) << "the collector then delivers the current";
}

// A MOSFET's threshold: enhancement types conduct only above +1 V on the gate,
// depletion types already at 0 V; a source above the substrate raises it.
TEST(TransistorModelTest, MosfetThresholds) {
  const double offset = 0.2 * std::sqrt(0.58);
  // The fixed 5 V exceeds the largest overdrive used here, 2 V, so a conducting device is in
  // saturation in every call.
  const auto id = [&](char type, double vgs, double vsb) {
    return transient::TransistorModel(type, vgs, 5.0, vsb, 0.0, offset).ic;
  };
  EXPECT_EQ(0.0, id('3', 0.99, 0.0));
  EXPECT_GT(id('3', 1.01, 0.0), 0.0);
  EXPECT_GT(id('5', 0.0, 0.0), 0.0);
  EXPECT_EQ(0.0, id('5', -0.51, 0.0));
  EXPECT_GT(id('3', 3.0, 0.0), id('3', 3.0, 1.0)) << "the body effect lowers the current";
  EXPECT_GT(id('3', 3.0, 1.0), 0.0);
  // Square law in saturation: doubling the overdrive multiplies the current by
  // nearly 4 (less, as the channel-length term grows only linearly).
  const double ratio = id('3', 1.0 + 2.0, 0.0) / id('3', 1.0 + 1.0, 0.0);
  EXPECT_GT(ratio, 3.0);
  EXPECT_LT(ratio, 4.0);
}

TEST(TransistorModelTest, MirroredTypesGiveMirroredCurrentsAndEqualConductances) {
  const struct { char normal, mirrored; double v1, v2; } cases[] = {
      {'1', '2', 0.62, 4.0}, {'1', '2', 0.7, 0.1}, {'3', '4', 3.0, 5.0}, {'3', '4', 3.0, 0.5}, {'3', '4', 2.0, -0.5}};
  for (const auto& c : cases) {
    // If the mirrored current is -f(-v), its derivative is f'(v): the currents change sign and the
    // conductances do not. Offset 0 goes to both devices, so they share whatever threshold
    // results.
    const auto n = transient::TransistorModel(c.normal, c.v1, c.v2, 0.0, 0.0, 0.0);
    const auto p = transient::TransistorModel(c.mirrored, -c.v1, -c.v2, 0.0, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(n.ib, -p.ib) << c.mirrored;
    EXPECT_DOUBLE_EQ(n.ic, -p.ic) << c.mirrored;
    EXPECT_DOUBLE_EQ(n.ybb, p.ybb);
    EXPECT_DOUBLE_EQ(n.ybk, p.ybk);
    EXPECT_DOUBLE_EQ(n.ykb, p.ykb);
    EXPECT_DOUBLE_EQ(n.ykk, p.ykk);
  }
}

TEST(TransistorModelTest, TriodeAndSaturationMeetAtTheEdge) {
  // The edge is where v2 equals the overdrive: gate 2.7 V, threshold 1 V, v2 = 1.7 V, giving 0.165
  // * 1.7 * 1.7 = 0.47685.
  const double vov = 1.7;
  const auto t = transient::TransistorModel('3', 1.0 + vov, vov, 0.0, 0.0, 0.2 * std::sqrt(0.58));
  EXPECT_NEAR(0.165 * vov * vov, t.ic, 1e-12);
  // One nanovolt beyond the edge the saturation formula applies; a jump between the two formulas
  // would show as a difference above 1e-8.
  const auto s = transient::TransistorModel('3', 1.0 + vov, vov + 1e-9, 0.0, 0.0, 0.2 * std::sqrt(0.58));
  EXPECT_NEAR(t.ic, s.ic, 1e-8);
}

TEST(UpdateIterateTest, AMoveOfExactlyTheToleranceStillCounts) {
  // Rounded through Real6 first, so that s can hold the tolerance exactly and the move from 0
  // equals it to the last bit. A plain 0.001 could land on either side of the limit.
  const double tolerance = base::Real6(0.001);
  base::Real6 s = 0.0;
  std::uint8_t notConverged = 0;
  transient::UpdateIterate(s, tolerance, tolerance, notConverged);
  EXPECT_EQ(0, notConverged);
  EXPECT_EQ(tolerance, static_cast<double>(s));
  transient::UpdateIterate(s, 3.0 * tolerance, tolerance, notConverged);
  EXPECT_EQ(1, notConverged);
  // Cleared by hand, so that the 1 from the move before cannot pass for the result of this call.
  notConverged = 0;
  transient::UpdateIterate(s, 3.0 * tolerance, 0.0, notConverged);
  EXPECT_EQ(0, notConverged) << "an exactly repeated iterate converges even with tolerance 0";
}

// One op amp with limits +/-15 V, output node 1, common node 2.
struct OpAmpBench {
  transient_test::CircuitBuilder b{3, 2};
  network::NodeVector v{};
  OpAmpBench() { b.OpAmp(3, 3, 1, 2, 15.0, -15.0); }
  // Puts the output voltage in place directly, with no circuit solved. Gain and bias stay in the
  // record from the call before.
  void Update(double out) {
    v(1) = out;
    v(2) = 0.0;
    b.rec.NotConverged = 0;
    transient::UpdateOpAmp(b.rec, 1, v, 0.001);
  }
};

TEST(OpAmpModelTest, InsideTheRangeTheOutputBecomesTheBias) {
  OpAmpBench bench;
  bench.Update(7.25);
  EXPECT_EQ(7.25, bench.b.rec.OpAmpBias(1));
  EXPECT_EQ(100000.0, bench.b.rec.OpAmpGain(1));
  EXPECT_EQ(0, bench.b.rec.NotConverged) << "its check difference is 0";

  bench.b.rec.OpAmpGain(1) = 25000.0;  // after limiting: the gain grows back, one doubling per update
  bench.Update(-3.0);
  EXPECT_EQ(50000.0, bench.b.rec.OpAmpGain(1));
  EXPECT_EQ(1, bench.b.rec.NotConverged);
  // 75000 is still below 100000, so it doubles once more to 150000; the result is not cut back to
  // 100000, and the next update leaves it alone.
  bench.b.rec.OpAmpGain(1) = 75000.0;
  bench.Update(-3.0);
  EXPECT_EQ(150000.0, bench.b.rec.OpAmpGain(1)) << "never beyond the first value at or above 100000";
  bench.Update(-3.0);
  EXPECT_EQ(150000.0, bench.b.rec.OpAmpGain(1));
}

TEST(OpAmpModelTest, InTheOuterBandTheBiasBendsTowardsTheLimit) {
  // Output 14.7 V: w = (14.7 - 14.25) / 0.75 = 0.6; bias 14.25 + 0.75 * 0.6 / 1.6;
  // gain 100000 / 1.6^2.  The lower limit mirrors it.
  for (double sign : {1.0, -1.0}) {
    // A fresh bench for each sign, so that the gain and bias left by the upper limit do not enter
    // the check of the lower one.
    OpAmpBench bench;
    bench.Update(sign * 14.7);
    // 0.75 * 0.6 / 1.6 = 0.28125 above 14.25 gives 14.53125, and 100000 / 2.56 gives the gain of
    // 39062.5. The output is then 0.16875 V from the bias, far beyond the tolerance of 0.001.
    EXPECT_NEAR(sign * 14.53125, bench.b.rec.OpAmpBias(1), 1e-9);
    EXPECT_NEAR(39062.5, bench.b.rec.OpAmpGain(1), 1e-6);
    EXPECT_EQ(1, bench.b.rec.NotConverged) << "the output moved by 0.17 V against the bias";
  }
}

}  // namespace
