// Scripted sessions of the chart command's keep-or-clear rule and the Change menu:
// which chart command offers the kept chart, what N draws over it, which ones ask the
// settings again, the Change menu's Q and F, and a key that ends a long locus run.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "tests/zepin/program_session.h"

namespace zepin_test {
namespace {

const std::string kClearQuestion = "* * To clear old graph ? * *";
const std::string kPictureQuestion = "Text / Save to disk / Don't save";
constexpr int kStatusColour = 6;

// I, a change, I: the old chart comes back with the question; N draws the new locus
// over it, dotted, in the next colour, with the same band, markers and reference.
TEST(StateTable, ChangeThenSameChartOffersTheKeptChart) {
  ProgramSession s;
  const std::string before = LoadSeriesRlc() + SeriesRlcChart() + "D" + ChangeResistor() + "I";
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run(before));
  EXPECT_EQ(s.GraphicsTextColour(kClearQuestion), kStatusColour);
  const int solid = s.ChartPixels(2);
  EXPECT_GT(solid, 200) << "the first locus, restored";
  EXPECT_EQ(s.ChartPixels(3), 0);

  EXPECT_EQ(platform::kExitKeysRanOut, s.Run(before + "N"));
  EXPECT_EQ(s.GraphicsTextColour(kPictureQuestion), kStatusColour);
  EXPECT_EQ(s.Rec().DrawColour, 3);
  // The first locus stays, solid; the second, a different curve (R1 halved), in
  // colour 3 and dotted.
  EXPECT_GT(s.ChartPixels(2), solid * 3 / 4);
  EXPECT_LT(s.IsolatedPercent(2), 10);
  EXPECT_GT(s.ChartPixels(3), 50);
  EXPECT_GT(s.IsolatedPercent(3), 25);
  // No settings were asked: the readout shows the old band and markers again, in
  // the new colour.
  for (const char* row : {"  0.50 MHz: ", "  1.00 MHz: ", "  3.00 MHz: ", "  5.00 MHz: ", "refer. admit.  10.000 mS."}) {
    EXPECT_TRUE(s.GraphicsTextStarts(row, 3)) << row;
  }
}

// The colour of the chart's grid on the VGA: the commonest colour of the real axis
// (dotted, crossed by a locus in a few places) but the background's.
int AxisColour(const ProgramSession& s) {
  int count[16] = {};
  for (int x = 218; x <= 628; ++x) ++count[s.Graphics().GetPixel(x, 220) & 15];
  int commonest = 1;
  for (int c = 2; c < 16; ++c)
    if (count[c] > count[commonest]) commonest = c;
  return commonest;
}

// Every locus drawn over a kept chart shows: none is in the colour of the chart's
// background or of its grid.
TEST(StateTable, EveryLocusColourShowsOnTheChart) {
  std::set<int> colours;
  for (int changes = 1; changes <= 14; ++changes) {
    ProgramSession s;
    std::string keys = LoadSeriesRlc() + SeriesRlcChart() + "D";
    for (int i = 0; i < changes; ++i) keys += "CQ";
    ASSERT_EQ(platform::kExitKeysRanOut, s.Run(keys + "IN")) << changes;
    const platform::GraphicsDevice& g = s.Graphics();
    const int colour = s.Rec().DrawColour;
    using G = platform::GraphicsDevice;
    EXPECT_NE(G::kPalette[static_cast<std::size_t>(colour)], G::kPalette[static_cast<std::size_t>(g.GetBkColor())])
        << changes << " changes: colour " << colour;
    EXPECT_NE(AxisColour(s), colour) << changes << " changes: the grid's colour";
    EXPECT_GT(s.ChartPixels(colour), 50) << changes << " changes: the new locus";
    colours.insert(colour);
  }
  EXPECT_EQ(12u, colours.size()) << "2 to 14 but the background's 7, each in turn";
}

// Over a kept chart the old readout is cleared whole, its last digits at x 251
// included: the readout's texts show what those of a new chart of the changed
// circuit show (in another colour; the legends left of x 10 are dotted over a kept
// chart).
TEST(StateTable, KeptChartShowsOnlyTheNewReadout) {
  auto corner = [](const ProgramSession& s) {
    std::string lit;
    for (int y = 0; y <= 60; ++y)
      for (int x = 10; x <= 260; ++x) lit += s.Graphics().GetPixel(x, y) != 0 ? '#' : '.';
    return lit;
  };
  // R1 becomes 1 kOhm: the susceptances' exponents change, their last digits too.
  const std::string kChange = "CR1{Enter}1{Enter}2{Enter}1{Enter}N";
  ProgramSession kept, fresh;
  ASSERT_EQ(platform::kExitKeysRanOut, kept.Run(LoadSeriesRlc() + SeriesRlcChart() + "D" + kChange + "IN"));
  ASSERT_EQ(platform::kExitKeysRanOut, fresh.Run(LoadSeriesRlc() + kChange + SeriesRlcChart()));
  const std::string want = corner(fresh), got = corner(kept);
  ASSERT_EQ(want.size(), got.size());
  for (std::size_t i = 0; i < want.size(); ++i)
    ASSERT_EQ(want[i], got[i]) << "at x " << 10 + i % 251 << ", y " << i / 251;
}

// After the question, Y clears: a new chart with its settings asked again.
TEST(StateTable, YesClearsAndAsksTheSettings) {
  ProgramSession s;
  EXPECT_EQ(platform::kExitKeysRanOut,
            s.Run(LoadSeriesRlc() + SeriesRlcChart() + "D" + ChangeResistor() + "IY{snap settings}"));
  EXPECT_TRUE(s.SnapshotHolds("settings", "Band [MHz] :"));
}

// The cases of a new chart: the same chart twice with no change between, the other
// chart after a chart, and the other chart after a change.  Each asks the settings
// on the text screen and never shows the question.
struct NewChartCase {
  const char* name;
  const char* between;  // keys after the first chart's picture question
  char second;
};

class NewChart : public ::testing::TestWithParam<NewChartCase> {};

TEST_P(NewChart, AsksTheSettingsAgain) {
  ProgramSession s;
  const NewChartCase& c = GetParam();
  EXPECT_EQ(platform::kExitKeysRanOut,
            s.Run(LoadSeriesRlc() + SeriesRlcChart() + "D" + c.between + std::string(1, c.second) + "{snap settings}"));
  EXPECT_TRUE(s.SnapshotHolds("settings", "Band [MHz] :"));
  EXPECT_EQ(s.GraphicsTextColour(kClearQuestion), -1);
  // The settings typed again draw a full new chart in the first colour.
  EXPECT_EQ(platform::kExitKeysRanOut,
            s.Run(LoadSeriesRlc() + SeriesRlcChart() + "D" + c.between + SeriesRlcChart(c.second)));
  EXPECT_EQ(s.GraphicsTextColour(kClearQuestion), -1);
  EXPECT_EQ(s.GraphicsTextColour(kPictureQuestion), kStatusColour);
  EXPECT_EQ(s.Rec().DrawColour, 2);
  EXPECT_EQ(s.ChartPixels(3), 0);
}

INSTANTIATE_TEST_SUITE_P(Sessions, NewChart,
                         ::testing::Values(NewChartCase{"InputTwice", "", 'I'}, NewChartCase{"InputThenOutput", "", 'O'},
                                           NewChartCase{"InputChangeOutput", "CQ", 'O'}),
                         [](const auto& info) { return std::string(info.param.name); });

// Change -> Q leaves at once: no save question, the main menu again.
TEST(ChangeMenu, QuitAsksNoSaveQuestion) {
  ProgramSession s;
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run(LoadSeriesRlc() + "C{snap change}Q{snap menu}"));
  EXPECT_TRUE(s.SnapshotHolds("change", " Change: R, L, C, Term. resistance, Nodes, File"));
  EXPECT_FALSE(s.SnapshotHolds("menu", "Save values to disk ?"));
  EXPECT_TRUE(s.SnapshotHolds("menu", "Input admittance / Output admittance / Change / List / Quit"));
  // An element change, by contrast, ends on the question.
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run(LoadSeriesRlc() + "CR1{Enter}1{Enter}2{Enter}0.05{Enter}{snap asked}"));
  EXPECT_TRUE(s.SnapshotHolds("asked", "Save values to disk ?"));
}

