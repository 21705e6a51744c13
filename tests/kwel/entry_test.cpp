// Typing a circuit: the kind dialogue, the node settings, the counts and the values
// of every kind with the conversions made on entry, and the default integration step.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "kwel_session.h"

namespace {

using kwel_test::Nodes;
using kwel_test::Session;
constexpr double kPi = std::numbers::pi;
constexpr double kStored = 1e-11;  // relative precision of the record's reals

void ExpectStored(double want, double got) { EXPECT_NEAR(want, got, std::fabs(want) * kStored + 1e-300); }

struct KindCase {
  const char* typed;
  const char* used;
  const char* order;
  const char* nonlinear;
};

class KindDialogue : public ::testing::TestWithParam<KindCase> {};

TEST_P(KindDialogue, UsedElementsAndOrder) {
  const KindCase& c = GetParam();
  Session s;
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run(std::string("K") + c.typed + "{Enter}"));
  const kwel_record::CircuitRecord& r = s.Rec();
  EXPECT_EQ(c.used, r.UsedElements.Str());
  std::string order;
  for (int i = 1; i <= r.KindCount; ++i) order += r.ElementOrder(i);
  EXPECT_EQ(c.order, order);
  std::string nonlinear;
  for (int i = 1; i <= r.NonlinearKindCount; ++i) nonlinear += kwel_record::NonlinearKind(r, i);
  EXPECT_EQ(c.nonlinear, nonlinear);
  EXPECT_EQ(nonlinear.empty() ? 0 : 1, r.NonlinearPresent);
  EXPECT_EQ("Used elements : " + std::string(c.used), s.Row(s.FindRow("Used elements")));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KindDialogue,
    ::testing::Values(KindCase{"m", "ELM", "ELM", ""},          // M brings L with it
                      KindCase{"mL", "ELM", "ELM", ""},         // ... and L later changes nothing
                      KindCase{"LCM", "ELCM", "ELMC", ""},      // M is assembled right after L
                      KindCase{"LRxM", "ELRM", "ELMR", ""},     // unknown letters are ignored
                      KindCase{"drRe", "EDR", "EDR", "D"},      // lower case, repeats ignored
                      KindCase{"TOD", "ETOD", "ETOD", "TOD"}),  // the nonlinear kinds in their order
    [](const ::testing::TestParamInfo<KindCase>& info) { return "typed_" + kwel_test::CaseName(info.param.typed); });

TEST(NodeSettings, CouplingsNeedThreeNodes) {
  Session s;
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run("Km{Enter}1" "2{Enter}" "3{Enter}"));
  EXPECT_EQ(3, s.Rec().NodeCount);
  EXPECT_EQ(1, s.ErrorTones()) << "2 nodes refused when M is used";
  EXPECT_EQ("Number of nodes (3 - 50) :3", s.Row(s.FindRow("Number of nodes")));
  EXPECT_EQ('n', s.Rec().TimeUnit);
  EXPECT_EQ("p", s.Rec().CapacitancePrefix.Str());
  EXPECT_EQ("\xE6", s.Rec().InductancePrefix.Str());
}

TEST(NodeSettings, RangesOfNodeReferenceAndScopeNodes) {
  Session s;
  // 1 and 51 nodes, reference 0, 9 and Enter alone, scope node 0 and 9: all refused.
  EXPECT_EQ(platform::kExitKeysRanOut,
            s.Run("K{Enter}3" "1{Enter}51{Enter}50{Enter}" "5{Enter}"));
  EXPECT_EQ(50, s.Rec().NodeCount);
  EXPECT_EQ(2, s.ErrorTones());
  Session t;
  EXPECT_EQ(platform::kExitKeysRanOut,
            t.Run("K{Enter}3" "4{Enter}" "0{Enter}" "9{Enter}" "{Enter}" "2{Enter}" "0{Enter}9{Enter}4{Enter}" "4{Enter}"
                  "{snap nodes}"));
  EXPECT_EQ(2, t.Rec().ReferenceNode);
  EXPECT_EQ(4, t.Rec().ScopeNode1);
  EXPECT_EQ(4, t.Rec().ScopeNode2) << "the two scope nodes may be equal";
  EXPECT_EQ(5, t.ErrorTones());
  EXPECT_EQ('m', t.Rec().TimeUnit);
  EXPECT_EQ("\xE6", t.Rec().CapacitancePrefix.Str());
  EXPECT_EQ("", t.Rec().InductancePrefix.Str());
  // The reference node is last in the engine's numbering.
  EXPECT_EQ(4, t.Program().Map()[2]);
  EXPECT_EQ(2, t.Program().Map()[4]);
  const auto snap = t.Snapshot("nodes");
  EXPECT_NE(snap.end(), std::find(snap.begin(), snap.end(), "Reference node :2"));
  EXPECT_NE(snap.end(), std::find(snap.begin(), snap.end(), "Scope nodes : 4     -  4"));
}

