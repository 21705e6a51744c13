// The analysis point from the point plan against the plain analysis: random circuits
// of every kind at random frequencies, every y-parameter compared bit for bit (NaN
// and infinity patterns included), with the node order and the last pivot position
// the reduction leaves in the record; and a plan that follows every change of the
// record it was derived from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "ac/assemble_and_reduce.h"
#include "ac/assemble_and_reduce_plain.h"
#include "ac_record/image_check.h"
#include "ac/point_lanes.h"
#include "ac/fast_point/wide_division.h"
#include "base/real6.h"
#include "tests/support/ac_circuit_builder.h"

namespace {

using ac_test::CircuitBuilder;

struct Outcome {
  double y[8];
  std::uint8_t order[base::NodeLimit];
  std::uint8_t pivot;
};

Outcome Take(const ac_record::AcCircuitRecord& r, const ac::AcAnalysis& a) {
  Outcome o{};
  for (int k = 0; k < 4; ++k) {
    o.y[k] = a.BlockG.y[k];
    o.y[4 + k] = a.BlockB.y[k];
  }
  std::memcpy(o.order, r.NodeOrder, r.NodeCount);
  o.pivot = r.PivotPosition;
  return o;
}

std::string Show(const Outcome& o) {
  std::string s;
  for (double v : o.y) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.17g(%016llx) ", v, static_cast<unsigned long long>(bits));
    s += buf;
  }
  return s + "pivot " + std::to_string(o.pivot);
}

