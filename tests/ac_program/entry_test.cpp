// Scripted sessions of the keyboard entry of a circuit.
#include <cmath>
#include <cstring>

#include "ac_record/fresh_circuit.h"
#include "ac_record/mutual_terms.h"
#include "tests/ac_program/entry_rig.h"

namespace ac_entry_test {
namespace {

// Plays scripted keys into a fresh Rig and checks what they leave behind: screen rows, error
// tones, record fields and the saved file. A script must follow the order of the dialogue's
// questions: kind letters, node count, node pairs, frequency unit, reference frequency, then count
// and elements per kind, Rg, Rl and the save question. Sessions that end by themselves go through
// Run, which fails if the keys run out; those that stop at a question go through RunSome. Tests
// that call EnterNodes or EnterKind directly skip the earlier questions, so they first set the
// record fields those would have filled.
constexpr double kTwoPi = 6.2831853;

// M cannot stand without L, so typing M alone yields LM. The typed order and the stamping order
// are separate fields: LCM is shown as typed but stamped as LMC, since M moves up to directly
// behind L.
TEST(KindLetters, MutualBringsInductorsAndIsStampedRightAfterThem) {
  struct Case {
    const char* typed;
    const char* used;       // shown and stored in typed order
    const char* kindOrder;  // stamping order
  };
  const Case cases[] = {
      {"M", "LM", "LM"},
      {"LCM", "LCM", "LMC"},
      {"RLVCM", "RLVCM", "RLMVC"},
      {"rxR7c", "RC", "RC"},  // lower case counts; repeats and other keys are ignored
  };
  for (const auto& k : cases) {
    // The leading Enter comes before any letter is typed. It must not end the question, or the
    // letters after it would never reach UsedElements.
    Rig rig(Program::Puxan, std::string("{Enter}") + k.typed + "{Enter}");
    // The keys run out at the node count, so the screen still shows the finished kinds line, the
    // rule and the next prompt in rows 1 to 4.
    EXPECT_EQ(platform::kExitKeysRanOut, rig.RunSome([&] { rig.entry.EnterCircuit(); }));
    EXPECT_EQ("Valid elements : R,C,L,m,v,O,t,i", rig.Row(1));
    EXPECT_EQ(std::string("Used elements : ") + k.used, rig.Row(2)) << k.typed;
    EXPECT_EQ(k.used, rig.R().UsedElements.Str());
    // KindOrder is read with its length from KindCount, not as a terminated string.
    const std::string order(rig.R().KindOrder, rig.R().KindCount);
    EXPECT_EQ(k.kindOrder, order) << k.typed;
    EXPECT_EQ(std::string(80, '\xC4'), rig.Row(3));
    EXPECT_EQ("Number of nodes (3 - 50) :", rig.Row(4));
  }
}

TEST(NodeCount, ThreeToFiftyAccepted) {
  struct Case {
    const char* typed;
    int count;
    int tones;
  };
  // A refused number leaves the same field open: in 2{Enter}3 the 2 costs one tone and the 3 is
  // then taken without any other key.
  const Case cases[] = {{"3", 3, 0}, {"50", 50, 0}, {"2{Enter}3", 3, 1}, {"51{Enter}50", 50, 1}};
  for (const auto& k : cases) {
    Rig rig(Program::Puxan, std::string("R{Enter}") + k.typed + "{Enter}");
    rig.RunSome([&] { rig.entry.EnterCircuit(); });
    EXPECT_EQ(k.count, rig.R().NodeCount) << k.typed;
    EXPECT_EQ(k.tones, rig.ErrorTones()) << k.typed;
    // The prompt for the input pair appears only once a count is accepted, so it shows that the
    // dialogue moved on.
    EXPECT_NE(0, rig.FindRow("Input nodes :")) << k.typed;
  }
}

TEST(NodePairs, TheSamePairInEitherOrientationIsRefused) {
  struct Case {
    const char* output;
    bool refused;
  };
  // Output + offers the node count: Enter alone takes 4.
  const Case cases[] = {{"2{Enter}1{Enter}", true}, {"1{Enter}2{Enter}", true}, {"3{Enter}2{Enter}", false},
                        {"{Enter}{Enter}", false}};
  for (const auto& k : cases) {
    // The last two pairs in the script are for the refused cases, where input and output are both
    // asked again and end as 1-2 and 3-2. In the accepted cases these digits arrive at the unit
    // question, which ignores them and stays on the screen.
    Rig rig(Program::Puxan, "4{Enter}" + Pair(1, 2) + k.output + Pair(1, 2) + "3{Enter}2{Enter}");
    // EnterNodes is called without the kinds question before it, so the record gets its fresh
    // state and a kind in use by hand.
    ac_record::FreshCircuit(rig.R());
    rig.R().UsedElements.Set("R");
    rig.RunSome([&] { rig.entry.EnterNodes(false); });
    const int message = rig.FindRow("*** Input and output nodes must not be identical ! ***");
    EXPECT_EQ(k.refused, message != 0) << k.output;
    EXPECT_EQ(k.refused ? 1 : 0, rig.ErrorTones());
    EXPECT_EQ(1, rig.R().InputPlus);
    EXPECT_EQ(2, rig.R().InputMinus);
    // Three ways to an output + node: retyped as 3 after a refusal, typed as 3 at once, or 4 from
    // Enter alone, which takes the offered node count.
    EXPECT_EQ(k.refused || std::string(k.output) == "3{Enter}2{Enter}" ? 3 : 4, rig.R().OutputPlus) << k.output;
    EXPECT_EQ(2, rig.R().OutputMinus);
    EXPECT_NE(0, rig.FindRow("Reference frequency in MHz, kHz or Hz ?"));
    if (k.refused) {
      // The pairs are asked again below the message.
      EXPECT_EQ("Input nodes :  1  -  2", rig.Row(message + 2));
    }
  }
}

TEST(NodePairs, ChangeOnlyAsksJustThePairs) {
  // Holds the keys of the two pairs and no more. Run therefore also proves that no other question
  // is asked, as any further read would run the keys out.
  Rig rig(Program::Puxan, Pair(3, 1) + Pair(2, 1));
  // The count, unit and frequency are set beforehand so that the checks below can tell that the
  // change left count and frequency alone.
  rig.R().NodeCount = 5;
  rig.R().FrequencyUnit = 2;
  rig.R().ReferenceFrequency = 7.0;
  rig.Run([&] { rig.entry.EnterNodes(true); });
  EXPECT_EQ(0, rig.FindRow("Number of nodes"));
  EXPECT_EQ(0, rig.FindRow("Reference"));
  EXPECT_EQ(3, rig.R().InputPlus);
  EXPECT_EQ(1, rig.R().InputMinus);
  EXPECT_EQ(2, rig.R().OutputPlus);
  EXPECT_EQ(1, rig.R().OutputMinus);
  EXPECT_EQ(5, rig.R().NodeCount);
  EXPECT_DOUBLE_EQ(7.0, rig.R().ReferenceFrequency);
}

// At a change Enter keeps the node of the pair shown: the output's + field is not
// preset to the node count, as it is for a new circuit.
TEST(NodePairs, ChangeOnlyEnterKeepsThePairShown) {
  struct Case {
    const char* output;
    int plus, minus;
  };
  // The last case gives 1-3 against the input 1-4: sharing one node is allowed, as only an
  // identical pair is refused.
  const Case cases[] = {{"{Enter}{Enter}", 2, 3}, {"{Enter}4{Enter}", 2, 4}, {"1{Enter}{Enter}", 1, 3}};
  for (Program p : {Program::Puxan, Program::Zepin}) {
    for (const auto& k : cases) {
      // The two leading Enters keep the input pair 1-4, so each case differs only in how it
      // answers the output fields.
      Rig rig(p, std::string("{Enter}{Enter}") + k.output);
      // The node count 4 differs from the output's + node 2, so a field wrongly preset to the
      // count would show up as 4 in the first two cases.
      rig.R().NodeCount = 4;
      rig.R().InputPlus = 1;
      rig.R().InputMinus = 4;
      rig.R().OutputPlus = 2;
      rig.R().OutputMinus = 3;
      rig.Run([&] { rig.entry.EnterNodes(true); });
      EXPECT_EQ(1, rig.R().InputPlus) << k.output;
      EXPECT_EQ(4, rig.R().InputMinus) << k.output;
      EXPECT_EQ(k.plus, rig.R().OutputPlus) << k.output;
      EXPECT_EQ(k.minus, rig.R().OutputMinus) << k.output;
      EXPECT_EQ(0, rig.ErrorTones()) << k.output;
    }
  }
}

TEST(ReferenceFrequency, UnitKeySetsPrefixesAndOmega) {
  struct Case {
    char key;
    int unit;
    char capacitance;
    char inductance;
    const char* prompt;
  };
  // The unit key counts in either case. The prefixes go against the frequency: at MHz capacitance
  // is in pF and inductance in \xE6H, while at Hz inductance has no prefix, which is stored as a
  // zero character.
  const Case cases[] = {{'h', 1, '\xE6', '\0', "Reference frequency [ Hz] : "},
                        {'K', 2, 'n', 'm', "Reference frequency [kHz] : "},
                        {'m', 3, 'p', '\xE6', "Reference frequency [MHz] : "}};
  for (const auto& k : cases) {
    // The x is no unit key and is passed over without a tone; the 0 is refused with the one tone
    // counted below, and 2.5 is then taken.
    Rig rig(Program::Zepin, "3{Enter}" + Pair(1, 2) + Pair(3, 2) + "x" + std::string(1, k.key) + "0{Enter}2.5{Enter}");
    EXPECT_EQ(platform::kExitKeysRanOut, rig.RunSome([&] { rig.entry.EnterNodes(false); }));
    EXPECT_EQ(k.unit, rig.R().FrequencyUnit);
    EXPECT_EQ(k.capacitance, rig.R().CapacitancePrefix);
    EXPECT_EQ(k.inductance, rig.R().InductancePrefix);
    EXPECT_EQ(0, rig.FindRow("Reference frequency in"));  // the question's line is gone
    const int row = rig.FindRow(k.prompt);
    ASSERT_NE(0, row) << k.key;
    EXPECT_EQ(1, rig.ErrorTones());  // 0 is refused
    EXPECT_NEAR(2.5, rig.R().ReferenceFrequency, 1E-11);
    // Omega is 2 pi times the number typed, without the unit: 2.5 gives about 15.708 for Hz, kHz
    // and MHz alike. The tolerance is tighter than the rounding of kTwoPi, so the entry must use
    // the same eight digits; a full-precision 2 pi would be off by about 1.8E-8.
    EXPECT_NEAR(2.5 * kTwoPi, rig.R().ReferenceOmega, 1E-10);
    EXPECT_NE(0, rig.FindRow("* * * Go on / Correct"));
  }
}

// A whole circuit of one kind at 1 kHz (or the unit given), nodes 3, input 1-2,
// output 3-2: the kind letter, its count, the element keys, Rg = Rl = 1.
std::string OneKind(const std::string& kind, const std::string& count, const std::string& elements,
                    char unit = 'K', const std::string& nodes = "3") {
  // The first G accepts the nodes and the reference, the second the elements of the kind. Tail
  // comes last, so the final character is the answer to the save question; other tests cut off or
  // replace exactly that character, or strip the whole tail.
  return kind + "{Enter}" + nodes + "{Enter}" + Pair(1, 2) + Pair(3, 2) + unit + "1{Enter}G" + count + "{Enter}" +
         elements + "G" + Tail();
}

TEST(ElementValues, StoredInTheirConvertedForms) {
  struct Case {
    const char* name;
    std::string keys;
    std::function<void(const ac_record::AcCircuitRecord&)> check;
  };
  const double omega = kTwoPi;
  const Case cases[] = {
      {"resistor 2 kOhm", OneKind("R", "1", Pair(1, 3) + "2{Enter}"),
       [](const ac_record::AcCircuitRecord& r) {
         EXPECT_EQ(1, r.ResistorCount);
         EXPECT_EQ(1, r.ResistorNodeA(1));
         EXPECT_EQ(3, r.ResistorNodeB(1));
         // Typed in kOhm and stored as the reciprocal in mS: 1 / 2 = 0.5.
         EXPECT_NEAR(0.5, r.ResistorConductance(1), 1E-12);
       }},
      {"capacitor 1 nF at 1 kHz", OneKind("C", "1", Pair(2, 3) + "1{Enter}"),
       [](const ac_record::AcCircuitRecord& r) { EXPECT_NEAR(0.0062831853, r.CapacitorSusceptance(1), 1E-13); }},
      {"inductor 1 uH at 1 MHz", OneKind("L", "1", Pair(1, 2) + "1{Enter}50{Enter}", 'M'),
       [](const ac_record::AcCircuitRecord& r) {
         // At 1 MHz an inductor of 1 uH has 6.2831853 Ohm, so its susceptance is -1000 /
         // 6.2831853, about -159.155 mS. It is negative, where a capacitor's is positive.
         EXPECT_NEAR(-1000.0 / 6.2831853, r.InductorSusceptance(1), 1E-8);
         EXPECT_NEAR(-159.155, r.InductorSusceptance(1), 1E-3);
         EXPECT_NEAR(50.0, r.InductorQ(1), 1E-9);
       }},
      {"current source", OneKind("I", "1", Pair(1, 2) + "5{Enter}" + Pair(3, 2)),
       [](const ac_record::AcCircuitRecord& r) {
         EXPECT_EQ(1, r.SourceControlPlus(1));
         EXPECT_EQ(2, r.SourceControlMinus(1));
         EXPECT_NEAR(5.0, r.SourceTransconductance(1), 1E-10);
         EXPECT_EQ(3, r.SourceOutputPlus(1));
         EXPECT_EQ(2, r.SourceOutputMinus(1));
       }},
      {"op amp", OneKind("O", "1", Pair(1, 2) + Pair(3, 2)),
       [](const ac_record::AcCircuitRecord& r) {
         EXPECT_EQ(1, r.AmpPlusInput(1));
         EXPECT_EQ(2, r.AmpMinusInput(1));
         EXPECT_EQ(3, r.AmpOutput(1));
         EXPECT_EQ(2, r.AmpCommon(1));
       }},
      {"line Z 50, beta 0.5, l 2, s 0.66; s above 1 refused",
       OneKind("V", "1", Pair(1, 2) + "50{Enter}" + Pair(3, 2) + "0.5{Enter}2{Enter}1.01{Enter}0.66{Enter}"),
       [omega](const ac_record::AcCircuitRecord& r) {
         // The impedance is stored as an admittance in mS: 1000 / 50 = 20.
         EXPECT_NEAR(20.0, r.LineAdmittance(1), 1E-10);
         EXPECT_NEAR(0.115 * 0.5 * 2.0, r.LineAttenuation(1), 1E-11);
         // The shortening factor divides and the length multiplies: 6.2831853 / 300 / 0.66 * 2 is
         // about 0.0635. Had the refused 1.01 been stored, the angle would be about 0.0415.
         EXPECT_NEAR(omega / 300.0 / 0.66 * 2.0, r.LineAngle(1), 1E-11);
         EXPECT_NEAR(2.0, r.LineLength(1), 1E-11);
         EXPECT_EQ(1, r.LineBeginPlus(1));
         EXPECT_EQ(2, r.LineBeginMinus(1));
         EXPECT_EQ(3, r.LineEndPlus(1));
         EXPECT_EQ(2, r.LineEndMinus(1));
       }},
  };
  for (const auto& k : cases) {
    Rig rig(Program::Puxan, k.keys);
    rig.Run([&] { rig.entry.EnterCircuit(); });
    SCOPED_TRACE(k.name);
    k.check(rig.R());
    // Each script ends with the same Rg = Rl = 1, so the factor is 4 whatever kind was typed.
    EXPECT_NEAR(4.0, rig.R().PowerGainFactor, 1E-10);
  }
}

TEST(ElementValues, ShortingFactorOneIsAcceptedAboveOneRefused) {
  Rig rig(Program::Puxan,
          OneKind("V", "1", Pair(1, 2) + "50{Enter}" + Pair(3, 2) + "1{Enter}1{Enter}1.0001{Enter}1{Enter}"));
  rig.Run([&] { rig.entry.EnterCircuit(); });
  EXPECT_EQ(1, rig.ErrorTones());
  // With length and factor both 1 the angle is just omega / 300, which shows that the accepted 1
  // was stored and not the 1.0001 before it.
  EXPECT_NEAR(kTwoPi / 300.0, rig.R().LineAngle(1), 1E-12);
}

TEST(KindCount, InductorsNeedTwoForMutualsAndFortyNineIsTheMost) {
  struct Case {
    const char* kinds;
    const char* typed;
    int count;
    int tones;
  };
  // With M in use a single inductor is refused, while L alone may have one. The count question
  // stops at 49, although the element choice can still append a fiftieth.
  const Case cases[] = {{"LM", "1{Enter}2", 2, 1}, {"L", "1", 1, 0}, {"R", "50{Enter}49", 49, 1},
                        {"R", "0{Enter}1", 1, 1}};
  for (const auto& k : cases) {
    Rig rig(Program::Puxan, std::string(k.kinds) + "{Enter}3{Enter}" + Pair(1, 2) + Pair(3, 2) + "K1{Enter}G" +
                                k.typed + "{Enter}");
    rig.RunSome([&] { rig.entry.EnterCircuit(); });
    EXPECT_EQ(k.count, ac_record::ElementCount(rig.R(), k.kinds[0])) << k.kinds << " " << k.typed;
    // After the count is accepted LastIndex equals it, here before any element has been typed.
    EXPECT_EQ(k.count, rig.R().LastIndex);
    EXPECT_EQ(k.tones, rig.ErrorTones()) << k.kinds << " " << k.typed;
    EXPECT_NE(0, rig.FindRow(k.kinds[0] == 'L' ? "Number of inductors : " : "Number of resistors : "));
  }
}

TEST(KindCount, CorrectTypesEveryElementAgain) {
  // The C after the second resistor answers the go on / correct question. Both elements are then
  // typed again from number 1, but the count is not asked a second time.
  Rig rig(Program::Puxan, OneKind("R", "2", Pair(1, 2) + "1{Enter}" + Pair(2, 3) + "2{Enter}" + "C" +
                                                Pair(1, 3) + "4{Enter}" + Pair(3, 2) + "5{Enter}"));
  rig.Run([&] { rig.entry.EnterCircuit(); });
  EXPECT_EQ(2, rig.R().ResistorCount);
  EXPECT_NEAR(0.25, rig.R().ResistorConductance(1), 1E-12);
  EXPECT_NEAR(0.2, rig.R().ResistorConductance(2), 1E-12);
  EXPECT_EQ(1, rig.R().ResistorNodeA(1));
  EXPECT_EQ(3, rig.R().ResistorNodeB(1));
  EXPECT_EQ(3, rig.R().ResistorNodeA(2));
  EXPECT_EQ(2, rig.R().ResistorNodeB(2));
}

TEST(Mutual, CouplingTermsMakeTheInverseInductanceMatrix) {
  // L1 10 mH (1-3), L2 40 mH (2-3), coupled 50 %: with M = k sqrt(La Lb) the pair's
  // susceptance matrix at the reference is -(1000 / w0) [[La, M], [M, Lb]]^-1.
  // Inductor number 3 does not exist and is refused.
  const std::string keys = OneKind("LM", "2", Pair(1, 3) + "10{Enter}100{Enter}" + Pair(2, 3) + "40{Enter}100{Enter}") ;
  // Takes the tail off the inductor script and goes on with the mutuals: count 1, the refused
  // inductor 3, then 1 and 2, the coupling in percent, G, and the tail again.
  std::string withMutual = keys.substr(0, keys.size() - Tail().size()) + "1{Enter}" + "3{Enter}1{Enter}2{Enter}" +
                           "50{Enter}G" + Tail();
  Rig rig(Program::Puxan, withMutual);
  rig.Run([&] { rig.entry.EnterCircuit(); });
  const ac_record::AcCircuitRecord& r = rig.R();
  EXPECT_EQ(1, rig.ErrorTones());
  ASSERT_EQ(1, r.MutualCount);
  EXPECT_EQ(1, r.CoupledInductorA(1));
  EXPECT_EQ(2, r.CoupledInductorB(1));
  EXPECT_NEAR(0.5, r.MutualFactor(1), 1E-12);
  // M = 0.5 * sqrt(400) = 10 and the determinant is 400 - 100 = 300.
  const double la = 10, lb = 40, m = 0.5 * std::sqrt(la * lb), det = la * lb - m * m;
  const double scale = -1000.0 / kTwoPi;
  // The inductor keeps its own uncoupled susceptance and the mutual holds only the difference. For
  // L1 the sum is -159.155 * 40 / 300 = -21.22, of which -15.92 is its own and -5.31 comes from
  // MutualSelfA.
  EXPECT_NEAR(scale * lb / det, r.InductorSusceptance(1) + r.MutualSelfA(1), 1E-9);
  EXPECT_NEAR(scale * la / det, r.InductorSusceptance(2) + r.MutualSelfB(1), 1E-9);
  // Compares magnitudes only, about 5.31, so this check says nothing about the sign convention of
  // the coupling term.
  EXPECT_NEAR(std::fabs(scale * m / det), std::fabs(double(r.MutualCoupling(1))), 1E-9);
}

TEST(Mutual, InductorNumbersOutsideTheArraysCoupleNothing) {
  // A loaded image may count more inductors than the arrays hold, or name inductor
  // 0 or 70 in a coupling, which Enter alone keeps.  Only inductors 1..50 that
  // exist can be typed, and a coupling that names another gets no terms.
  struct Case {
    const char* name;
    int inductors;     // the count the image holds
    int oldA, oldB;    // the coupling's inductors before the entry
    const char* keys;  // for M1
    int tones;
    int a, b;
    bool coupled;
  };
  // In the first case 55 is within the image's count of 60 but above the 50 the arrays hold, so
  // the count alone must not decide what is accepted.
  const Case cases[] = {
      {"inductor 55 of 60 counted is refused", 60, 1, 2, "55{Enter}3{Enter}1{Enter}50{Enter}", 1, 3, 1, true},
      {"kept inductor 0", 2, 0, 2, "{Enter}{Enter}50{Enter}", 0, 0, 2, false},
      {"kept inductor 70", 2, 1, 70, "{Enter}{Enter}50{Enter}", 0, 1, 70, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    Rig rig(Program::Puxan, k.keys);
    ac_record::AcCircuitRecord& r = rig.R();
    ac_record::FreshCircuit(r);
    r.NodeCount = 5;
    r.UsedElements.Set("LM");
    r.ReferenceOmega = kTwoPi;
    r.InductorCount = static_cast<std::uint8_t>(k.inductors);
    // Each inductor gets a different susceptance, so the terms show which two were read.
    for (int i = 1; i <= ac_record::kElementLimit; ++i) r.InductorSusceptance(i) = -100.0 / i;
    // The bytes on either side of the inductor susceptances.
    r.CapacitorSusceptance(ac_record::kElementLimit) = -5.0;
    // These nonzero marks, and the -5.0 before the inductor susceptances, would turn a read
    // outside the array into nonzero terms: number 0 falls just before it and 70 beyond its end.
    for (int i = 1; i <= ac_record::kElementLimit; ++i) r.InductorQ(i) = -7.0;
    r.MutualCount = 1;
    r.CoupledInductorA(1) = static_cast<std::uint8_t>(k.oldA);
    r.CoupledInductorB(1) = static_cast<std::uint8_t>(k.oldB);
    r.CurrentKind = 'M';
    r.LastIndex = 1;
    rig.Run([&] { rig.entry.EnterKind(1); });
    EXPECT_EQ(k.tones, rig.ErrorTones());
    EXPECT_EQ(k.a, r.CoupledInductorA(1));
    EXPECT_EQ(k.b, r.CoupledInductorB(1));
    // The typed 50 % is stored as 0.5 even where the coupling gets no terms.
    EXPECT_NEAR(0.5, r.MutualFactor(1), 1E-12);
    if (k.coupled) {
      // Built from the numbers finally typed, 3 and 1, thus from -33.3 and -100.
      const ac_record::MutualTerms t = ac_record::ComputeMutualTerms(0.5, -100.0 / k.a, -100.0 / k.b);
      EXPECT_NEAR(t.SelfA, r.MutualSelfA(1), 1E-9);
      EXPECT_NEAR(t.SelfB, r.MutualSelfB(1), 1E-9);
      EXPECT_NEAR(t.Coupling, r.MutualCoupling(1), 1E-9);
    } else {
      // Compared exactly: the terms must be zero, not merely small.
      EXPECT_EQ(0.0, double(r.MutualSelfA(1)));
      EXPECT_EQ(0.0, double(r.MutualSelfB(1)));
      EXPECT_EQ(0.0, double(r.MutualCoupling(1)));
    }
  }
}

TEST(Transistor, TypedAdmittanceParameters) {
  // Type 5 and 0 are refused; the g and b values are tidied on the screen.
  const std::string t = Pair(2, 3) + "1{Enter}5{Enter}0{Enter}4{Enter}" +
                        "1e-3{Enter}-2{Enter}30{Enter}0.4{Enter}" + "100{Enter}" +
                        "5{Enter}-0.06{Enter}0.7{Enter}8E1{Enter}";
  Rig rig(Program::Puxan, OneKind("T", "1", t));
  rig.Run([&] { rig.entry.EnterCircuit(); });
  const ac_record::AcCircuitRecord& r = rig.R();
  EXPECT_EQ(2, rig.ErrorTones());
  EXPECT_EQ(2, r.TransistorB(1));
  EXPECT_EQ(3, r.TransistorE(1));
  EXPECT_EQ(1, r.TransistorC(1));
  EXPECT_EQ(4, r.TransistorType(1));
  const double g[4] = {1E-3, -2, 30, 0.4};
  const double b[4] = {5, -0.06, 0.7, 80};
  // The four places of G and B follow the order typed: 11, 12, 21, 22.
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(g[k], r.TransistorParameterList(1).G[k], 1E-11);
    EXPECT_NEAR(b[k], r.TransistorParameterList(1).B[k], 1E-11);
  }
  EXPECT_NEAR(100.0, r.MeasurementFrequency, 1E-9);
  const int row = rig.FindRow("|g11: ");
  ASSERT_NE(0, row);
  // The screen shows tidied text, not the stored number: 1e-3 comes back as 1E-3, and 8E1 in the b
  // row stays 8E1 although the record holds 80.
  EXPECT_EQ("|g11: 1E-3  | g12: -2    | g21: 30    | g22: 0.4", rig.Row(row));
  EXPECT_EQ("Frequency [MHz] b is measurred at : 100", rig.Row(row + 1));
  EXPECT_EQ("|b11: 5     | b12: -0.06 | b21: 0.7   | b22: 8E1", rig.Row(row + 2));
  EXPECT_NE(0, rig.FindRow("T1       2  -  3  -  1        4    (dmitance parameters g,b [mS] )"));
}

TEST(SaveOffer, PerProgramQuestionAndPictureName) {
  for (Program p : {Program::Puxan, Program::Zepin}) {
    std::string keys = OneKind("R", "1", Pair(1, 2) + "1{Enter}");
    keys.pop_back();  // stop at the question
    Rig rig(p, keys);
    EXPECT_EQ(platform::kExitKeysRanOut, rig.RunSome([&] { rig.entry.EnterCircuit(); }));
    const char* question = p == Program::Puxan ? "Save to disk ?" : "Save values on disk ?";
    const int row = rig.FindRow(question);
    ASSERT_NE(0, row);
    EXPECT_EQ(std::string(80, '\x04'), rig.Row(row - 2));
    EXPECT_EQ('A', rig.R().CurrentKind);
    EXPECT_EQ(p == Program::Puxan ? "anonym" : "", rig.R().PictureFileName.Str());
  }
}

TEST(SaveOffer, YesWritesTheRecord) {
  std::string keys = OneKind("R", "1", Pair(1, 2) + "1{Enter}");
  // Turns the closing N into Y, so the dialogue goes on to ask for a file name. RC is typed
  // without an extension and the file is stored as RC.PUX.
  keys.back() = 'Y';
  Rig rig(Program::Puxan, keys + "RC{Enter}");
  rig.Run([&] { rig.entry.EnterCircuit(); });
  const auto* file = rig.s.files->Find("RC.PUX");
  ASSERT_NE(nullptr, file);
  ASSERT_EQ(static_cast<std::size_t>(ac_record::kRecordSize), file->bytes.size());
  EXPECT_EQ("RC.PUX", rig.R().CircuitFileName.Str());
  // The file is the record, the chosen name in its name field.
  EXPECT_EQ(0, std::memcmp(file->bytes.data(), ac_record::ImageBytes(rig.R()), ac_record::kRecordSize));
  // Reads fixed positions, because comparing the file with the record would not notice a shifted
  // layout. The counts are indexed by kind letter from C: R is 15 further on, so byte 8629 holds
  // the one resistor.
  EXPECT_EQ(1, file->bytes[8614 + ('R' - 'C')]);
  EXPECT_EQ(3, file->bytes[8632]);
}

}  // namespace
}  // namespace ac_entry_test
