#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/real6.h"
#include "tests/kwel_record/circuit_builder.h"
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

TEST(DiodeModelTest, CurrentAndConductanceAtGivenVoltages) {
  const double is = 1.0E-6, nvt = 0.04;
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
    EXPECT_NEAR(c.current, r.current, 1e-12 * std::fabs(c.current) + 1e-18) << c.v;
    EXPECT_NEAR(c.conductance, r.conductance, 1e-12 * c.conductance) << c.v;
  }
  EXPECT_TRUE(transient::ExpCurrent(0.8, is, nvt).clamped);
  EXPECT_FALSE(transient::ExpCurrent(0.79, is, nvt).clamped);
}

TEST(JunctionTest, BipolarJunctionLawAndItsTangent) {
  const double is = 1.0E-10, vt = 0.026;
  const transient::JunctionResult at07 = transient::JunctionCurrent(0.9, 0.2);
  EXPECT_NEAR(is * (std::exp(0.7 / vt) - 1.0), at07.current, 1e-12 * at07.current);
  EXPECT_NEAR(is * std::exp(0.7 / vt) / vt, at07.conductance, 1e-12 * at07.conductance);
  const transient::JunctionResult at09 = transient::JunctionCurrent(0.9, 0.0);
  const double e = is * std::exp(0.8 / vt);
  EXPECT_NEAR(e - is + 0.1 * e / vt, at09.current, 1e-12 * at09.current);
}

TEST(TransistorModelTest, NpnWithoutVoltagesCarriesNothing) {
  const auto t = transient::TransistorModel('1', 0.0, 0.0, 0.0, 0.0, 0.0);
  EXPECT_EQ(0.0, t.ib);
  EXPECT_EQ(0.0, t.ic);
}

TEST(TransistorModelTest, NpnByTheTransportModel) {
  const double vbe = 0.65, vce = 3.0;
  const double iF = 1e-10 * (std::exp(vbe / 0.026) - 1.0), gF = 1e-10 * std::exp(vbe / 0.026) / 0.026;
  const double iR = 1e-10 * (std::exp((vbe - vce) / 0.026) - 1.0), gR = 1e-10 * std::exp((vbe - vce) / 0.026) / 0.026;
  const auto t = transient::TransistorModel('1', vbe, vce, 0.0, 0.0, 0.0);
  EXPECT_NEAR(0.001 * iF + 3.33333 * iR, t.ib, 1e-15);
  EXPECT_NEAR(iF - 4.33333 * iR, t.ic, 1e-12);
  EXPECT_NEAR(0.001 * gF + 3.33333 * gR, t.ybb, 1e-14);
  EXPECT_NEAR(gF - 4.33333 * gR, t.ykb, 1e-11);
  EXPECT_NEAR(-3.33333 * gR, t.ybk, 1e-20);
  EXPECT_NEAR(4.33333 * gR, t.ykk, 1e-20);
}

