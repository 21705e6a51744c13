// The Change command: re-entering, appending and removing elements with the
// renumbering a removal causes, the mutual inductances after an inductor goes, the
// node settings, and a circuit file written again after a load.
#include <algorithm>
#include <string>
#include <vector>

#include "kwel_session.h"

namespace {

using kwel_test::Nodes;
using kwel_test::Session;

// E1 (1-3) a step; R1 1-2 1 kΩ, R2 2-3 2 kΩ, R3 1-3 3 kΩ.  Ends at the main menu.
std::string ThreeResistors() {
  return "KR{Enter}2" + Nodes(3, 3, 1, 2) + "1{Enter}1{Enter}3{Enter}2{Enter}1{Enter}1{Enter}0{Enter}G" +
         "3{Enter}1{Enter}2{Enter}1{Enter}2{Enter}3{Enter}2{Enter}1{Enter}3{Enter}3{Enter}GN";
}

TEST(RemoveElement, LaterElementsMoveUpWithTheirValues) {
  Session s;
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run(ThreeResistors() + "CR0{Enter}{snap remove}2{Enter}{snap after}"));
  const kwel_record::CircuitRecord& r = s.Rec();
  EXPECT_EQ(2, r.ResistorCount);
  EXPECT_EQ(1, r.ResistorNodeA(2));
  EXPECT_EQ(3, r.ResistorNodeB(2));
  EXPECT_NEAR(1.0 / 3.0, r.ResistorConductance(2), 1e-11);
  EXPECT_EQ("Remove R(?):", s.Snapshot("remove")[5]);
  // The list as it was, the double rule, then the two elements left.
  const auto shown = s.Snapshot("after");
  EXPECT_EQ("resit.   nodes      [k\u03A9]", shown[0]);
  EXPECT_EQ("R 2      2  -  3      2.000", shown[2]);
  EXPECT_EQ("R 1      1  -  2      1.000", shown[5]);
  EXPECT_EQ("R 2      1  -  3      3.000", shown[6]);
  EXPECT_EQ("", shown[7]);
  EXPECT_EQ("Save on the disk ?", shown[8]);
}

TEST(ChooseElement, EditAppendAndTheLimits) {
  Session s;
  // R 2 re-entered as 2-1 with 5 kΩ; then R 4 appended; then 6 (beyond the next) is refused.
  EXPECT_EQ(platform::kExitKeysRanOut,
            s.Run(ThreeResistors() + "C{snap menu}R{snap choose}2{Enter}2{Enter}1{Enter}5{Enter}N" +
                  "CR4{Enter}3{Enter}2{Enter}7{Enter}N" + "CR6{Enter}{Esc}N"));
  const kwel_record::CircuitRecord& r = s.Rec();
  EXPECT_EQ(4, r.ResistorCount);
  EXPECT_EQ(2, r.ResistorNodeA(2));
  EXPECT_EQ(1, r.ResistorNodeB(2));
  EXPECT_NEAR(0.2, r.ResistorConductance(2), 1e-11);
  EXPECT_NEAR(1.0 / 7.0, r.ResistorConductance(4), 1e-11);
  EXPECT_EQ(1, s.ErrorTones()) << "6 is more than one above the last";
  EXPECT_EQ(" Change: E, R, Nodes, File;", s.Snapshot("menu")[1]);
  EXPECT_EQ("R(?)", s.Snapshot("choose")[4]);
}

TEST(ChooseElement, TheLastElementStaysAndAFullKindTakesNoMore) {
  Session s;
  std::string keys = "KR{Enter}2" + Nodes(2, 2, 1, 2) + "1{Enter}1{Enter}2{Enter}2{Enter}1{Enter}1{Enter}0{Enter}G" +
                     "49{Enter}";
  for (int i = 0; i < 49; ++i) keys += "1{Enter}2{Enter}1{Enter}";
  keys += "GN";
  keys += "CE0{Enter}N";                      // the only source cannot be removed
  keys += "CR50{Enter}1{Enter}2{Enter}4{Enter}N";  // the fiftieth resistor
  keys += "CR51{Enter}{Esc}N";                // no room for a 51st
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run(keys));
  EXPECT_EQ(1, s.Rec().SourceCount);
  EXPECT_EQ(50, s.Rec().ResistorCount);
  EXPECT_DOUBLE_EQ(0.25, s.Rec().ResistorConductance(50));
  EXPECT_EQ(2, s.ErrorTones());
}

