// Scripted sessions of the element choice and the removal.
#include <string>
#include <vector>

#include "ac_record/fresh_circuit.h"
#include "tests/ac_program/entry_rig.h"

namespace ac_entry_test {
namespace {

// A record as the entry leaves it: `nodes` nodes, the kinds in use, at 1 kHz.
void Prepare(ac_record::AcCircuitRecord& r, const std::string& kinds, int nodes = 5) {
  ac_record::FreshCircuit(r);
  r.NodeCount = static_cast<std::uint8_t>(nodes);
  r.UsedElements.Set(kinds);
  for (std::size_t i = 0; i < kinds.size(); ++i) r.KindOrder[i] = kinds[i];
  r.KindCount = static_cast<std::uint8_t>(kinds.size());
  r.FrequencyUnit = 2;
  r.CapacitancePrefix = 'n';
  r.InductancePrefix = 'm';
  r.ReferenceFrequency = 1.0;
  r.ReferenceOmega = 6.2831853;
}

void AddResistor(ac_record::AcCircuitRecord& r, int a, int b, double kiloOhm) {
  const int i = ++r.ResistorCount;
  r.ResistorNodeA(i) = static_cast<std::uint8_t>(a);
  r.ResistorNodeB(i) = static_cast<std::uint8_t>(b);
  r.ResistorConductance(i) = 1.0 / kiloOhm;
}

void AddInductor(ac_record::AcCircuitRecord& r, int b, int e, double milliHenry) {
  const int i = ++r.InductorCount;
  r.InductorNodeB(i) = static_cast<std::uint8_t>(b);
  r.InductorNodeE(i) = static_cast<std::uint8_t>(e);
  r.InductorSusceptance(i) = -1000.0 / 6.2831853 / milliHenry;
  r.InductorQ(i) = 100.0;
}

void AddMutual(ac_record::AcCircuitRecord& r, int a, int b, double k) {
  const int i = ++r.MutualCount;
  r.CoupledInductorA(i) = static_cast<std::uint8_t>(a);
  r.CoupledInductorB(i) = static_cast<std::uint8_t>(b);
  r.MutualFactor(i) = k;
  r.MutualSelfA(i) = 10.0 * i;  // marks that show which entry moved where
}

TEST(ChooseElement, NumbersTheChoicePromptTakes) {
  struct Case {
    const char* name;
    int count;  // resistors before the choice
    const char* keys;
    int choice;
    int countAfter;
    int tones;
  };
  const Case cases[] = {
      {"existing element", 3, "2{Enter}", 2, 3, 0},
      {"next free number appends", 3, "4{Enter}", 4, 4, 0},
      {"beyond it is refused", 3, "5{Enter}{Esc}", ac_program::kEscChoice, 3, 1},
      {"0 removes", 3, "0{Enter}", ac_program::kRemoveChoice, 3, 0},
      {"the last element stays", 1, "0{Enter}", ac_program::kEscChoice, 1, 1},
      {"Enter alone", 2, "{Enter}", ac_program::kEnterAloneChoice, 2, 0},
      {"fifty is the most", 50, "51{Enter}50{Enter}", 50, 50, 1},
      {"forty-nine may grow", 49, "50{Enter}", 50, 50, 0},
  };
  for (const auto& k : cases) {
    Rig rig(Program::Puxan, k.keys);
    Prepare(rig.R(), "R");
    for (int i = 1; i <= k.count; ++i) AddResistor(rig.R(), 1, 2, i);
    rig.R().CurrentKind = 'R';
    rig.R().LastIndex = 7;
    int choice = 99;
    rig.Run([&] { choice = rig.entry.ChooseElement(); });
    SCOPED_TRACE(k.name);
    EXPECT_EQ(k.choice, choice);
    EXPECT_EQ(k.countAfter, rig.R().ResistorCount);
    EXPECT_EQ(k.tones, rig.ErrorTones());
    EXPECT_EQ(k.choice >= 0 ? k.choice : 7, rig.R().LastIndex);
    // The header and the list stay; the prompt line gave way to the double rule.
    if (k.count < 20) {
      EXPECT_EQ("resistor  nodes      [k\xEA]", rig.Row(1));
    }
    EXPECT_EQ(0, rig.FindRow("R(?)"));
    EXPECT_NE(0, rig.FindRow(std::string(80, '\xCD')));
  }
}

TEST(ChooseElement, PromptFollowsTheList) {
  Rig rig(Program::Puxan, "");
  Prepare(rig.R(), "R");
  AddResistor(rig.R(), 1, 2, 1.0);
  AddResistor(rig.R(), 2, 3, 2.5);
  rig.R().CurrentKind = 'R';
  EXPECT_EQ(platform::kExitKeysRanOut, rig.RunSome([&] { rig.entry.ChooseElement(); }));
  EXPECT_EQ("R 1     1  -   2       1.000", rig.Row(2));
  EXPECT_EQ("R 2     2  -   3       2.500", rig.Row(3));
  EXPECT_EQ("R(?)", rig.Row(4));
  EXPECT_EQ(8, rig.s.machine.Text().WhereX());
}

TEST(ChooseElement, ZepinEnterRepeatsThePreviousChoice) {
  for (Program p : {Program::Puxan, Program::Zepin}) {
    Rig rig(p, "2{Enter}{Enter}");
    Prepare(rig.R(), "R");
    for (int i = 1; i <= 3; ++i) AddResistor(rig.R(), 1, 2, i);
    rig.R().CurrentKind = 'R';
    int first = 0;
    int second = 0;
    rig.Run([&] {
      first = rig.entry.ChooseElement();
      second = rig.entry.ChooseElement();
    });
    EXPECT_EQ(2, first);
    EXPECT_EQ(p == Program::Zepin ? 2 : ac_program::kEnterAloneChoice, second);
  }
}

TEST(ChooseElement, EmptyMutualKindNeedsTwoInductors) {
  struct Case {
    int inductors;
    int choice;
    int tones;
  };
  for (const Case& k : {Case{1, ac_program::kEscChoice, 1}, Case{2, 1, 0}}) {
    Rig rig(Program::Puxan, "");
    Prepare(rig.R(), "L");  // M left the kinds in use, its letter stays in KindOrder
    rig.R().KindOrder[1] = 'M';
    rig.R().KindCount = 2;
    for (int i = 1; i <= k.inductors; ++i) AddInductor(rig.R(), i, i + 1, 1.0);
    rig.R().CurrentKind = 'M';
    int choice = 99;
    rig.Run([&] { choice = rig.entry.ChooseElement(); });
    EXPECT_EQ(k.choice, choice);
    EXPECT_EQ(k.tones, rig.ErrorTones());
    // A first element to type counts and brings the kind back into use.
    EXPECT_EQ(k.choice == 1 ? 1 : 0, rig.R().MutualCount);
    EXPECT_EQ(k.choice == 1 ? "LM" : "L", rig.R().UsedElements.Str());
  }
}

TEST(RemoveElement, SecondOfThreeResistors) {
  // An unknown number gives the error tone and is asked again.
  Rig rig(Program::Puxan, "0{Enter}4{Enter}2{Enter}");
  Prepare(rig.R(), "R");
  AddResistor(rig.R(), 1, 2, 1.0);
  AddResistor(rig.R(), 2, 3, 2.0);
  AddResistor(rig.R(), 1, 3, 3.0);
  rig.R().CurrentKind = 'R';
  rig.Run([&] {
    ASSERT_EQ(ac_program::kRemoveChoice, rig.entry.ChooseElement());
    rig.entry.RemoveElement();
  });
  const ac_record::AcCircuitRecord& r = rig.R();
  EXPECT_EQ(1, rig.ErrorTones());
  EXPECT_EQ(2, r.ResistorCount);
  EXPECT_EQ(1, r.ResistorNodeA(2));
  EXPECT_EQ(3, r.ResistorNodeB(2));
  EXPECT_NEAR(1.0 / 3.0, r.ResistorConductance(2), 1E-12);
  // The last slot keeps what it held.
  EXPECT_EQ(1, r.ResistorNodeA(3));
  EXPECT_NEAR(1.0 / 3.0, r.ResistorConductance(3), 1E-12);
  const int row = rig.FindRow("R 2     1  -   3       3.000");
  ASSERT_NE(0, row);
  EXPECT_EQ("R 1     1  -   2       1.000", rig.Row(row - 1));
  EXPECT_EQ("", rig.Row(row + 1));
  EXPECT_EQ(0, rig.FindRow("To be removed"));
}

TEST(RemoveElement, DigitCountOfTheRemovalPrompt) {
  // PUXAN's field ends by itself after two digits, ZEPIN's after three.
  for (Program p : {Program::Puxan, Program::Zepin}) {
    Rig rig(p, "12");
    Prepare(rig.R(), "R");
    for (int i = 1; i <= 12; ++i) AddResistor(rig.R(), 1, 2, i);
    rig.R().CurrentKind = 'R';
    const int status = rig.RunSome([&] { rig.entry.RemoveElement(); });
    EXPECT_EQ(p == Program::Puxan ? 0 : platform::kExitKeysRanOut, status);
    EXPECT_EQ(p == Program::Puxan ? 11 : 12, rig.R().ResistorCount);
  }
}

TEST(RemoveElement, InductorLeadsToTheMutualInductances) {
  // L1..L3, M1 couples L2 and L3, M2 couples L1 and L3.  L1 goes: M2 goes with it,
  // M1 keeps its inductors under their new numbers, and the list of M comes up for
  // correction.
  Rig rig(Program::Puxan, "1{Enter}");
  Prepare(rig.R(), "LM");
  AddInductor(rig.R(), 1, 2, 1.0);
  AddInductor(rig.R(), 2, 3, 2.0);
  AddInductor(rig.R(), 3, 4, 3.0);
  AddMutual(rig.R(), 2, 3, 0.5);
  AddMutual(rig.R(), 1, 3, 0.2);
  rig.R().CurrentKind = 'L';
  EXPECT_EQ(platform::kExitKeysRanOut, rig.RunSome([&] { rig.entry.RemoveElement(); }));
  const ac_record::AcCircuitRecord& r = rig.R();
  EXPECT_EQ(2, r.InductorCount);
  EXPECT_EQ(1, r.MutualCount);
  EXPECT_EQ(1, r.CoupledInductorA(1));
  EXPECT_EQ(2, r.CoupledInductorB(1));
  EXPECT_EQ('M', r.CurrentKind);
  const int header = rig.FindRow("        La \x11\xC4\xC4\x10 Lb   k [%]");
  ASSERT_NE(0, header);
  EXPECT_EQ(std::string(80, '\xC4'), rig.Row(header - 1));
  EXPECT_EQ("M 1     1  -   2       50", rig.Row(header + 1));
  EXPECT_EQ("M(?)", rig.Row(header + 2));
}

TEST(RemoveElement, FollowUpRemovesAMutualAndComesBackToInductors) {
  // M3 names L3, which goes; of M1 and M2 left in the follow-up, M1 is removed.
  Rig rig(Program::Puxan, "3{Enter}0{Enter}1{Enter}");
  Prepare(rig.R(), "LM");
  AddInductor(rig.R(), 1, 2, 1.0);
  AddInductor(rig.R(), 2, 3, 2.0);
  AddInductor(rig.R(), 3, 4, 3.0);
  AddMutual(rig.R(), 1, 2, 0.5);
  AddMutual(rig.R(), 1, 2, 0.2);
  AddMutual(rig.R(), 1, 3, 0.3);
  rig.R().CurrentKind = 'L';
  rig.Run([&] { rig.entry.RemoveElement(); });
  const ac_record::AcCircuitRecord& r = rig.R();
  EXPECT_EQ(1, r.MutualCount);
  EXPECT_NEAR(0.2, r.MutualFactor(1), 1E-12);  // M2 moved into place 1
  EXPECT_NEAR(20.0, r.MutualSelfA(1), 1E-12);
  EXPECT_EQ('L', r.CurrentKind);
  EXPECT_EQ("LM", r.UsedElements.Str());
}

// The couplings are put right before the follow-up, so leaving it with Esc keeps
// no coupling on a removed or a wrong inductor: those naming the removed inductor
// go, the others follow their inductors' new numbers with their own data, and with
// none left M leaves the kinds in use and no follow-up comes.
TEST(RemoveElement, CouplingsArePutRightBeforeTheFollowUp) {
  struct Coupling {
    int a, b;
    double k;
  };
  struct Case {
    const char* name;
    int removed;
    std::vector<Coupling> before;
    std::vector<Coupling> after;
    std::vector<double> marks;  // MutualSelfA of the couplings left: where each came from
  };
  const Case cases[] = {
      {"a coupling on the removed inductor goes, a later one moves down", 1, {{1, 2, 0.5}, {2, 3, 0.6}},
       {{1, 2, 0.6}}, {20.0}},
      {"a coupling above the removed inductor is renumbered", 2, {{1, 3, 0.5}, {2, 3, 0.6}}, {{1, 2, 0.5}}, {10.0}},
      {"the last inductor goes with its couplings", 3, {{1, 3, 0.5}, {1, 2, 0.6}, {3, 2, 0.7}}, {{1, 2, 0.6}},
       {20.0}},
      {"no coupling left", 1, {{1, 2, 0.5}}, {}, {}},
      {"none of three left", 2, {{1, 2, 0.5}, {2, 3, 0.6}, {3, 2, 0.7}}, {}, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Rig rig(Program::Puxan, std::to_string(k.removed) + "{Enter}{Esc}");
    Prepare(rig.R(), "LM");
    for (int i = 1; i <= 3; ++i) AddInductor(rig.R(), i, i + 1, i);
    for (const Coupling& m : k.before) AddMutual(rig.R(), m.a, m.b, m.k);
    rig.R().CurrentKind = 'L';
    const int status = rig.RunSome([&] { rig.entry.RemoveElement(); });
    const ac_record::AcCircuitRecord& r = rig.R();
    EXPECT_EQ(2, r.InductorCount);
    ASSERT_EQ(static_cast<int>(k.after.size()), r.MutualCount);
    for (int i = 1; i <= r.MutualCount; ++i) {
      const Coupling& m = k.after[i - 1];
      EXPECT_EQ(m.a, r.CoupledInductorA(i));
      EXPECT_EQ(m.b, r.CoupledInductorB(i));
      EXPECT_NEAR(m.k, r.MutualFactor(i), 1E-12);
      EXPECT_NEAR(k.marks[i - 1], r.MutualSelfA(i), 1E-12);
    }
    EXPECT_EQ(0, status);
    if (k.after.empty()) {
      // No follow-up: the Esc is left unread, M is out of use, no list of M came up.
      EXPECT_EQ("L", r.UsedElements.Str());
      EXPECT_EQ(0, rig.FindRow("M(?)"));
      EXPECT_EQ(0, rig.FindRow("Lb   k [%]"));
    } else {
      // The follow-up listed the couplings as they are left, and Esc ended it.
      EXPECT_EQ("LM", r.UsedElements.Str());
      const int header = rig.FindRow("        La \x11\xC4\xC4\x10 Lb   k [%]");
      ASSERT_NE(0, header);
      for (int i = 1; i <= r.MutualCount; ++i) {
        const Coupling& m = k.after[i - 1];
        EXPECT_EQ("M " + std::to_string(i) + "     " + std::to_string(m.a) + "  -   " + std::to_string(m.b) +
                      "       " + std::to_string(static_cast<int>(m.k * 100.0 + 0.5)),
                  rig.Row(header + i));
      }
      EXPECT_EQ(std::string(80, '\xCD'), rig.Row(header + r.MutualCount + 1));
    }
    EXPECT_EQ('L', r.CurrentKind);
    EXPECT_EQ(0, rig.ErrorTones());
  }
}

TEST(RemoveElement, OneInductorLeftDropsTheMutuals) {
  Rig rig(Program::Puxan, "2{Enter}");
  Prepare(rig.R(), "LM");
  AddInductor(rig.R(), 1, 2, 1.0);
  AddInductor(rig.R(), 2, 3, 2.0);
  AddMutual(rig.R(), 1, 2, 0.5);
  rig.R().CurrentKind = 'L';
  rig.Run([&] { rig.entry.RemoveElement(); });
  EXPECT_EQ(1, rig.R().InductorCount);
  EXPECT_EQ(0, rig.R().MutualCount);
  EXPECT_EQ("L", rig.R().UsedElements.Str());
  EXPECT_EQ('M', rig.R().KindOrder[1]);  // stamps nothing without elements
  EXPECT_EQ(0, rig.FindRow("M(?)"));
}

}  // namespace
}  // namespace ac_entry_test