// Change -> N and E show what they ask about on the first row, in this program's
// words; neither they nor an element change touch the record's current kind or
// its mark of a chosen kind, which a save writes.
TEST(ChangeMenu, NodesAndTerminationShowTheirValuesAndLeaveTheKindMarks) {
  ProgramSession loaded;
  ASSERT_EQ(platform::kExitKeysRanOut, loaded.Run(LoadSeriesRlc()));
  const ac_record::AcCircuitRecord& r = loaded.Rec();
  const auto pair = [](int plus, int minus) { return std::to_string(plus) + " - " + std::to_string(minus); };
  const std::string nodes = "Input nodes : " + pair(r.InputPlus, r.InputMinus) +
                            ", output nodes : " + pair(r.OutputPlus, r.OutputMinus);
  char rg[64];
  std::snprintf(rg, sizeof rg, "Rg = %8.3f k\u03A9, Rl = %8.3f k\u03A9", static_cast<double>(r.SourceResistance),
                static_cast<double>(r.LoadResistance));
  struct Case {
    const char* keys;
    std::string first;
  };
  for (const Case& c : {Case{"CN{snap shown}", nodes}, Case{"CE{snap shown}", rg}}) {
    ProgramSession s;
    ASSERT_EQ(platform::kExitKeysRanOut, s.Run(LoadSeriesRlc() + c.keys)) << c.keys;
    const auto shown = s.Snapshot("shown");
    EXPECT_EQ(c.first, shown.empty() ? std::string() : shown[0]) << c.keys;
    EXPECT_EQ(r.CurrentKind, s.Rec().CurrentKind) << c.keys;
  }
  ProgramSession changed;
  ASSERT_EQ(platform::kExitKeysRanOut, changed.Run(LoadSeriesRlc() + ChangeResistor()));
  EXPECT_EQ(r.ChangeKindChosen, changed.Rec().ChangeKindChosen);
}