class RandomCircuits {
 public:
  explicit RandomCircuits(std::uint32_t seed) : rng_(seed) {}

  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < p; }

  // Mostly ordinary magnitudes, sometimes exact zeros and extremes of the real
  // format, with either sign when `signed_`.
  double Value(bool signed_ = true) {
    double v;
    const int pick = Int(0, 19);
    if (pick == 0) v = 0.0;
    else if (pick == 1) v = 1.0E37 * Int(1, 9);
    else if (pick == 2) v = 1.0E-37 * Int(1, 9);
    else if (pick == 3) v = Int(1, 4);  // small integers: equal magnitudes and cancellations
    else v = std::exp(std::uniform_real_distribution<double>(-9.0, 9.0)(rng_));
    return signed_ && Chance(0.3) ? -v : v;
  }

  int Node(int n) { return Int(1, n); }
  std::mt19937& Engine() { return rng_; }

  // `pool` lists the kinds to draw from; a kind repeated there comes more often.
  CircuitBuilder Circuit(const std::string& pool = "RCLMOTIV") {
    const int n = Chance(0.2) ? Int(3, 5) : Int(3, 50);
    int ip = 0, im = 0, op = 0, om = 0;
    std::string why;
    for (;;) {
      ip = Node(n), im = Node(n), op = Node(n), om = Node(n);
      if (ip == im || op == om || (ip == op && im == om) || (ip == om && im == op)) continue;
      break;
    }
    CircuitBuilder c(n, ip, im, op, om);
    c.Unit(Int(1, 3), Chance(0.5) ? 1.0 : Value(false) + 0.001);
    c.Record().MeasurementFrequency = Value(false) + 0.01;
    // Kinds in a random order; each kind a few elements (sometimes many).
    std::string drawn = pool;
    std::shuffle(drawn.begin(), drawn.end(), rng_);
    std::string kinds;  // each kind once, those repeated in the pool earlier on the whole
    for (char kind : drawn) {
      if (kinds.find(kind) == std::string::npos) kinds += kind;
    }
    const int used = Int(1, static_cast<int>(kinds.size()));
    for (int k = 0; k < used; ++k) {
      const char kind = kinds[static_cast<std::size_t>(k)];
      const int count = Chance(0.1) ? Int(10, 50) : Int(1, 4);
      for (int e = 0; e < count; ++e) Add(c, kind, n);
    }
    return c;
  }

  double Ratio() {
    const int pick = Int(0, 9);
    if (pick == 0) return 0.0;  // taken as the smallest positive real
    if (pick == 1) return 1.0E30;
    if (pick == 2) return 1.0E-30;
    return std::exp(std::uniform_real_distribution<double>(-12.0, 12.0)(rng_));
  }

  // Ratios at the ends of the real format, where the values of the stamps
  // overflow or vanish.
  double ExtremeRatio() {
    const int pick = Int(0, 5);
    if (pick == 0) return 0.0;
    if (pick == 1) return base::Real6::MinPositive();
    if (pick == 2) return 1.0E38 * std::uniform_real_distribution<double>(1.0, 1.7)(rng_);
    if (pick == 3) return 1.0E-38 * std::uniform_real_distribution<double>(1.0, 9.0)(rng_);
    return std::exp(std::uniform_real_distribution<double>(-87.0, 87.0)(rng_));
  }

 private:
  void Add(CircuitBuilder& c, char kind, int n) {
    ac_record::AcCircuitRecord& r = c.Record();
    switch (kind) {
      case 'R': c.Resistor(Node(n), Node(n), Value()); break;
      case 'C': c.Capacitor(Node(n), Node(n), Value()); break;
      case 'L': c.Inductor(Node(n), Node(n), -Value(false), Value(false) + 0.5); break;
      case 'M': {
        // Couplings between inductors that exist (chains and loops of them make
        // groups) or, now and then, name inductors beyond the count.
        const int inductors = r.InductorCount;
        const int la = inductors > 0 && Chance(0.9) ? Int(1, inductors) : Int(1, 50);
        const int lb = inductors > 0 && Chance(0.9) ? Int(1, inductors) : Int(1, 50);
        for (int l : {la, lb}) {
          if (r.InductorNodeB(l) == 0 || r.InductorNodeB(l) > n) r.InductorNodeB(l) = static_cast<std::uint8_t>(Node(n));
          if (r.InductorNodeE(l) == 0 || r.InductorNodeE(l) > n) r.InductorNodeE(l) = static_cast<std::uint8_t>(Node(n));
        }
        const int i = c.Mutual(la, lb, Value(), Value(), Value());
        r.MutualFactor(i) = Chance(0.1) ? 1.0 : std::uniform_real_distribution<double>(0.0, 0.99)(rng_);
        break;
      }
      case 'O': c.Amp(Node(n), Node(n), Node(n), Node(n)); break;
      case 'T': {
        const int i = c.Transistor(Node(n), Node(n), Node(n), Int(1, 4));
        ac_record::TransistorParameters& p = r.TransistorParameterList(i);
        for (int k = 0; k < 4; ++k) {
          p.G[k] = Value();
          p.B[k] = Value();
        }
        break;
      }
      case 'I': c.Source(Node(n), Node(n), Node(n), Node(n), Value()); break;
      case 'V': {
        const double attenuation = Chance(0.3) ? 0.0 : (Chance(0.05) ? 200.0 : Value(false));
        const double angle = Chance(0.2) ? 3.14159265358979 * Int(0, 3) : Value(false);
        c.Line(Node(n), Node(n), Node(n), Node(n), Value(), attenuation, angle);
        break;
      }
      default: break;
    }
  }

  std::mt19937 rng_;
};

void ExpectSame(ac_record::AcCircuitRecord& r, ac::AcAnalysis& fast, ac::AcAnalysis& plain, const std::string& where) {
  ac::AssembleAndReduce(r, fast);
  const Outcome a = Take(r, fast);
  ac::AssembleAndReducePlain(r, plain);
  const Outcome b = Take(r, plain);
  ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << where << "\nplan:  " << Show(a) << "\nplain: " << Show(b);
}

TEST(PointPlan, RandomCircuitsGiveThePlainBitsAtEveryFrequency) {
  RandomCircuits random(20240611);
  auto fast = std::make_unique<ac::AcAnalysis>();
  auto plain = std::make_unique<ac::AcAnalysis>();
  int checked = 0;
  for (int circuit = 0; circuit < 3000; ++circuit) {
    CircuitBuilder c = random.Circuit();
    ac_record::AcCircuitRecord& r = c.Record();
    std::string why;
    ASSERT_TRUE(ac_record::CheckAcImage(r, why)) << why;
    for (int point = 0; point < 8; ++point) {
      r.FrequencyRatio = random.Ratio();
      ExpectSame(r, *fast, *plain, "circuit " + std::to_string(circuit) + " point " + std::to_string(point));
      if (::testing::Test::HasFatalFailure()) return;
      ++checked;
    }
  }
  EXPECT_EQ(checked, 24000);
}