// E1 (1-3); L1 1-2 4, L2 2-3 9 (and L3 1-3 16 when three); the couplings given as
// "La Lb k" triples (by default M1 between L1 and L2 at 50 %).
std::string Coupled(int inductors, const std::vector<std::string>& couplings = {"1 2 50"}) {
  std::string keys = "Km{Enter}2" + Nodes(3, 3, 1, 2) + "1{Enter}1{Enter}3{Enter}2{Enter}1{Enter}1{Enter}0{Enter}G" +
                     std::to_string(inductors) + "{Enter}1{Enter}2{Enter}4{Enter}1{Enter}2{Enter}3{Enter}9{Enter}1{Enter}";
  if (inductors == 3) keys += "1{Enter}3{Enter}16{Enter}1{Enter}";
  keys += "G" + std::to_string(couplings.size()) + "{Enter}";
  for (const std::string& c : couplings) {
    for (char ch : c) keys += ch == ' ' ? std::string("{Enter}") : std::string(1, ch);
    keys += "{Enter}";
  }
  return keys + "GN";
}

TEST(RemoveInductor, OneLeftTakesTheCouplingsAway) {
  Session s;
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run(Coupled(2) + "CL0{Enter}1{Enter}N" + "C{snap menu}MN"));
  const kwel_record::CircuitRecord& r = s.Rec();
  EXPECT_EQ(1, r.InductorCount);
  EXPECT_EQ(0, r.CouplingCount);
  EXPECT_EQ("EL", r.UsedElements.Str());
  EXPECT_EQ('M', r.ElementOrder(3)) << "M stays in the Change menu";
  EXPECT_EQ(" Change: E, L, M, Nodes, File;", s.Snapshot("menu")[1]);
  EXPECT_EQ(1, s.ErrorTones()) << "a coupling needs two inductors";
}

TEST(RemoveInductor, TheCouplingsAreOfferedAtOnce) {
  Session s;
  // M1 couples L2 and L3.  Remove L1; the coupling list comes up with M1 already on
  // the inductors' new numbers; M1 is entered again at 60 %.
  EXPECT_EQ(platform::kExitKeysRanOut,
            s.Run(Coupled(3, {"2 3 50"}) + "CL0{Enter}1{Enter}{snap couplings}1{Enter}1{Enter}2{Enter}60{Enter}N"));
  const kwel_record::CircuitRecord& r = s.Rec();
  EXPECT_EQ(2, r.InductorCount);
  EXPECT_DOUBLE_EQ(9.0, r.Inductance(1));
  EXPECT_DOUBLE_EQ(16.0, r.Inductance(2));
  EXPECT_EQ(1, r.CouplingCount);
  EXPECT_NEAR(0.6 * 12.0, r.MutualInductance(1), 1e-10) << "k / 100 * sqrt(9 * 16)";
  EXPECT_EQ('L', r.CurrentKind);
  const auto snap = s.Snapshot("couplings");
  const auto at = [&](const std::string& line) { return std::find(snap.begin(), snap.end(), line) != snap.end(); };
  EXPECT_TRUE(at("L 1      2  -  3   9.000     1.0"));
  EXPECT_TRUE(at("L 2      1  -  3  16.000     1.0"));
  EXPECT_TRUE(at("        La \u25C4\u2500\u2500\u25BA Lb   k [%]"));
  EXPECT_TRUE(at("M 1      1  -  2     50"));
  EXPECT_TRUE(at("M(?)"));
}