TEST(ElementCounts, OneToFortyNineAndTwoInductorsForACoupling) {
  Session s;
  EXPECT_EQ(platform::kExitKeysRanOut,
            s.Run("KR{Enter}1" + Nodes(2, 2, 1, 2) + "1{Enter}1{Enter}2{Enter}2{Enter}1{Enter}1{Enter}0{Enter}G" +
                  "0{Enter}50{Enter}49{Enter}"));
  EXPECT_EQ(49, s.Rec().ResistorCount);
  EXPECT_EQ(2, s.ErrorTones());
  Session t;
  EXPECT_EQ(platform::kExitKeysRanOut,
            t.Run("Km{Enter}1" + Nodes(3, 3, 1, 2) + "1{Enter}1{Enter}2{Enter}2{Enter}1{Enter}1{Enter}0{Enter}G" +
                  "1{Enter}2{Enter}"));
  EXPECT_EQ(2, t.Rec().InductorCount);
  EXPECT_EQ(1, t.ErrorTones()) << "one inductor cannot be coupled";
  EXPECT_EQ("Number inductors : 2", t.Row(t.FindRow("Number inductors")));
}

// One voltage source typed in a circuit of the given unit: what it stores and the
// default integration step that follows.
struct SourceCase {
  const char* unit;   // the time-unit digit
  const char* typed;  // type, amplitude, Ri, delay and the waveform's further fields
  double amplitude, conductance, delay, rate, carrier, step;
  int timeDependent, askStep, radio;
};

class SourceEntry : public ::testing::TestWithParam<SourceCase> {};

TEST_P(SourceEntry, StoredValues) {
  const SourceCase& c = GetParam();
  Session s;
  EXPECT_EQ(platform::kExitKeysRanOut,
            s.Run(std::string("K{Enter}") + c.unit + Nodes(2, 2, 1, 2) + "1{Enter}1{Enter}2{Enter}" + c.typed + "G"));
  const kwel_record::CircuitRecord& r = s.Rec();
  ExpectStored(c.amplitude, r.SourceAmplitude(1));
  ExpectStored(c.conductance, r.SourceConductance(1));
  ExpectStored(c.delay, r.SourceDelay(1));
  ExpectStored(c.rate, r.SourceRate(1));
  ExpectStored(c.carrier, r.SourceCarrier(1));
  ExpectStored(c.step, r.IntegrationStep);
  EXPECT_EQ(c.timeDependent, r.TimeDependent);
  EXPECT_EQ(c.askStep, r.AskStep);
  EXPECT_EQ(c.radio, r.RadioPulse);
  EXPECT_EQ(0, s.ErrorTones());
}