// Circuits rich in what the per-circuit program treats apart: lines (both parts
// depend on the frequency), groups of coupled inductors, typed transistors, many
// elements on the same entries, an output pair folded onto the reference or not,
// at ratios up to the ends of the real format.  The fast and the plain analysis
// share one analysis object here, so neither may rely on what the other left in
// it, and consecutive points of one circuit must not see each other's fill-in.
TEST(PointPlan, LinesGroupsAndTypedTransistorsAtExtremeRatios) {
  RandomCircuits random(977);
  auto shared = std::make_unique<ac::AcAnalysis>();
  int checked = 0;
  for (int circuit = 0; circuit < 1500; ++circuit) {
    CircuitBuilder c = random.Circuit(circuit % 2 == 0 ? "VVVMMLLLT" : "TTTVLLMRC");
    ac_record::AcCircuitRecord& r = c.Record();
    std::string why;
    ASSERT_TRUE(ac_record::CheckAcImage(r, why)) << why;
    for (int point = 0; point < 6; ++point) {
      r.FrequencyRatio = point % 2 == 0 ? random.ExtremeRatio() : random.Ratio();
      ExpectSame(r, *shared, *shared, "circuit " + std::to_string(circuit) + " point " + std::to_string(point));
      if (::testing::Test::HasFatalFailure()) return;
      ++checked;
    }
  }
  EXPECT_EQ(checked, 9000);
}

// Both forms of the elimination's division run: four lanes (where the processor
// has them) and two.
class BothDivisions : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { ac::WideDivisionAllowed().store(GetParam() ? 1 : 0); }
  void TearDown() override { ac::WideDivisionAllowed().store(1); }
};