TEST(TransistorModelTest, MirroredTypesGiveMirroredCurrentsAndEqualConductances) {
  const struct { char normal, mirrored; double v1, v2; } cases[] = {
      {'1', '2', 0.62, 4.0}, {'1', '2', 0.7, 0.1}, {'3', '4', 3.0, 5.0}, {'3', '4', 3.0, 0.5}, {'3', '4', 2.0, -0.5}};
  for (const auto& c : cases) {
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

struct MosCase {
  const char* what;
  char type;
  double v1, v2, vsb, vdb;
  double id, gm, gds;
};

TEST(TransistorModelTest, MosfetSquareLawWorkedByHand) {
  // With the offset 0.2 * sqrt(0.58) and Vsb = 0 the threshold is exactly VTP.
  const double offset = 0.2 * std::sqrt(0.58);
  const double vtBody = 1.0 - offset + 0.2 * std::sqrt(1.58);  // Vsb = 1
  const double vovBody = 3.0 - vtBody;
  const MosCase cases[] = {
      {"saturation", '3', 3.0, 5.0, 0, 0, 0.15 * (4.0 + 0.1 * 2.0 * 5.0), 0.3 * (2.0 + 0.25), 0.03},
      {"triode", '3', 3.0, 1.0, 0, 0, 0.3 * (1.05 * 2.0 - 0.5), 0.315, 0.3 * (2.1 - 1.0)},
      {"below threshold", '3', 0.99, 5.0, 0, 0, 0, 0, 0},
      {"reverse, channel on", '3', 3.0, -1.0, 0, 0, 0.3 * (1.05 * -1.0 * 3.0 + 0.5), -0.315, 0.3 * (1.05 * 4.0 - 1.0)},
      {"reverse, off", '3', 0.5, -0.2, 0, 0, 0, 0, 0},
      {"reverse, gate below threshold", '3', 0.9, -0.5, 0, 0,
       0.15 * (0.1 * -0.5 * (-0.1 + 0.5) - 0.4 * 0.4), 0.3 * (1.05 * -0.5 + 0.1), 0.3 * (1.05 * (-0.1 + 1.0) - 0.5)},
      {"body effect", '3', 3.0, 5.0, 1.0, 0, 0.15 * (vovBody * vovBody + 0.1 * vovBody * 5.0),
       0.3 * (vovBody + 0.25), 0.015 * vovBody},
      {"depletion at zero gate voltage", '5', 0.0, 5.0, 0, 0, 0.15 * (0.25 + 0.1 * 0.5 * 5.0), 0.3 * (0.5 + 0.25),
       0.015 * 0.5},
      {"depletion negates the substrate voltages", '5', 3.0, 5.0, -1.0, 0,
       0.15 * (std::pow(3.5 - 0.2 * std::sqrt(1.58) + offset, 2) + 0.5 * (3.5 - 0.2 * std::sqrt(1.58) + offset)),
       0.3 * (3.5 - 0.2 * std::sqrt(1.58) + offset + 0.25), 0.015 * (3.5 - 0.2 * std::sqrt(1.58) + offset)},
  };
  for (const MosCase& c : cases) {
    const auto t = transient::TransistorModel(c.type, c.v1, c.v2, c.vsb, c.vdb, offset);
    EXPECT_NEAR(c.id, t.ic, 1e-12) << c.what;
    EXPECT_NEAR(c.gm, t.ykb, 1e-12) << c.what;
    EXPECT_NEAR(c.gds, t.ykk, 1e-12) << c.what;
    EXPECT_EQ(0.0, t.ib) << c.what;
    EXPECT_EQ(0.0, t.ybb) << c.what;
  }
}

TEST(TransistorModelTest, TriodeAndSaturationMeetAtTheEdge) {
  const double vov = 1.7;
  const auto t = transient::TransistorModel('3', 1.0 + vov, vov, 0.0, 0.0, 0.2 * std::sqrt(0.58));
  EXPECT_NEAR(0.165 * vov * vov, t.ic, 1e-12);
  const auto s = transient::TransistorModel('3', 1.0 + vov, vov + 1e-9, 0.0, 0.0, 0.2 * std::sqrt(0.58));
  EXPECT_NEAR(t.ic, s.ic, 1e-8);
}

TEST(UpdateIterateTest, AMoveOfExactlyTheToleranceStillCounts) {
  const double tolerance = platform::Real6(0.001);
  platform::Real6 s = 0.0;
  std::uint8_t notConverged = 0;
  transient::UpdateIterate(s, tolerance, tolerance, notConverged);
  EXPECT_EQ(0, notConverged);
  EXPECT_EQ(tolerance, static_cast<double>(s));
  transient::UpdateIterate(s, 3.0 * tolerance, tolerance, notConverged);
  EXPECT_EQ(1, notConverged);
  notConverged = 0;
  transient::UpdateIterate(s, 3.0 * tolerance, 0.0, notConverged);
  EXPECT_EQ(0, notConverged) << "an exactly repeated iterate converges even with tolerance 0";
}

// One op amp with limits +/-15 V, output node 1, common node 2.
struct OpAmpBench {
  transient_test::CircuitBuilder b{3, 2};
  network::NodeVector v{};
  OpAmpBench() { b.OpAmp(3, 3, 1, 2, 15.0, -15.0); }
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
    OpAmpBench bench;
    bench.Update(sign * 14.7);
    EXPECT_NEAR(sign * 14.53125, bench.b.rec.OpAmpBias(1), 1e-9);
    EXPECT_NEAR(39062.5, bench.b.rec.OpAmpGain(1), 1e-6);
    EXPECT_EQ(1, bench.b.rec.NotConverged) << "the output moved by 0.17 V against the bias";
  }
}

}  // namespace