// Named for the waveform, the time unit and the case's place: "sine_ns_0",
// "radio_pulse_ms_4", ...
std::string SourceCaseName(const ::testing::TestParamInfo<SourceCase>& info) {
  static const char* const kWaveforms[] = {"noise",   "step_up",         "step_down",   "saw",        "sine",
                                           "squares", "bipolar_squares", "video_pulse", "radio_pulse"};
  static const char* const kUnits[] = {"ns", "us", "ms"};
  const SourceCase& c = info.param;
  return std::string(kWaveforms[c.typed[0] - '1']) + "_" + kUnits[c.unit[0] - '1'] + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(
    Waveforms, SourceEntry,
    ::testing::Values(
        // A sine of period 100 ns: 2π/100 per ns, a step of a twentieth of the period.
        SourceCase{"1", "5{Enter}1{Enter}1000{Enter}0{Enter}100{Enter}", 1, 1, 0, 2 * kPi / 100, 100, 5, 1, 0, 0},
        // A saw of 2 V and period 4 stores 2/4 V per time unit and π/4.
        SourceCase{"2", "4{Enter}2{Enter}50{Enter}0{Enter}4{Enter}", 0.5, 20, 0, kPi / 4, 4, 0.2, 1, 0, 0},
        // A radio pulse of 10 µs on 1 MHz: 2π radians per µs; the step is a
        // twentieth of the carrier's period of 1 µs.
        SourceCase{"2", "9{Enter}3{Enter}1{Enter}0{Enter}10{Enter}1{Enter}", 3, 1000, 0, 0.1, 2 * kPi, 1.0 / 20, 1, 0, 1},
        // The same carrier in ns and ms circuits: periods of 1000 ns and 0.001 ms.
        SourceCase{"1", "9{Enter}3{Enter}1{Enter}0{Enter}10{Enter}1{Enter}", 3, 1000, 0, 0.1, 2 * kPi / 1000,
                   1000.0 / 20, 1, 0, 1},
        SourceCase{"3", "9{Enter}3{Enter}1{Enter}0{Enter}10{Enter}1{Enter}", 3, 1000, 0, 0.1, 2 * kPi * 1000,
                   0.001 / 20, 1, 0, 1},
        // 0.5 MHz in a ms circuit: a period of 0.002 ms.
        SourceCase{"3", "9{Enter}3{Enter}1{Enter}0{Enter}10{Enter}0.5{Enter}", 3, 1000, 0, 0.1, kPi * 1000,
                   0.002 / 20, 1, 0, 1},
        // A video pulse: the length and its reciprocal.
        SourceCase{"2", "8{Enter}-2{Enter}1{Enter}3{Enter}40{Enter}", -2, 1000, 3, 1.0 / 40, 40, 2, 1, 0, 0},
        // Steps without delay: no time to ask for, step 0; with a delay the time is asked.
        SourceCase{"2", "2{Enter}5{Enter}1000{Enter}0{Enter}", 5, 1, 0, 1, 1, 0, 0, 1, 0},
        SourceCase{"2", "3{Enter}5{Enter}1000{Enter}7{Enter}", 5, 1, 7, 1, 1, 0, 1, 1, 0}),
    SourceCaseName);

TEST(SourceEntryEdge, ZeroAmplitudeIsTypedAgain) {
  Session s;
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run("K{Enter}2" + Nodes(2, 2, 1, 2) +
                                              "1{Enter}1{Enter}2{Enter}2{Enter}0{Enter}4{Enter}1000{Enter}0{Enter}G"));
  EXPECT_EQ(1, s.ErrorTones());
  ExpectStored(4, s.Rec().SourceAmplitude(1));
}

TEST(SourceEntryEdge, DefaultStepDoesNotDependOnTheOrderOfTheSources) {
  // A step source after a sine of period 100 leaves the step at 100 / 20.
  Session s;
  EXPECT_EQ(platform::kExitKeysRanOut,
            s.Run("K{Enter}2" + Nodes(2, 2, 1, 2) + "2{Enter}" + "1{Enter}2{Enter}5{Enter}1{Enter}1{Enter}0{Enter}100{Enter}" +
                  "1{Enter}2{Enter}2{Enter}1{Enter}1{Enter}0{Enter}G"));
  EXPECT_EQ(2, s.Rec().SourceCount);
  ExpectStored(5, s.Rec().IntegrationStep);
}

TEST(ElementEntry, ConversionsOfThePassiveKinds) {
  Session s;
  // R 2 kΩ; C 3.3; L 4 and 9 with 100 Ω and 20 Ω; M between them with 50 %.
  EXPECT_EQ(platform::kExitKeysRanOut,
            s.Run("KRCm{Enter}2" + Nodes(3, 3, 1, 2) + "1{Enter}1{Enter}3{Enter}2{Enter}1{Enter}1{Enter}0{Enter}G" +
                  "1{Enter}1{Enter}2{Enter}2{Enter}G" + "1{Enter}2{Enter}3{Enter}3.3{Enter}G" +
                  "2{Enter}1{Enter}2{Enter}4{Enter}100{Enter}2{Enter}3{Enter}9{Enter}20{Enter}G" +
                  "1{Enter}1{Enter}2{Enter}50{Enter}G{snap m}"));
  const kwel_record::CircuitRecord& r = s.Rec();
  ExpectStored(0.5, r.ResistorConductance(1));
  ExpectStored(3.3, r.Capacitance(1));
  ExpectStored(4, r.Inductance(1));
  ExpectStored(0.1, r.InductorResistance(1));
  ExpectStored(0.02, r.InductorResistance(2));
  EXPECT_EQ(1, r.CouplingInductorA(1));
  EXPECT_EQ(2, r.CouplingInductorB(1));
  ExpectStored(50, r.CouplingPercent(1));
  ExpectStored(3, r.MutualInductance(1));  // k / 100 * sqrt(4 * 9)
  std::string order;
  for (int i = 1; i <= r.KindCount; ++i) order += r.ElementOrder(i);
  EXPECT_EQ("ERCLM", order) << "the kinds are entered in this order";
  // The entry lines as they stand on the screen.
  const auto snap = s.Snapshot("m");
  EXPECT_NE(snap.end(), std::find(snap.begin(), snap.end(), "        La \u25C4\u2500\u2500\u25BA Lb   k [%]"));
  EXPECT_NE(snap.end(), std::find(snap.begin(), snap.end(), "M 1      1  -  2      50"));
  EXPECT_NE(snap.end(), std::find(snap.begin(), snap.end(), "L 2      2  -  3      9       20"));
  EXPECT_NE(snap.end(), std::find(snap.begin(), snap.end(), "induct.  b  -  e    [mH]     r[\u03A9]"));
}