INSTANTIATE_TEST_SUITE_P(Division, BothDivisions, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Wide" : "TwoLane"; });

// Sweeps of many consecutive frequencies on one circuit, as a graph or a locus
// computes them: the elimination's lists of one point are reused by the next
// while the pivot search keeps choosing the same positions, and taken over from
// the first step where it does not.  Steps now fine, now coarse, now a jump to a
// ratio far away and back, so that the pivot order repeats over long runs and
// also changes, at early and at late steps.
TEST_P(BothDivisions, SweepsReuseAndRenewTheEliminationOrder) {
  RandomCircuits random(31337);
  auto fast = std::make_unique<ac::AcAnalysis>();
  auto plain = std::make_unique<ac::AcAnalysis>();
  int repeated = 0;  // points whose pivot order is that of the point before
  int changed = 0;   // points whose pivot order differs
  for (int circuit = 0; circuit < 300; ++circuit) {
    CircuitBuilder c = random.Circuit(circuit % 3 == 0 ? "RCLMTIVO" : "RRCCLLTV");
    ac_record::AcCircuitRecord& r = c.Record();
    std::string why;
    ASSERT_TRUE(ac_record::CheckAcImage(r, why)) << why;
    double ratio = std::exp(std::uniform_real_distribution<double>(-6.0, 6.0)(random.Engine()));
    const double step = std::exp(random.Chance(0.5) ? 0.002 : 0.05);
    std::uint8_t last[base::NodeLimit] = {};
    std::uint8_t lastPivot = 0;
    for (int point = 0; point < 120; ++point) {
      if (random.Chance(0.03)) {
        r.FrequencyRatio = random.Ratio();  // a point far away, then on along the sweep
      } else {
        ratio *= step;
        r.FrequencyRatio = ratio;
      }
      ExpectSame(r, *fast, *plain, "circuit " + std::to_string(circuit) + " point " + std::to_string(point));
      if (::testing::Test::HasFatalFailure()) return;
      if (point > 0 && r.NodeCount > 3) {
        const bool same = std::memcmp(last, r.NodeOrder, r.NodeCount) == 0 && lastPivot == r.PivotPosition;
        (same ? repeated : changed) += 1;
      }
      std::memcpy(last, r.NodeOrder, r.NodeCount);
      lastPivot = r.PivotPosition;
    }
  }
  // Both what the sweep is for happened often: orders kept and orders renewed.
  EXPECT_GT(repeated, 10000);
  EXPECT_GT(changed, 1000);
}

// L consecutive points side by side, as the chart's locus computes them: each
// lane against the plain analysis of its own frequency, bit for bit, and the
// record left as the last point leaves it.  Where `run` declines (an order not
// yet kept or about to change) the points are computed one by one, which the
// sweep then goes on from.  Counts the groups taken side by side and declined.
template <int L, typename Run>
void CheckSideBySide(Run run, int& taken, int& declined) {
  RandomCircuits random(4099);
  auto fast = std::make_unique<ac::AcAnalysis>();
  auto plain = std::make_unique<ac::AcAnalysis>();
  auto lanes = std::make_unique<ac::PointLanes<L>>();
  for (int circuit = 0; circuit < 300; ++circuit) {
    CircuitBuilder c = random.Circuit(circuit % 3 == 0 ? "RCLMTIVO" : "RRCCLLTV");
    ac_record::AcCircuitRecord& r = c.Record();
    std::string why;
    ASSERT_TRUE(ac_record::CheckAcImage(r, why)) << why;
    double ratio = std::exp(std::uniform_real_distribution<double>(-6.0, 6.0)(random.Engine()));
    const double step = random.Chance(0.5) ? 1E-4 : 0.02;
    for (int group = 0; group < 120 / L; ++group) {
      double ratios[L];
      for (double& x : ratios) {
        ratio *= 1.0 + step;
        r.FrequencyRatio = random.Chance(0.02) ? random.Ratio() : ratio;
        x = r.FrequencyRatio;
      }
      const std::string where = "circuit " + std::to_string(circuit) + " group " + std::to_string(group);
      const ac_record::AcCircuitRecord before = r;
      if (!run(r, *fast, ratios, *lanes)) {
        ASSERT_EQ(std::memcmp(&before, &r, sizeof r), 0) << where << ": a declined group changed the record";
        ++declined;
        for (double x : ratios) {
          r.FrequencyRatio = x;
          ExpectSame(r, *fast, *plain, where);
          if (::testing::Test::HasFatalFailure()) return;
        }
        continue;
      }
      ++taken;
      ac_record::AcCircuitRecord alone = before;
      for (int lane = 0; lane < L; ++lane) {
        alone.FrequencyRatio = ratios[lane];
        ac::AssembleAndReducePlain(alone, *plain);
        Outcome got{};
        for (int k = 0; k < 4; ++k) {
          got.y[k] = lanes->G[lane][k];
          got.y[4 + k] = lanes->B[lane][k];
        }
        const Outcome want = Take(alone, *plain);
        ASSERT_EQ(std::memcmp(got.y, want.y, sizeof got.y), 0)
            << where << " lane " << lane << "\nlanes: " << Show(got) << "\nplain: " << Show(want);
      }
      ASSERT_EQ(std::memcmp(&alone, &r, sizeof r), 0) << where << ": the record differs from the last point's";
      ASSERT_EQ(std::memcmp(fast->BlockG.y, plain->BlockG.y, 4 * sizeof(double)), 0) << where;
      ASSERT_EQ(std::memcmp(fast->BlockB.y, plain->BlockB.y, 4 * sizeof(double)), 0) << where;
    }
  }
}

TEST_P(BothDivisions, PairedPointsGiveThePlainBitsOrThePairDeclines) {
  int paired = 0;
  int declined = 0;
  CheckSideBySide<2>(
      [](ac_record::AcCircuitRecord& r, ac::AcAnalysis& a, const double (&x)[2], ac::PointPair& pair) {
        return ac::AssembleAndReducePair(r, a, x[0], x[1], pair);
      },
      paired, declined);
  // Both ways were taken often.
  EXPECT_GT(paired, 8000);
  EXPECT_GT(declined, 300);
}

// Four points side by side where the processor has four-lane vectors.
TEST(PointQuad, FourPointsGiveThePlainBitsOrTheQuadDeclines) {
  if (!ac::WideDivisionAvailable()) GTEST_SKIP() << "this processor has no four-lane vectors";
  int taken = 0;
  int declined = 0;
  CheckSideBySide<4>(ac::AssembleAndReduceQuad, taken, declined);
  EXPECT_GT(taken, 3000);
  EXPECT_GT(declined, 300);
}

// One analysis reused while the circuit changes under it: every changed value,
// node, count, port or unit must reach the next point.
TEST(PointPlan, FollowsEveryChangeOfTheRecord) {
  RandomCircuits random(7);
  auto fast = std::make_unique<ac::AcAnalysis>();
  auto plain = std::make_unique<ac::AcAnalysis>();
  CircuitBuilder c(6, 1, 6, 5, 6);
  c.Resistor(1, 2, 0.5);
  c.Capacitor(2, 6, 0.8);
  const int la = c.Inductor(2, 3, -1.5, 40.0);
  const int lb = c.Inductor(3, 6, -2.0, 30.0);
  c.Coupling(la, lb, 0.5);
  c.Transistor(4, 3, 6, 4);
  c.Line(5, 6, 4, 6, 20.0, 0.05, 0.9);
  c.Source(1, 6, 5, 6, 0.3);
  c.Amp(4, 6, 5, 6);
  c.Resistor(5, 6, 0.7);
  ac_record::AcCircuitRecord& r = c.Record();
  r.MeasurementFrequency = 2.0;
  ac_record::TransistorParameters& t = r.TransistorParameterList(1);
  for (int k = 0; k < 4; ++k) {
    t.G[k] = 0.1 * (k + 1);
    t.B[k] = 0.01 * (k + 1);
  }
  r.FrequencyRatio = 1.3;
  ExpectSame(r, *fast, *plain, "start");

  const struct {
    const char* what;
    void (*change)(ac_record::AcCircuitRecord&);
  } changes[] = {
      {"resistor value", [](ac_record::AcCircuitRecord& x) { x.ResistorConductance(2) = 3.0; }},
      {"resistor node", [](ac_record::AcCircuitRecord& x) { x.ResistorNodeA(1) = 3; }},
      {"capacitor value", [](ac_record::AcCircuitRecord& x) { x.CapacitorSusceptance(1) = 0.1; }},
      {"inductor value", [](ac_record::AcCircuitRecord& x) { x.InductorSusceptance(1) = -4.0; }},
      {"inductor Q", [](ac_record::AcCircuitRecord& x) { x.InductorQ(2) = 5.0; }},
      {"coupling", [](ac_record::AcCircuitRecord& x) { x.MutualCoupling(1) = 0.2; }},
      {"coupling factor", [](ac_record::AcCircuitRecord& x) { x.MutualFactor(1) = 0.9; }},
      {"typed transistor", [](ac_record::AcCircuitRecord& x) { x.TransistorParameterList(1).B[2] = -0.4; }},
      {"transistor type", [](ac_record::AcCircuitRecord& x) { x.TransistorType(1) = 2; }},
      {"line angle", [](ac_record::AcCircuitRecord& x) { x.LineAngle(1) = 1.7; }},
      {"line attenuation", [](ac_record::AcCircuitRecord& x) { x.LineAttenuation(1) = 0.5; }},
      {"source", [](ac_record::AcCircuitRecord& x) { x.SourceTransconductance(1) = -2.0; }},
      {"amp node", [](ac_record::AcCircuitRecord& x) { x.AmpCommon(1) = 2; }},
      {"count", [](ac_record::AcCircuitRecord& x) { x.ResistorCount = 1; }},
      {"kind order", [](ac_record::AcCircuitRecord& x) { x.KindCount = static_cast<std::uint8_t>(x.KindCount - 1); }},
      {"output port", [](ac_record::AcCircuitRecord& x) { x.OutputMinus = 2; }},
      {"input port", [](ac_record::AcCircuitRecord& x) { x.InputPlus = 3; }},
      {"unit", [](ac_record::AcCircuitRecord& x) { x.FrequencyUnit = 2; }},
      {"reference frequency", [](ac_record::AcCircuitRecord& x) { x.ReferenceFrequency = 3.0; }},
      {"measurement frequency", [](ac_record::AcCircuitRecord& x) { x.MeasurementFrequency = 0.5; }},
      {"node count", [](ac_record::AcCircuitRecord& x) { x.NodeCount = 7; }},
  };
  for (const auto& change : changes) {
    change.change(r);
    std::string why;
    ASSERT_TRUE(ac_record::CheckAcImage(r, why)) << change.what << ": " << why;
    for (int point = 0; point < 3; ++point) {
      r.FrequencyRatio = random.Ratio();
      ExpectSame(r, *fast, *plain, change.what);
    }
  }
}

}  // namespace
