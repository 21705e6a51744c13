// The Change menu end to end: its line, the node pairs without the node count, Rg
// and Rl, another circuit loaded with the graph settings kept (and the case of no
// circuit file), and a circuit file written again after a load.
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/kwel/graphics_check.h"
#include "tests/puxan/puxan_session.h"

namespace {

using puxan_test::Pair;
using puxan_test::RcAtMenu;
using puxan_test::RcLowPass;
using puxan_test::Session;

TEST(ChangeMenu, ItsLineListsTheKindsAndCommands) {
  Session s;
  ASSERT_EQ(platform::kExitKeysRanOut, s.Run(RcAtMenu() + "C"));
  EXPECT_EQ(std::string(15, ' ') + " Change: R, C, tErminate, Nodes, File, Quit;", s.Row(3));
  EXPECT_EQ('Z', s.Rec().LastMode);
}

TEST(ChangeMenu, NodesAsksThePairsButNotTheNodeCount) {
  Session s;
  ASSERT_EQ(platform::kExitKeysRanOut, s.Run(RcAtMenu() + "CN{snap nodes}" + Pair(2, 3) + Pair(1, 3) + "{snap after}"));
  EXPECT_EQ("Input nodes : 1 - 3, Output nodes : 2 - 3", s.Snapshot("nodes")[0]);
  for (const std::string& row : s.Snapshot("after")) {
    EXPECT_EQ(std::string::npos, row.find("Number of nodes")) << row;
    EXPECT_EQ(std::string::npos, row.find("Reference frequency")) << row;
  }
  EXPECT_EQ(2, s.Rec().InputPlus);
  EXPECT_EQ(1, s.Rec().OutputPlus);
  EXPECT_EQ(3, s.Rec().NodeCount);
  EXPECT_DOUBLE_EQ(1.0, s.Rec().ReferenceFrequency);
}

// Enter in both fields of the output pair keeps the pair shown above them (2 - 3 of
// four nodes), not the node count.
TEST(ChangeMenu, NodesEnterKeepsTheOutputPairShown) {
  Session s;
  const std::string circuit = "KR{Enter}4{Enter}" + Pair(1, 4) + Pair(2, 3) + "K1{Enter}G" + "1{Enter}" + Pair(1, 2) +
                              "1{Enter}G" + "0.05{Enter}1{Enter}N";
  ASSERT_EQ(platform::kExitKeysRanOut, s.Run(circuit + "CN{Enter}{Enter}{Enter}{Enter}{snap after}"));
  const auto after = s.Snapshot("after");
  EXPECT_EQ("Input nodes : 1 - 4, Output nodes : 2 - 3", after[0]);
  EXPECT_NE(after.end(), std::find(after.begin(), after.end(), "Output nodes : 2  -   3"));
  EXPECT_EQ(2, s.Rec().OutputPlus);
  EXPECT_EQ(3, s.Rec().OutputMinus);
  EXPECT_EQ(1, s.Rec().InputPlus);
  EXPECT_EQ(4, s.Rec().InputMinus);
}

TEST(ChangeMenu, TerminateShowsAndTakesRgAndRl) {
  Session s;
  ASSERT_EQ(platform::kExitKeysRanOut, s.Run(RcAtMenu("0.05", "10") + "CE{snap rg}2{Enter}8{Enter}"));
  EXPECT_EQ("Rg =    0.050 k\u03A9, Rl =   10.000 k\u03A9", s.Snapshot("rg")[0]);
  EXPECT_DOUBLE_EQ(2.0, s.Rec().SourceResistance);
  EXPECT_DOUBLE_EQ(8.0, s.Rec().LoadResistance);
  EXPECT_DOUBLE_EQ(1.0, s.Rec().PowerGainFactor);
}

TEST(ChangeMenu, AKindReentersAnElementAndOffersTheSave) {
  Session s;
  ASSERT_EQ(platform::kExitKeysRanOut, s.Run(RcAtMenu() + "CR1{Enter}" + Pair(1, 2) + "4{Enter}{snap save}N"));
  EXPECT_DOUBLE_EQ(0.25, s.Rec().ResistorConductance(1));
  EXPECT_NE(std::string::npos, s.Snapshot("save").back().find("Numeric") + 1);
  bool asked = false;
  for (const std::string& row : s.Snapshot("save")) asked = asked || row == "Save to disk ?";
  EXPECT_TRUE(asked);
}

// The record keeps which command was chosen, as a save writes it: a kind marks
// itself chosen, tErminate and Nodes leave their own letters as the current kind.
TEST(ChangeMenu, TheRecordKeepsWhatWasChosen) {
  Session kind;
  ASSERT_EQ(platform::kExitKeysRanOut, kind.Run(RcAtMenu() + "CR1{Enter}" + Pair(1, 2) + "4{Enter}N"));
  EXPECT_EQ(1, kind.Rec().ChangeKindChosen);
  EXPECT_EQ('R', kind.Rec().CurrentKind);
  for (const auto& [keys, current] : {std::pair{"CE", 'Z'}, std::pair{"CN", 'U'}}) {
    Session s;
    ASSERT_EQ(platform::kExitKeysRanOut, s.Run(RcAtMenu() + keys)) << keys;
    EXPECT_EQ(current, s.Rec().CurrentKind) << keys;
    EXPECT_EQ(0, s.Rec().ChangeKindChosen) << keys;
  }
}

TEST(ChangeFile, WithoutACircuitFileTheCircuitStaysAndTheProgramGoesOn) {
  Session s;
  EXPECT_EQ(0, s.Run(RcAtMenu() + "CF{snap nofile}" + "CQ{snap later}" + "N1{Enter}Q"));
  const auto shown = s.Snapshot("nofile");
  EXPECT_EQ("   There is no file  *.PUX on the disk.", shown[0]);
  EXPECT_EQ(std::string(11, ' ') + "Numeric / U graph / P graph / Change / List / Quit", shown[24]);
  for (const std::string& row : s.Snapshot("later")) EXPECT_EQ(std::string::npos, row.find("There is no file"));
  EXPECT_EQ(1, s.Rec().ResistorCount);
  EXPECT_EQ(1, s.Rec().CapacitorCount);
  EXPECT_EQ(0, s.Rec().NoFileFlag);
}

TEST(ChangeFile, AnotherCircuitKeepsTheGraphSettings) {
  Session s;
  // A circuit saved as ONE.PUX (Rl = 1 kOhm), then a run that draws a graph of its
  // own circuit and loads ONE.
  ASSERT_EQ(0, s.Run(RcLowPass("1", "159.155", "0.001", "1") + "YONE{Enter}Q"));
  const std::string graph = "U0.1{Enter}100{Enter}20{Enter}-40{Enter}10{Enter}GD";
  ASSERT_EQ(platform::kExitKeysRanOut, s.Run(RcAtMenu() + graph + "CF" + "ONE{Enter}{snap loaded}U{snap ask}"));
  const ac_record::AcCircuitRecord& r = s.Rec();
  EXPECT_DOUBLE_EQ(1.0, r.LoadResistance) << "the circuit of ONE.PUX";
  EXPECT_EQ("ONE.PUX", r.CircuitFileName.Str());
  EXPECT_NEAR(0.1, r.BandStart, 1e-12);
  EXPECT_DOUBLE_EQ(100.0, r.BandEnd);
  EXPECT_DOUBLE_EQ(20.0, r.GainHigh);
  EXPECT_DOUBLE_EQ(-40.0, r.GainLow);
  EXPECT_DOUBLE_EQ(10.0, r.GainStep);
  EXPECT_EQ(1, r.DecadeGrid);
  EXPECT_EQ(3, r.DrawColour) << "the colour the Change command chose survives the load";
  EXPECT_EQ('Z', r.LastMode);
  bool summary = false;
  for (const std::string& row : s.Snapshot("loaded")) summary = summary || row == "Number of nodes : 3";
  EXPECT_TRUE(summary);
}

// Change -> F into a circuit of another frequency unit (the MHz quarter-wave line
// after a graph in kHz): the next graph of the same letter is new, its settings asked
// in the new unit, also after a numeric result; a circuit of the graph's unit has the
// kept graph offered.
TEST(ChangeFile, AnotherFrequencyUnitGetsANewGraph) {
  const struct {
    const char* file;
    const char* between;
    bool fresh;
  } cases[] = {{"QWLINE", "", true}, {"QWLINE", "N1{Enter}", true}, {"RCLOW", "", false}};
  for (const auto& k : cases) {
    Session s;
    for (const char* name : {"QWLINE.PUX", "RCLOW.PUX"})
      std::filesystem::copy_file(std::filesystem::path(EXAMPLES_DIR) / name, s.Dir() / name);
    const std::string graph = "U0.1{Enter}100{Enter}20{Enter}-40{Enter}10{Enter}GD";
    const std::string name = std::string(k.file) + k.between;
    EXPECT_EQ(platform::kExitKeysRanOut,
              s.Run(RcAtMenu() + graph + "CF" + k.file + "{Enter}" + k.between + "U{snap next}"))
        << name;
    EXPECT_EQ(!k.fresh, s.Machine().Graphics().InGraphicsMode()) << name;
    if (k.fresh) {
      const auto next = s.Snapshot("next");
      EXPECT_EQ("Band [MHz]:", next.empty() ? "(no text screen)" : next[0]) << name;
    } else {
      EXPECT_TRUE(kwel_test::ShowsText(s.Machine().Graphics(), "* * Clear this graph ? * *", 350, 345,
                                       platform::GraphicsDevice::kCenterText, platform::GraphicsDevice::kCenterText, 6))
          << name;
    }
  }
}

// Change -> File is left with Esc — at the question offering the circuit's own
// file, at the name prompt after N, after a file that is not there, while a name is
// typed, and in the picker — back to a cleared screen and the menu with the circuit
// as it was, its unsaved change and its file name included: its listing is that of
// the circuit before the File command.
TEST(ChangeFile, EscLeavesTheChooserWithTheCircuitUnchanged) {
  const std::string changed = "DRCLOW{Enter}CR1{Enter}{Enter}{Enter}2{Enter}N";  // R1 2 kOhm, not saved
  const auto folder = [](Session& s) {
    for (const char* name : {"RCLOW.PUX", "QWLINE.PUX"})
      std::filesystem::copy_file(std::filesystem::path(EXAMPLES_DIR) / name, s.Dir() / name);
  };
  Session before;
  folder(before);
  ASSERT_EQ(platform::kExitKeysRanOut, before.Run(changed + "L"));
  const std::string listing = before.ReadFile("RCLOW.PU0");
  ASSERT_NE(std::string::npos, listing.find("2.000")) << listing;

  const std::string menu = std::string(11, ' ') + "Numeric / U graph / P graph / Change / List / Quit";
  for (const char* way : {"{Esc}", "N{Esc}", "NMISSING{Enter}{Esc}", "NQW{Esc}", "N{Up}{Esc}"}) {
    Session s;
    folder(s);
    EXPECT_EQ(platform::kExitKeysRanOut, s.Run(changed + "CF" + way + "{snap menu}L")) << way;
    const auto shown = s.Snapshot("menu");
    EXPECT_EQ(25u, shown.size()) << way;
    for (std::size_t row = 0; row + 1 < shown.size(); ++row) EXPECT_EQ("", shown[row]) << way << " row " << row + 1;
    EXPECT_EQ(menu, shown.empty() ? std::string() : shown.back()) << way;
    EXPECT_EQ(listing, s.ReadFile("RCLOW.PU0")) << way;
    EXPECT_EQ("RCLOW.PUX", s.Rec().CircuitFileName.Str()) << way;
    EXPECT_NE('S', s.Rec().CurrentKind) << way << ": no load left pending";
  }
}

// A file whose reference frequency is 0 or below (no entry stores one; every analysis
// frequency is divided by it) is refused with its reason, the chooser asks again, and
// the circuit in memory stays as typed.
TEST(ChangeFile, AReferenceFrequencyNotAbove0IsRefusedAndTheCircuitKept) {
  Session s;
  ASSERT_EQ(0, s.Run(RcLowPass("1", "159.155", "0.001", "1") + "YONE{Enter}Q"));
  const std::string good = s.ReadFile("ONE.PUX");
  ASSERT_EQ(sizeof(ac_record::AcCircuitRecord), good.size());
  for (const auto& [name, frequency] : {std::pair{"ZERO.PUX", 0.0}, std::pair{"MINUS.PUX", -1.0}}) {
    std::string bad = good;
    const base::Real6 stored = frequency;
    bad.replace(offsetof(ac_record::AcCircuitRecord, ReferenceFrequency), sizeof stored,
                reinterpret_cast<const char*>(stored.bytes), sizeof stored);
    std::ofstream(s.Dir() / name, std::ios::binary) << bad;
  }
  ASSERT_EQ(platform::kExitKeysRanOut, s.Run(RcAtMenu() + "CF" + "ZERO{Enter}MINUS{Enter}"));
  for (const std::string name : {"ZERO.PUX", "MINUS.PUX"}) {
    EXPECT_NE(0, s.FindRow("\x10\x10 File " + name + " is no usable circuit: ReferenceFrequency is not above 0 \x11\x11"))
        << name;
  }
  EXPECT_EQ(2, s.ErrorTones());
  const ac_record::AcCircuitRecord& r = s.Rec();
  EXPECT_DOUBLE_EQ(1.0, r.ReferenceFrequency);
  EXPECT_DOUBLE_EQ(1000.0, r.LoadResistance) << "the typed circuit, not that of a file";
  EXPECT_EQ(1, r.ResistorCount);
  EXPECT_EQ(1, r.CapacitorCount);
}

TEST(CircuitFile, LoadedAndSavedAgainGivesTheSameFile) {
  Session s;
  ASSERT_EQ(0, s.Run(RcLowPass("1", "150", "0.05", "10") + "YA{Enter}Q"));
  const std::string typed = s.ReadFile("A.PUX");
  ASSERT_EQ(8704u, typed.size());
  // Load, then the Change menu's save offer under a new name, twice.
  const std::string resave = "CR{Esc}YN";
  ASSERT_EQ(0, s.Run("DA{Enter}" + resave + "B{Enter}Q"));
  ASSERT_EQ(0, s.Run("DB{Enter}" + resave + "C{Enter}Q"));
  const std::string once = s.ReadFile("B.PUX");
  const std::string twice = s.ReadFile("C.PUX");
  ASSERT_EQ(8704u, once.size());
  // The circuit file name inside (offset 304, 13 bytes) is the name it was saved as.
  auto without = [](std::string image) {
    image.replace(304, 13, 13, '\0');
    return image;
  };
  EXPECT_EQ(without(once), without(twice)) << "a load and a save change nothing";
  // Against the typed file only the run's own state differs: the picture name (a
  // typed circuit's "anonym", emptied by a load), the menu and work letters, the
  // change flag, the curve colour and the kind-name text of the prompts.
  const std::pair<std::size_t, std::size_t> state[] = {{304, 13}, {317, 13}, {381, 26}, {422, 7},
                                                       {454, 6},  {8634, 1}, {8638, 1}};
  std::string a = typed, b = once;
  for (const auto& [at, n] : state) {
    a.replace(at, n, n, '\0');
    b.replace(at, n, n, '\0');
  }
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << "offset " << i;
}

// A transformer (R1 1-2 100 Ohm; L 2-3 1 mH and L 4-3 4 mH, Q 50, coupled at 95 %;
// Rg 50 Ohm, Rl 1 kOhm; input 1-3, output 4-3, kHz, reference 1 kHz), with
// `extra` an inductor typed before the two and coupled to the first of them.  Ends
// at the main menu.
std::string Transformer(bool extra) {
  std::string keys = "KRM{Enter}4{Enter}" + Pair(1, 3) + Pair(4, 3) + "K1{Enter}G" + "1{Enter}" + Pair(1, 2) +
                     "0.1{Enter}G";
  keys += extra ? "3{Enter}" + Pair(2, 3) + "2{Enter}50{Enter}" : "2{Enter}";
  keys += Pair(2, 3) + "1{Enter}50{Enter}" + Pair(4, 3) + "4{Enter}50{Enter}G";
  keys += extra ? "2{Enter}" + Pair(1, 2) + "30{Enter}" + Pair(2, 3) + "95{Enter}G"
                : "1{Enter}" + Pair(1, 2) + "95{Enter}G";
  return keys + "0.05{Enter}1{Enter}N";
}

// The listing and the numeric screen at 1.5 kHz after `change` at the main menu.
std::pair<std::string, std::vector<std::string>> ListedAndComputed(Session& s, bool extra,
                                                                   const std::string& change) {
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run(Transformer(extra) + change + "LN1.5{Enter}{snap numeric}"));
  return {s.ReadFile("!.PU0"), s.Snapshot("numeric")};
}