TEST(ElementEntry, DevicesTheirStartValuesAndLimits) {
  Session s;
  // O: +in 1, -in 2, output 3, common 4, U+ 5, U- 7 refused (not below U+), then -5.
  // T: B 1, E 4, K 3, type 3, substrate 9 refused, then 4; T2 NPN.  I and D.
  EXPECT_EQ(platform::kExitKeysRanOut,
            s.Run("KOTID{Enter}2" + Nodes(4, 4, 1, 3) + "1{Enter}1{Enter}4{Enter}2{Enter}1{Enter}1{Enter}0{Enter}G" +
                  "1{Enter}1{Enter}2{Enter}3{Enter}4{Enter}5{Enter}7{Enter}-5{Enter}G" +
                  "2{Enter}1{Enter}4{Enter}3{Enter}3{Enter}9{Enter}4{Enter}2{Enter}4{Enter}1{Enter}1{Enter}G" +
                  "1{Enter}1{Enter}2{Enter}3{Enter}4{Enter}2.5{Enter}G" + "1{Enter}3{Enter}4{Enter}G{snap devices}"));
  const kwel_record::CircuitRecord& r = s.Rec();
  EXPECT_EQ(2, s.ErrorTones());
  EXPECT_EQ(1, r.OpAmpPlusInput(1));
  EXPECT_EQ(2, r.OpAmpMinusInput(1));
  EXPECT_EQ(3, r.OpAmpOutput(1));
  EXPECT_EQ(4, r.OpAmpCommon(1));
  ExpectStored(5, r.OpAmpUpperLimit(1));
  ExpectStored(-5, r.OpAmpLowerLimit(1));
  ExpectStored(100000, r.OpAmpGain(1));
  EXPECT_EQ('3', r.TransistorType(1));
  EXPECT_EQ(4, r.TransistorSubstrate(1));
  EXPECT_EQ(3, r.TransistorCollector(1));
  ExpectStored(1.5, r.TransistorVbe(1));
  ExpectStored(7.0, r.TransistorVce(1));
  EXPECT_EQ('1', r.TransistorType(2));
  ExpectStored(0.5, r.TransistorVbe(2));
  ExpectStored(5.0, r.TransistorVce(2));
  ExpectStored(7.0, r.TransistorReserved2(2));
  ExpectStored(0.2 * std::sqrt(0.58), r.BodyEffectOffset);
  ExpectStored(2.5, r.Transconductance(1));
  EXPECT_EQ(3, r.DiodeAnode(1));
  ExpectStored(0.5, r.DiodeVoltage(1));
  const auto snap = s.Snapshot("devices");
  EXPECT_NE(snap.end(), std::find(snap.begin(), snap.end(),
                                  "T 1      1  -  4  -  3         3         substrat: 4"));
  EXPECT_NE(snap.end(), std::find(snap.begin(), snap.end(), " D1      3  -  4"));
}

TEST(CircuitSummary, AfterALoadAndNoFileEndsTheProgram) {
  Session s;
  EXPECT_EQ(0, s.Run("DX{Enter}")) << "no circuit file in the folder ends the program";
  EXPECT_EQ("   There is no file *.KWE on the disk.", s.Row(s.FindRow("There is no file")));

  EXPECT_EQ(0, s.Run(kwel_test::RcLowPass() + "YRC{Enter}Q"));
  EXPECT_TRUE(s.Exists("RC.KWE"));
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run("DRC{Enter}"));
  EXPECT_EQ("Number of nodes: 3, ref. node : 3", s.Row(1));
  EXPECT_EQ("  E...1", s.Row(2));
  EXPECT_EQ("  R...1", s.Row(3));
  EXPECT_EQ("  C...1", s.Row(4));
  EXPECT_EQ("Time unit: \xE6s", s.Row(5));
  EXPECT_EQ('Z', s.Rec().GraphState);
  EXPECT_EQ('A', s.Rec().CurrentKind);
  EXPECT_EQ('u', s.Rec().LastDisplay);
}

}  // namespace