// Change -> F loads a circuit at the next menu pass, keeping the chart's settings:
// the next chart of the same kind offers the kept chart.
TEST(ChangeMenu, FileKeepsTheChartOnOffer) {
  ProgramSession s;
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run(LoadSeriesRlc() + SeriesRlcChart() + "DCFNRLCSER{Enter}I"));
  EXPECT_EQ(s.GraphicsTextColour(kClearQuestion), kStatusColour);
  EXPECT_EQ(s.Rec().LastMode, 'Z');
  EXPECT_DOUBLE_EQ(static_cast<double>(s.Rec().BandStart), 0.5);
  EXPECT_DOUBLE_EQ(static_cast<double>(s.Rec().BandEnd), 5.0);
  // N draws over the kept chart in the next colour, as after any other change.
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run(LoadSeriesRlc() + SeriesRlcChart() + "DCFNRLCSER{Enter}IN"));
  EXPECT_EQ(s.GraphicsTextColour(kPictureQuestion), kStatusColour);
  EXPECT_EQ(s.Rec().DrawColour, 3);
  EXPECT_GT(s.ChartPixels(3), 50);
  EXPECT_TRUE(s.GraphicsTextStarts("refer. admit.  10.000 mS.", 3));
}

// Change -> F into a circuit of another frequency unit (kHz after a chart in MHz):
// the next chart is new, its settings asked in the new unit, and the old chart with
// its MHz readout is not offered.
TEST(ChangeMenu, FileOfAnotherUnitGetsANewChart) {
  ProgramSession s;
  fs::copy_file(fs::path(ZEPIN_EXAMPLES) / "RCLOW.PUX", s.Dir() / "RCLOW.PUX");
  const std::string loaded = LoadSeriesRlc() + SeriesRlcChart() + "DCFNRCLOW{Enter}";
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run(loaded + "I{snap settings}"));
  EXPECT_EQ(s.Rec().FrequencyUnit, 2) << "the kHz circuit";
  EXPECT_TRUE(s.SnapshotHolds("settings", "Band [kHz] :"));
  EXPECT_EQ(s.GraphicsTextColour(kClearQuestion), -1);
  // Back to a circuit of the chart's unit: the kept chart is offered again.
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run(loaded + "CFNRLCSER{Enter}I"));
  EXPECT_EQ(s.GraphicsTextColour(kClearQuestion), kStatusColour);
}

