// The two tools as users run them: the example circuits' tables against the
// program's graph snapshots and against ngspice, and the refusals of bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ac_record/circuit_record.h"
#include "kwel_record/circuit_record.h"
#include "base/real6.h"
#include "tests/export/ngspice_run.h"
#include "tests/export/peer_checks.h"
#include "tests/export/tool_run.h"

namespace export_test {
namespace {

namespace fs = std::filesystem;

// The scope settings an example's graph script types: window and voltage range.
struct Settings {
  std::string circuit;
  std::string snap;
  double from, to, vFrom, vTo;
};

Settings ScriptSettings(const std::string& script) {
  const std::string text = ReadText(script);
  std::smatch m;
  Settings s{};
  EXPECT_TRUE(std::regex_search(text, m, std::regex(R"(\nD(\w+)\{Enter\}\nG([-0-9.]+)\{Enter\}([-0-9.]+)\{Enter\}[-0-9.]+\{Enter\}([-0-9.]+)\{Enter\}([-0-9.]+)\{Enter\})")))
      << script;
  s.circuit = m[1];
  s.from = std::stod(m[2]);
  s.to = std::stod(m[3]);
  s.vFrom = std::stod(m[4]);
  s.vTo = std::stod(m[5]);
  if (s.vFrom > s.vTo) std::swap(s.vFrom, s.vTo);
  EXPECT_TRUE(std::regex_search(text, m, std::regex(R"(\{snap ([^}]+)\})")));
  s.snap = m[1];
  return s;
}

// The graph's row of a voltage: 310 - round((v - from) * 300 / (to - from)), the
// scale held as a real of the circuit record, kept to rows 9..311.
int GraphRow(double v, const Settings& s) {
  const double scale = base::Real6(300.0 / (s.vTo - s.vFrom));
  const double row = 310.0 - std::round((v - s.vFrom) * scale);
  return row > 310.0 ? 311 : row < 10.0 ? 9 : static_cast<int>(row);
}

TEST(ExampleTables, EveryPointLiesOnTheGraphSnapshotsCurves) {
  const std::string dir = Work("examples");
  int checked = 0;
  for (const auto& entry : fs::directory_iterator(EXAMPLES_DIR)) {
    if (entry.path().extension() != ".keys") continue;
    // The frequency-response program's scripts draw gain graphs, not scope graphs.
    if (entry.path().filename().string().rfind("puxan_", 0) == 0) continue;
    const Settings s = ScriptSettings(entry.path().string());
    fs::copy_file(std::string(EXAMPLES_DIR) + "/" + s.circuit + ".KWE", dir + "/" + s.circuit + ".KWE",
                  fs::copy_options::overwrite_existing);
    ASSERT_EQ(Tool(KWEL_PROGRAM, "--display=headless --keys=" + entry.path().string(), dir).status, 0);
    Picture picture;
    ASSERT_TRUE(ReadPicture(dir + "/" + s.snap + ".png", picture)) << s.snap;
    ASSERT_EQ(picture.width, 640);
    const ToolRun run = Tool(CIRCUIT2CSV, s.circuit + ".KWE --window " + std::to_string(s.from) + " " +
                                          std::to_string(s.to),
                         dir);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto rows = CsvRows(run.out);
    ASSERT_EQ(rows.size(), 511u) << s.circuit;
    const unsigned curve = picture.Pixel(100, GraphRow(rows[0][1], s));
    for (std::size_t k = 0; k < rows.size(); ++k) {
      for (int column = 1; column <= 2; ++column) {
        const int y = GraphRow(rows[k][static_cast<std::size_t>(column)], s);
        EXPECT_EQ(picture.Pixel(100 + static_cast<int>(k), y), curve)
            << s.circuit << ": point " << k << " of curve " << column << " not at row " << y;
      }
      // Nothing of the curves' colour lies outside the segments to this point.
      if (k == 0) continue;
      int low = 1000;
      int high = -1;
      for (int column = 1; column <= 2; ++column) {
        for (std::size_t j : {k - 1, k, std::min(k + 1, rows.size() - 1)}) {
          const int y = GraphRow(rows[j][static_cast<std::size_t>(column)], s);
          low = std::min(low, y);
          high = std::max(high, y);
        }
      }
      for (int y = 9; y <= 311; ++y) {
        if (y >= low && y <= high) continue;
        EXPECT_NE(picture.Pixel(100 + static_cast<int>(k), y), curve) << s.circuit << " column " << k << " row " << y;
      }
    }
    ++checked;
  }
  EXPECT_GE(checked, 7);
}

// The nonlinear examples: ngspice on the exported netlist within 1 % of the swing
// (the op amp of INVAMP driven beyond its limits).
class NonlinearExample : public ::testing::TestWithParam<const char*> {};

TEST_P(NonlinearExample, NgspiceAgreesWithinOnePercentOfTheSwing) {
  if (!export_test::NgspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  const std::string dir = Work(std::string("nonlinear_") + GetParam());
  std::string script;
  for (const auto& entry : fs::directory_iterator(EXAMPLES_DIR)) {
    if (entry.path().extension() == ".keys" && ReadText(entry.path().string()).find(std::string("\nD") + GetParam() +
                                                                                     "{Enter}") != std::string::npos)
      script = entry.path().string();
  }
  ASSERT_FALSE(script.empty());
  const Settings s = ScriptSettings(script);
  const std::string circuit = std::string(EXAMPLES_DIR) + "/" + GetParam() + ".KWE";
  const std::string window = " --window " + std::to_string(s.from) + " " + std::to_string(s.to);
  const ToolRun table = Tool(CIRCUIT2CSV, circuit + window, dir);
  ASSERT_EQ(table.status, 0) << table.err;
  const ToolRun netlist = Tool(CIRCUIT2SPICE, circuit + window, dir);
  ASSERT_EQ(netlist.status, 0) << netlist.err;
  export_test::RawPlot plot;
  std::string why;
  ASSERT_TRUE(export_test::RunNgspice(netlist.out, dir, plot, why)) << why;
  ExpectTransientAgreement(table.out, netlist.out, plot, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Examples, NonlinearExample, ::testing::Values("RECTIFY", "NPNAMP", "MOSINV", "INVAMP"));

// Bad input: one line on standard error naming the file and the reason, status 1,
// and no output file.
struct BadInput {
  const char* name;
  std::function<std::string(const std::string&)> make;  // returns the input path
  const char* reason;
};

class BadInputs : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputs, OneLineNamingTheFileStatusOneNoOutput) {
  const std::string dir = Work(std::string("bad_") + GetParam().name);
  const std::string in = GetParam().make(dir);
  for (const char* program : {CIRCUIT2CSV, CIRCUIT2SPICE}) {
    const ToolRun run = Tool(program, in + " -o out.txt", dir);
    EXPECT_EQ(run.status, 1) << program;
    EXPECT_NE(run.err.find(in), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(GetParam().reason), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_FALSE(fs::exists(dir + "/out.txt"));
    for (const auto& entry : fs::directory_iterator(dir))
      EXPECT_EQ(entry.path().filename().string().find("out.txt"), std::string::npos) << entry.path();
  }
}

// A copy of an example circuit cut to `keep` bytes, with the byte at `flip` (if
// not negative) set to 200.
std::string CopyOf(const char* example, const std::string& dir, const std::string& name, std::size_t keep, int flip) {
  std::string bytes = ReadText(std::string(EXAMPLES_DIR) + "/" + example);
  bytes.resize(std::min(bytes.size(), keep));
  if (flip >= 0) bytes[static_cast<std::size_t>(flip)] = static_cast<char>(200);
  std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
  return name;
}

std::string Copy(const std::string& dir, const std::string& name, std::size_t keep, int flip) {
  return CopyOf("RCLOW.KWE", dir, name, keep, flip);
}

std::string CopyAc(const std::string& dir, const std::string& name, std::size_t keep, int flip) {
  return CopyOf("LCBAND.PUX", dir, name, keep, flip);
}

// RCLOW.KWE as a circuit that never drew a graph: no scope window.
std::string WithoutWindow(const std::string& dir) {
  std::string bytes = ReadText(std::string(EXAMPLES_DIR) + "/RCLOW.KWE");
  for (std::size_t offset : {offsetof(kwel_record::CircuitRecord, ScopeStart), offsetof(kwel_record::CircuitRecord, ScopeEnd),
                             offsetof(kwel_record::CircuitRecord, TimePerPixel)})
    bytes.replace(offset, sizeof(base::Real6), sizeof(base::Real6), '\0');
  std::ofstream(dir + "/NOWINDOW.KWE", std::ios::binary) << bytes;
  return "NOWINDOW.KWE";
}

INSTANTIATE_TEST_SUITE_P(
    Refused, BadInputs,
    ::testing::Values(
        BadInput{"not_a_circuit", [](const std::string& dir) { return Copy(dir, "notes.txt", 10752, -1); },
                 "not a circuit file"},
        BadInput{"text_as_circuit",
                 [](const std::string& dir) {
                   std::ofstream(dir + "/TEXT.KWE") << "just some words\n";
                   return std::string("TEXT.KWE");
                 },
                 "truncated"},
        BadInput{"truncated", [](const std::string& dir) { return Copy(dir, "SHORT.KWE", 5000, -1); }, "truncated"},
        BadInput{"corrupted", [](const std::string& dir) { return Copy(dir, "BAD.KWE", 10752, 19); },
                 "not a usable circuit"},
        BadInput{"missing", [](const std::string&) { return std::string("NONE.PUX"); }, "cannot open"},
        BadInput{"no_scope_window", WithoutWindow, "no scope window stored (give one with --window FROM TO)"},
        BadInput{"ac_truncated", [](const std::string& dir) { return CopyAc(dir, "SHORT.PUX", 8000, -1); },
                 "truncated: 8000 of 8704 bytes"},
        BadInput{"kwel_file_as_ac", [](const std::string& dir) { return Copy(dir, "RCLOW.PUX", 10752, -1); },
                 "too long for a circuit file"},
        // Byte 418 is the input's plus node, 200 lies beyond the circuit's nodes.
        BadInput{"ac_port_corrupted", [](const std::string& dir) { return CopyAc(dir, "PORT.PUX", 8704, 418); },
                 "not a usable circuit: port node 200"},
        // The frequency unit byte holds 1, 2 or 3 (Hz, kHz, MHz).
        BadInput{"ac_unit_corrupted",
                 [](const std::string& dir) {
                   return CopyAc(dir, "UNIT.PUX", 8704, static_cast<int>(offsetof(ac_record::AcCircuitRecord, FrequencyUnit)));
                 },
                 "not a usable circuit: FrequencyUnit 200"}),
    [](const ::testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

// A kind the circuit does not use may hold anything in its count and lists: the
// tools read the kinds in use only, as the programs do, so an example with such
// bytes set gives the example's own netlist and table.
struct UnusedKindBytes {
  const char* name;
  const char* example;
  std::vector<std::pair<std::size_t, unsigned char>> bytes;  // offset, value
  const char* options;                                       // for the table
};

class UnusedKinds : public ::testing::TestWithParam<UnusedKindBytes> {};

TEST_P(UnusedKinds, ToolsWriteWhatTheCircuitHas) {
  const UnusedKindBytes& c = GetParam();
  const std::string plain = Work(std::string("unused_plain_") + c.name);
  const std::string changed = Work(std::string("unused_") + c.name);
  const std::string bytes = ReadText(std::string(EXAMPLES_DIR) + "/" + c.example);
  std::string altered = bytes;
  for (const auto& [offset, value] : c.bytes) {
    ASSERT_LT(offset, altered.size());
    altered[offset] = static_cast<char>(value);
  }
  std::ofstream(plain + "/" + c.example, std::ios::binary) << bytes;
  std::ofstream(changed + "/" + c.example, std::ios::binary) << altered;
  for (const char* program : {CIRCUIT2SPICE, CIRCUIT2CSV}) {
    const std::string args = std::string(c.example) + " " + c.options;
    const ToolRun want = Tool(program, args, plain);
    ASSERT_EQ(want.status, 0) << program << ": " << want.err;
    const ToolRun got = Tool(program, args, changed);
    EXPECT_EQ(got.status, 0) << program << ": " << got.err;
    EXPECT_EQ(got.out, want.out) << program;
  }
}

constexpr std::size_t AcCount(char kind) { return ac_record::kElementCountOffset + static_cast<std::size_t>(kind - 'C'); }

// RCLOW.PUX uses R and C; RCLOW.KWE uses E, R and C.
INSTANTIATE_TEST_SUITE_P(
    Examples, UnusedKinds,
    ::testing::Values(
        UnusedKindBytes{"ac_transistor_count", "RCLOW.PUX", {{AcCount('T'), 255}}, "--band 0.01 100"},
        UnusedKindBytes{"ac_mutual_count", "RCLOW.PUX", {{AcCount('M'), 255}}, "--band 0.01 100"},
        UnusedKindBytes{"ac_transistor_type",
                        "RCLOW.PUX",
                        {{AcCount('T'), 3}, {offsetof(ac_record::AcCircuitRecord, TransistorType), 33}},
                        "--band 0.01 100"},
        UnusedKindBytes{"ac_op_amps", "RCLOW.PUX", {{AcCount('O'), 2}}, "--band 0.01 100"},
        UnusedKindBytes{"ac_every_kind",
                        "RCLOW.PUX",
                        {{AcCount('L'), 50}, {AcCount('M'), 50}, {AcCount('V'), 50}, {AcCount('O'), 50},
                         {AcCount('T'), 50}, {AcCount('I'), 50}},
                        "--band 0.01 100"},
        UnusedKindBytes{"kwel_op_amps", "RCLOW.KWE", {{offsetof(kwel_record::CircuitRecord, OpAmpCount), 2}},
                        "--window 0 510"},
        UnusedKindBytes{"kwel_other_kinds",
                        "RCLOW.KWE",
                        {{offsetof(kwel_record::CircuitRecord, DiodeCount), 3},
                         {offsetof(kwel_record::CircuitRecord, VccsCount), 2},
                         {offsetof(kwel_record::CircuitRecord, InductorCount), 4},
                         {offsetof(kwel_record::CircuitRecord, CouplingCount), 2}},
                        "--window 0 510"}),
    [](const ::testing::TestParamInfo<UnusedKindBytes>& info) { return std::string(info.param.name); });

// The .func lines of each example's netlist are those its elements call, directly
// or through another law, and no other.
TEST(ToolOutput, TransientNetlistsDefineTheLawsTheirElementsCallAndNoOther) {
  const std::string dir = Work("laws");
  int checked = 0;
  for (const auto& entry : fs::directory_iterator(EXAMPLES_DIR)) {
    if (entry.path().extension() != ".KWE") continue;
    const ToolRun run = Tool(CIRCUIT2SPICE, entry.path().string(), dir);
    ASSERT_EQ(run.status, 0) << run.err;
    std::map<std::string, std::string> defined;  // name, body
    std::string elements;
    std::istringstream lines(run.out);
    std::string line;
    const std::regex law(R"(^\.func (\w+)\([^)]*\) (\{.*\})$)");
    while (std::getline(lines, line)) {
      std::smatch m;
      if (std::regex_match(line, m, law)) {
        defined[m[1]] = m[2];
      } else if (line.empty() || line[0] != '*') {
        elements += line + "\n";
      }
    }
    // The laws called from the element lines, and from the laws they call.
    std::set<std::string> called;
    std::vector<std::string> texts{elements};
    while (!texts.empty()) {
      const std::string text = texts.back();
      texts.pop_back();
      for (const auto& [name, body] : defined) {
        if (called.count(name) == 0 && std::regex_search(text, std::regex("\\b" + name + "\\("))) {
          called.insert(name);
          texts.push_back(body);
        }
      }
    }
    for (const auto& [name, body] : defined)
      EXPECT_EQ(called.count(name), 1u) << entry.path().filename() << " defines " << name << " and calls it nowhere";
    ++checked;
  }
  EXPECT_GE(checked, 7);
}

// Each value as the shortest decimal that the stored real reads back as: what the
// typing scripts typed comes out as typed (10 kOhm as 10000, not 9999.9999999977263,
// the 0.1 mS it is stored as read back through 1000 / R).
struct TypedValue {
  const char* example;
  const char* line;
};

class TypedValues : public ::testing::TestWithParam<TypedValue> {};

TEST_P(TypedValues, NetlistWritesTheShortestDecimalOfTheStoredReal) {
  // A folder of its own: the cases run side by side.
  const std::string dir = Work("typed_values_" + std::to_string(std::hash<std::string>{}(GetParam().line)));
  const ToolRun run = Tool(CIRCUIT2SPICE, std::string(EXAMPLES_DIR) + "/" + GetParam().example, dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find(std::string("\n") + GetParam().line + "\n"), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, TypedValues,
    ::testing::Values(TypedValue{"RCLOW.KWE", "R1 n1 n2 10000"}, TypedValue{"RCLOW.KWE", "C1 n2 0 2e-09"},
                      TypedValue{"RCLOW.KWE", "RE1 n1 e1 50"}, TypedValue{"RCLOW.KWE", ".tran 1e-05 0.000625 0 1e-06"},
                      TypedValue{"TRANSFO.KWE", "L1 n1 l1 0.001"}, TypedValue{"TRANSFO.KWE", "RL1 l1 0 1"},
                      TypedValue{"TRANSFO.KWE", "L2 n2 l2 0.004"}, TypedValue{"TRANSFO.KWE", "R1 n2 0 1000"},
                      TypedValue{"LCRADIO.KWE", "C1 n2 0 2.533e-08"}, TypedValue{"LCRADIO.KWE", "L1 n2 l1 0.01"},
                      TypedValue{"RCLOW.PUX", "R1 n1 n2 1000"}, TypedValue{"RCLOW.PUX", "RG vs n1 50"},
                      TypedValue{"TRANSFO.PUX", "K1 L1 L2 0.95"}, TypedValue{"TRANSFO.PUX", "R1 n1 n2 100"},
                      TypedValue{"AMPY.PUX", "GT1y21 n2 0 n1 0 0.04"}, TypedValue{"AMPY.PUX", "R1 n2 0 5000"},
                      TypedValue{"QWLOAD.PUX", "R1 n3 0 100"}),
    [](const ::testing::TestParamInfo<TypedValue>& info) {
      std::string name = std::string(info.param.example) + "_" + std::to_string(info.index);
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(ToolOutput, UnwritableOutputIsNamedAndLeavesNothing) {
  const std::string dir = Work("unwritable");
  for (const char* program : {CIRCUIT2CSV, CIRCUIT2SPICE}) {
    const ToolRun run = Tool(program, std::string(EXAMPLES_DIR) + "/RCLOW.KWE --window 0 510 -o nodir/out.csv", dir);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("nodir/out.csv: cannot write"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(dir + "/nodir"));
  }
}

TEST(ToolOutput, UsageErrorsGiveStatusTwoAndHelpStatusZero) {
  const std::string dir = Work("usage");
  for (const char* program : {CIRCUIT2CSV, CIRCUIT2SPICE}) {
    EXPECT_EQ(Tool(program, "", dir).status, 2);
    EXPECT_EQ(Tool(program, "--bogus X.KWE", dir).status, 2);
    EXPECT_EQ(Tool(program, "A.KWE B.KWE", dir).status, 2);
    EXPECT_EQ(Tool(program, "A.KWE --window 5 1", dir).status, 2);
    EXPECT_EQ(Tool(program, "A.PUX --band 5 1", dir).status, 2);
    EXPECT_EQ(Tool(program, "A.PUX --band 0 1", dir).status, 2);
    const std::string examples = std::string(EXAMPLES_DIR) + "/";
    EXPECT_EQ(Tool(program, examples + "RCLOW.KWE --band 1 10", dir).status, 2);
    EXPECT_EQ(Tool(program, examples + "RCLOW.PUX --window 0 10", dir).status, 2);
    const ToolRun help = Tool(program, "--help", dir);
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage:"), std::string::npos);
  }
}

TEST(ToolOutput, AcTablesWithoutABandOrReferenceSayWhichOptionGivesIt) {
  const std::string dir = Work("no_band");
  // LCBAND.PUX as a circuit that never drew a graph or a chart.
  std::string bytes = ReadText(std::string(EXAMPLES_DIR) + "/LCBAND.PUX");
  for (std::size_t offset : {offsetof(ac_record::AcCircuitRecord, BandStart), offsetof(ac_record::AcCircuitRecord, BandEnd),
                             offsetof(ac_record::AcCircuitRecord, GainLow)})
    bytes.replace(offset, sizeof(base::Real6), sizeof(base::Real6), '\0');
  std::ofstream(dir + "/NOBAND.PUX", std::ios::binary) << bytes;
  const std::string in = "NOBAND.PUX";
  EXPECT_EQ(Tool(CIRCUIT2CSV, "A.PUX --reference 0 --zepin", dir).status, 2);
  EXPECT_EQ(Tool(CIRCUIT2CSV, in + " --reference 10", dir).status, 2) << "the reference goes with --zepin";
  const ToolRun sweep = Tool(CIRCUIT2CSV, in, dir);
  EXPECT_EQ(sweep.status, 1);
  EXPECT_NE(sweep.err.find("--band FROM TO"), std::string::npos) << sweep.err;
  const ToolRun locus = Tool(CIRCUIT2CSV, in + " --zepin --band 1 5", dir);
  EXPECT_EQ(locus.status, 1);
  EXPECT_NE(locus.err.find("--reference MS"), std::string::npos) << locus.err;
  EXPECT_EQ(Tool(CIRCUIT2CSV, in + " --zepin --band 1 5 --reference 10", dir).status, 0);
}

// A window far from the start takes the run through every time point up to it
// (at most one time unit apart): more than the stated bound is refused at once.
TEST(ToolOutput, ScopeTableRefusesARunOfMoreThanTenMillionPoints) {
  const std::string dir = Work("far_window");
  const std::string in = std::string(EXAMPLES_DIR) + "/RCLOW.KWE";
  // RCLOW steps by 1 µs up to the window: 9 999 490 points and the window's 511.
  for (const char* window : {"9999490 10000000", "2E7 3E7"}) {
    const ToolRun far = Tool(CIRCUIT2CSV, in + " --window " + window, dir);
    EXPECT_EQ(far.status, 1) << window;
    EXPECT_NE(far.err.find("more than 10000000 time points"), std::string::npos) << far.err;
    EXPECT_NE(far.err.find("--window FROM TO"), std::string::npos) << far.err;
  }
}

// The circuit as the program saves it after a graph whose run up to a window at
// 1E15 µs was ended by Esc: the tool refuses it instead of running for ever.
TEST(ToolOutput, ScopeTableRefusesTheWindowOfAGraphEndedByEsc) {
  const std::string dir = Work("esc_window");
  fs::copy_file(std::string(EXAMPLES_DIR) + "/RCLOW.KWE", dir + "/RCLOW.KWE");
  std::ofstream(dir + "/far.keys") << "DRCLOW{Enter}G1E15{Enter}2E15{Enter}1E14{Enter}-1{Enter}1{Enter}0.5{Enter}G"
                                      "{busy 40}{Esc}DCKYYQ";
  ASSERT_EQ(Tool(KWEL_PROGRAM, "--display=headless --keys=far.keys", dir).status, 0);
  const std::string saved = ReadText(dir + "/RCLOW.KWE");
  ASSERT_EQ(saved.size(), sizeof(kwel_record::CircuitRecord));
  kwel_record::CircuitRecord r;
  std::memcpy(&r, saved.data(), sizeof r);
  ASSERT_EQ(static_cast<double>(r.ScopeStart), 1E15) << "the program keeps the window it was given";
  const ToolRun run = Tool(CIRCUIT2CSV, "RCLOW.KWE", dir);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("--window FROM TO"), std::string::npos) << run.err;
}

TEST(ToolOutput, FileWrittenWholeEqualsStandardOutput) {
  const std::string dir = Work("whole");
  const std::string in = std::string(EXAMPLES_DIR) + "/RCLOW.KWE --window 0 510";
  const ToolRun out = Tool(CIRCUIT2CSV, in, dir);
  ASSERT_EQ(Tool(CIRCUIT2CSV, in + " -o rc.csv", dir).status, 0);
  EXPECT_EQ(ReadText(dir + "/rc.csv"), out.out);
  EXPECT_EQ(out.out.rfind("t [s],V(n2) [V],V(n1) [V]\n", 0), 0u);
}

}  // namespace
}  // namespace export_test