// Removing the extra inductor takes its coupling away and moves the transformer's
// coupling onto the inductors' new numbers: after Esc at the follow-up the listing
// and the numeric result are those of the transformer typed alone.
TEST(ChangeInductor, RemovingOneLeavesNoStaleCoupling) {
  Session s;
  const auto typed = ListedAndComputed(s, false, "");
  const auto changed = ListedAndComputed(s, true, "CL0{Enter}1{Enter}{snap followup}{Esc}N");
  const auto followUp = s.Snapshot("followup");
  EXPECT_NE(followUp.end(), std::find(followUp.begin(), followUp.end(), "M 1     1  -   2       95"));
  EXPECT_EQ(followUp.end(), std::find(followUp.begin(), followUp.end(), "M 2     1  -   2       95"));
  EXPECT_EQ(1, s.Rec().MutualCount);
  EXPECT_NE(std::string::npos, typed.first.find("M 1     1  -   2       95"));
  EXPECT_EQ(typed.first, changed.first);
  EXPECT_EQ(typed.second, changed.second);
  EXPECT_NE(std::string::npos, changed.second[0].find("Frequency f=  1.500 kHz"));
}

// With the coupled pair L1-L2 of three inductors, removing L1 leaves no coupling: M
// leaves the kinds in use without a follow-up, and the listing holds none.
TEST(ChangeInductor, RemovingOneOfACoupledPairLeavesMOut) {
  Session s;
  const std::string keys = "KLM{Enter}3{Enter}" + Pair(1, 3) + Pair(2, 3) + "K1{Enter}G" + "3{Enter}" + Pair(1, 2) +
                           "1{Enter}50{Enter}" + Pair(2, 3) + "2{Enter}50{Enter}" + Pair(1, 3) + "3{Enter}50{Enter}G" +
                           "1{Enter}" + Pair(1, 2) + "50{Enter}G" + "0.05{Enter}1{Enter}N";
  ASSERT_EQ(platform::kExitKeysRanOut, s.Run(keys + "CL0{Enter}1{Enter}{snap save}NL"));
  EXPECT_EQ("L", s.Rec().UsedElements.Str());
  EXPECT_EQ(0, s.Rec().MutualCount);
  const auto save = s.Snapshot("save");
  EXPECT_NE(save.end(), std::find(save.begin(), save.end(), "Save to disk ?"));
  EXPECT_EQ(save.end(), std::find_if(save.begin(), save.end(), [](const std::string& row) {
              return row.find("M(?)") != std::string::npos;
            }));
  const std::string listed = s.ReadFile("!.PU0");
  EXPECT_NE(std::string::npos, listed.find("L 2"));
  EXPECT_EQ(std::string::npos, listed.find("M 1"));
  EXPECT_EQ(0, s.ErrorTones());
}

}  // namespace
