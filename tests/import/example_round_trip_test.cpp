// Every example circuit through the two tools as users run them, without options:
// circuit2spice FILE, then spice2circuit of its netlist, gives the file back.  The
// examples were saved after a graph, so they hold that run's state, which a
// netlist does not carry: those fields alone may differ, each named below with why.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/export/tool_run.h"
#include "tests/import/byte_fields.h"

namespace {

namespace fs = std::filesystem;
using export_test::Tool;

// The transient program's run state: the engine's work values and iterates, the
// graph's plot positions and scales, the display and menu states, and the scope
// dialogue's settings other than the window (the voltage range, the markers and the
// time step of the grid, the next curve's colour).
const std::vector<std::string> kKwelRunState = {
    "DisplayUnit", "CurrentKind", "PlotRow1", "PlotRow2", "PlotScratchRow", "PlotPreviousColumn", "PlotColumn",
    "SawSign", "OpAmpCheckValue", "SawStart", "NotConverged", "DcMode", "EngineWork", "LoopIndex",
    "EngineValues1", "ScopeStep", "EngineValues2", "CurrentTime", "EngineValues3", "LastDisplay", "GraphState",
    "LastKey", "NodeVector", "PreviousVoltage", "InductorHistory", "InductorHistoryOld", "CouplingHistoryA",
    "CouplingHistoryAOld", "CouplingHistoryB", "CouplingHistoryBOld", "OpAmpGain", "OpAmpBias", "DiodeVoltage",
    "TransistorVbe", "TransistorVce", "StepInPixels", "VoltsToPixels", "ScopeDialogueWork", "VoltageFrom",
    "VoltageTo", "MarkerSpacing", "DisplayValue", "OpAmpLimiterWork", "RunStep", "ConvergenceWork", "DrawColour"};

// The AC programs' work fields (the record marks them work: values of the running
// program, not interpreted on load), the graph's bounds and steps, and the names
// the programs keep: the picture file's, which ZEPIN leaves empty and PUXAN names
// "anonym" for a circuit typed in.
const std::vector<std::string> kAcRunState = {
    "StampValue", "GainLinear", "GainDb", "NumericFrequency", "FrequencyRatio", "WorkReals", "GainLow",
    "GainHigh", "GainStep", "FrequencyStep", "DisplayFrequency", "GraphPixels", "FileControl",
    "PictureFileName", "GraphLabel", "KindName", "FieldColumn", "FieldRow", "LoopIndex", "CurrentIndex",
    "LastIndex", "PivotPosition", "LastAnswer", "LastGraph", "LastMode", "FrequencyPrefix", "LastKey",
    "CurrentKind", "ChangeKindChosen", "EntryFlag", "NoFileFlag", "DrawColour", "ColourScreen", "NodeOrder",
    "AnalysisResults"};

std::vector<std::string> ExampleFiles() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(EXAMPLES_DIR)) {
    const std::string ext = entry.path().extension().string();
    if (ext == ".KWE" || ext == ".PUX") names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class Example : public ::testing::TestWithParam<std::string> {};

TEST_P(Example, ComesBackThroughBothToolsWithoutOptions) {
  const std::string name = GetParam();
  const std::string dir = export_test::Work("example_" + name);
  fs::copy_file(std::string(EXAMPLES_DIR) + "/" + name, dir + "/" + name);
  const export_test::ToolRun spice = Tool(CIRCUIT2SPICE, name + " -o back.cir", dir);
  ASSERT_EQ(spice.status, 0) << spice.err;
  // The new file of the same name in a folder of its own: the AC programs keep the
  // circuit file's name in the record.
  fs::create_directories(dir + "/back");
  const export_test::ToolRun run = Tool(SPICE2CIRCUIT, "back.cir -o back/" + name, dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ("", run.err);
  const std::string before = export_test::ReadText(dir + "/" + name);
  const std::string after = export_test::ReadText(dir + "/back/" + name);
  ASSERT_EQ(before.size(), after.size());
  const bool transient = name.substr(name.size() - 4) == ".KWE";
  const auto& fields = transient ? import_test::kKwelFields : import_test::kAcFields;
  const std::vector<std::string>& allowed = transient ? kKwelRunState : kAcRunState;
  EXPECT_EQ("", import_test::DifferingFields(fields, before.data(), after.data(), before.size(), allowed))
      << spice.out;
}

INSTANTIATE_TEST_SUITE_P(Files, Example, ::testing::ValuesIn(ExampleFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string n = info.param;
                           for (char& c : n)
                             if (c == '.') c = '_';
                           return n;
                         });

}  // namespace