// Removing an inductor: couplings naming it go, couplings naming later inductors
// follow their new numbers even when the user leaves the follow-up with Esc.
TEST(RemoveInductor, CouplingsFollowTheRenumbering) {
  Session s;
  // M1 L1-L2 50 %, M2 L2-L3 60 %.  Remove L1: M1 goes, M2 becomes M1 on L1-L2.
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run(Coupled(3, {"1 2 50", "2 3 60"}) + "CL0{Enter}1{Enter}{Esc}N"));
  const kwel_record::CircuitRecord& r = s.Rec();
  EXPECT_EQ(2, r.InductorCount);
  ASSERT_EQ(1, r.CouplingCount);
  EXPECT_EQ(1, r.CouplingInductorA(1));
  EXPECT_EQ(2, r.CouplingInductorB(1));
  EXPECT_DOUBLE_EQ(60.0, r.CouplingPercent(1));
  EXPECT_NEAR(0.6 * 12.0, r.MutualInductance(1), 1e-10) << "k / 100 * sqrt(9 * 16), the same two inductors";
  EXPECT_EQ("ELM", r.UsedElements.Str());
}

TEST(RemoveInductor, NoCouplingLeftTakesTheCouplingsAway) {
  Session s;
  // M1 couples L1 and L2; removing L1 leaves no coupling: no follow-up is offered,
  // and N answers "Save on the disk ?".
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run(Coupled(3) + "CL0{Enter}1{Enter}N{snap menu}"));
  const kwel_record::CircuitRecord& r = s.Rec();
  EXPECT_EQ(2, r.InductorCount);
  EXPECT_EQ(0, r.CouplingCount);
  EXPECT_EQ("EL", r.UsedElements.Str());
  EXPECT_EQ('L', r.CurrentKind);
  const auto menu = s.Snapshot("menu");
  EXPECT_TRUE(std::find_if(menu.begin(), menu.end(), [](const std::string& l) {
                return l.find("Numeric / Graphic / Change / List / Quit") != std::string::npos;
              }) != menu.end());
}

TEST(ChangeNodes, ReferenceAndScopeNodes) {
  Session s;
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run(ThreeResistors() + "CN{snap nodes}1{Enter}3{Enter}2{Enter}N"));
  EXPECT_EQ("Reference node : 3, scope nodes : 1 - 2", s.Snapshot("nodes")[0]);
  EXPECT_EQ(1, s.Rec().ReferenceNode);
  EXPECT_EQ(3, s.Rec().ScopeNode1);
  EXPECT_EQ(2, s.Rec().ScopeNode2);
  EXPECT_EQ(3, s.Program().Map()[1]);
  EXPECT_EQ(1, s.Program().Map()[3]);
}

TEST(CircuitFile, SavedLoadedAndSavedAgainIsTheSameFile) {
  // On a monochrome screen a Change command keeps the curve colour, so the record
  // a second run saves differs from the first only where a load keeps its own value.
  const auto mono = platform::GraphicsDevice::Adapter::EgaMono;
  Session s;
  EXPECT_EQ(0, s.Run(kwel_test::RcLowPass() + "YRC{Enter}" + "G0{Enter}510{Enter}100{Enter}-0.5{Enter}1.5{Enter}0.5{Enter}GD" +
                         "CKYYQ",
                     mono));
  const std::string first = s.ReadFile("RC.KWE");
  ASSERT_EQ(10752u, first.size());
  EXPECT_EQ('G', first[5795]);
  // Offset 5798: the set {O, P}, one bit for code c in bit c mod 8 of byte c div 8.
  for (int code = 0; code < 256; ++code) {
    const bool member = code == 'O' || code == 'P';
    EXPECT_EQ(member, ((static_cast<unsigned char>(first[5798 + code / 8]) >> (code % 8)) & 1) != 0) << code;
  }
  EXPECT_EQ(0, s.Run("DRC{Enter}CKYYQ", mono));
  const std::string second = s.ReadFile("RC.KWE");
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    if (i == 5795) {
      EXPECT_EQ('u', second[i]) << "LastDisplay keeps the value from before the load";
    } else {
      EXPECT_EQ(first[i], second[i]) << "byte " << i;
    }
  }
}

}  // namespace