// Change -> F is left with Esc — at the question offering the circuit's own file,
// at the name prompt after N, after a file that is not there, while a name is typed,
// and in the picker — back to a cleared screen and the menu with the circuit as it
// was, its unsaved change and its file name included: its listing is that of the
// circuit before the File command.
TEST(ChangeMenu, EscLeavesTheChooserWithTheCircuitUnchanged) {
  const std::string changed = LoadSeriesRlc() + "CR1{Enter}{Enter}{Enter}2{Enter}N";  // R1 2 kOhm, not saved
  const auto listing = [](const ProgramSession& s) {
    std::ifstream in(s.Dir() / "RLCSER.PU0", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  ProgramSession before;
  ASSERT_EQ(platform::kExitKeysRanOut, before.Run(changed + "L"));
  const std::string listed = listing(before);
  ASSERT_NE(std::string::npos, listed.find("2.000")) << listed;

  const std::string menu = std::string(9, ' ') + "Input admittance / Output admittance / Change / List / Quit";
  for (const char* way : {"{Esc}", "N{Esc}", "NMISSING{Enter}{Esc}", "NRC{Esc}", "N{Up}{Esc}"}) {
    ProgramSession s;
    fs::copy_file(fs::path(ZEPIN_EXAMPLES) / "RCLOW.PUX", s.Dir() / "RCLOW.PUX");
    EXPECT_EQ(platform::kExitKeysRanOut, s.Run(changed + "CF" + way + "{snap menu}L")) << way;
    const auto shown = s.Snapshot("menu");
    EXPECT_EQ(25u, shown.size()) << way;
    for (std::size_t row = 0; row + 1 < shown.size(); ++row) EXPECT_EQ("", shown[row]) << way << " row " << row + 1;
    EXPECT_EQ(menu, shown.empty() ? std::string() : shown.back()) << way;
    EXPECT_EQ(listed, listing(s)) << way;
    EXPECT_EQ("RLCSER.PUX", s.Rec().CircuitFileName.Str()) << way;
    EXPECT_NE('S', s.Rec().CurrentKind) << way << ": no load left pending";
  }
}

// Change -> F in a folder without circuit files: the chooser says so, the typed
// circuit stays, no load is left pending and the menu goes on; the next chart is
// drawn from the same circuit.
TEST(ChangeMenu, FileWithoutACircuitFileKeepsTheCircuit) {
  ProgramSession s(false);
  EXPECT_EQ(0, s.Run(TypeSeriesRlc() + "CF{snap nofile}CQ{snap later}" + SeriesRlcChart() + "DQ"));
  bool told = false;
  for (const std::string& row : s.Snapshot("nofile")) told = told || row == "   There is no file *.PUX on the disk.";
  EXPECT_TRUE(told);
  EXPECT_TRUE(s.SnapshotHolds("nofile", "Input admittance / Output admittance / Change / List / Quit"));
  EXPECT_FALSE(s.SnapshotHolds("later", "There is no file"));
  EXPECT_EQ(s.Rec().ResistorCount, 2);
  EXPECT_EQ(s.Rec().CapacitorCount, 1);
  EXPECT_NE(s.Rec().CurrentKind, 'S');
  EXPECT_EQ(s.Rec().NoFileFlag, 0);
  EXPECT_EQ(s.Rec().LastGraph, 'S');
}

// S at the picture question stores the chart as a picture file: one 81-byte record
// per row above the status line, 461 rows on the 640x480 chart and 342 on 640x350.
TEST(Picture, SaveStoresTheChartRows) {
  for (const auto& [adapter, rows] : {std::pair{platform::GraphicsDevice::Adapter::Vga, 461},
                                      std::pair{platform::GraphicsDevice::Adapter::Ega, 342}}) {
    ProgramSession s;
    EXPECT_EQ(0, s.Run(LoadSeriesRlc() + SeriesRlcChart() + "SCHART{Enter}YQ", adapter));
    ASSERT_TRUE(s.Exists("CHART.OBR")) << rows;
    EXPECT_EQ(s.Size("CHART.OBR"), static_cast<std::uintmax_t>(rows) * 81u);
    EXPECT_EQ(s.Rec().LastGraph, 'S');
  }
}

// A locus of a million points: a key while it runs ends it after a few points and
// the picture question comes; a D pressed so answers it (Don't save) and the menu
// comes back.
TEST(LongRun, AKeyEndsTheRunAndDAnswersThePictureQuestion) {
  ProgramSession s;
  const std::string chart = LoadSeriesRlc() + "I1{Enter}100000{Enter}2{Enter}3{Enter}10{Enter}";
  // X answers nothing: the program waits at the question.
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run(chart + "{busy 40}X"));
  EXPECT_EQ(s.GraphicsTextColour(kPictureQuestion), kStatusColour);
  EXPECT_LT(static_cast<double>(s.Rec().NumericFrequency), 10.0) << "the run ended near the band start";

  EXPECT_EQ(platform::kExitKeysRanOut, s.Run(chart + "{busy 40}D"));
  EXPECT_EQ(s.Row(25).substr(9), "Input admittance / Output admittance / Change / List / Quit");
  EXPECT_EQ(s.Rec().LastGraph, 'S');
  EXPECT_LT(static_cast<double>(s.Rec().NumericFrequency), 10.0);
  EXPECT_FALSE(s.Exists("RLCSER.OBR"));
  // Q then ends the program: the D was taken by the question, not left waiting.
  EXPECT_EQ(0, s.Run(chart + "{busy 40}DQ"));
}

}  // namespace
}  // namespace zepin_test
