// The frequency-domain examples through the two tools: each gain graph script's
// circuit and band as a table whose pixel rows are the curve of the graph's
// snapshot, each chart script's loci (one drawn dotted over a kept chart) as the
// points of the chart's snapshots, and the exported netlists in ngspice against
// the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <filesystem>
#include <memory>
#include <fstream>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "ac_record/circuit_record.h"
#include "platform/machine/graphics_device/graphics_device.h"
#include "tests/export/ngspice_run.h"
#include "tests/export/peer_checks.h"
#include "tests/export/tool_run.h"

namespace export_test {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kFirstCurve = platform::GraphicsDevice::kPalette[2];
constexpr unsigned kSecondCurve = platform::GraphicsDevice::kPalette[3];

std::vector<double> Numbers(const std::string& text) {
  std::vector<double> values;
  const std::regex number(R"([-0-9.]+)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
    values.push_back(std::stod(it->str()));
  return values;
}

// What a gain graph script types: the circuit, the graph letter, the band and the
// gain range, the snapshot, and a change of Rg and Rl before a curve drawn over it.
struct GraphScript {
  std::string circuit;
  char graph = 'U';
  double from = 0.0, to = 0.0, gainLow = 0.0, gainHigh = 0.0;
  std::string snap;
  bool changed = false;
  double rg = 0.0, rl = 0.0;
};

GraphScript ReadGraphScript(const std::string& path) {
  const std::string text = ReadText(path);
  GraphScript s;
  std::smatch m;
  EXPECT_TRUE(std::regex_search(text, m, std::regex(R"(D(\w+)\{Enter\})"))) << path;
  s.circuit = m[1];
  EXPECT_TRUE(std::regex_search(text, m, std::regex(R"(\n([UP])((?:[-0-9.]+\{Enter\})+)G)"))) << path;
  s.graph = m.str(1)[0];
  const std::vector<double> typed = Numbers(m[2]);
  // Band, then (for a band of at most a decade) the frequency step, then the two
  // gain bounds and the gain step.
  const std::size_t gains = typed.size() >= 2 && typed[1] / typed[0] > 10.0 ? 2 : 3;
  EXPECT_EQ(typed.size(), gains + 3) << path;
  s.from = typed[0];
  s.to = typed[1];
  s.gainLow = std::min(typed[gains], typed[gains + 1]);
  s.gainHigh = std::max(typed[gains], typed[gains + 1]);
  const std::regex snap(R"(\{snap ([^}]+)\})");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), snap); it != std::sregex_iterator(); ++it)
    s.snap = (*it)[1];
  if (std::regex_search(text, m, std::regex(R"(CE([0-9.]+)\{Enter\}([0-9.]+)\{Enter\})"))) {
    s.changed = true;
    s.rg = std::stod(m[1]);
    s.rl = std::stod(m[2]);
  }
  return s;
}

std::vector<std::string> GraphScripts() {
  std::vector<std::string> scripts;
  for (const auto& entry : fs::directory_iterator(EXAMPLES_DIR)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() == ".keys" && name.rfind("puxan_", 0) == 0) scripts.push_back(entry.path().string());
  }
  std::sort(scripts.begin(), scripts.end());
  return scripts;
}

std::string BandArguments(const GraphScript& s) {
  return " --band " + std::to_string(s.from) + " " + std::to_string(s.to);
}

// The graph's row of a gain in dB: 310 at GainLow, 10 at GainHigh, kept to 9..311.
int GainRow(double db, const GraphScript& s) {
  const double y = std::round(310.0 - (db - s.gainLow) * 300.0 / (s.gainHigh - s.gainLow));
  return y > 310.0 ? 311 : y < 10.0 ? 9 : static_cast<int>(y);
}

std::vector<int> CurveRows(const std::string& table, const GraphScript& s) {
  std::vector<int> rows;
  // Column 1 is Au in dB, column 3 Ap in dB.
  const std::size_t column = s.graph == 'P' ? 3 : 1;
  for (const auto& row : CsvRows(table)) rows.push_back(GainRow(row[column], s));
  return rows;
}

// The rows the segments to and from point k cover in its pixel column.
std::pair<int, int> ColumnSpan(const std::vector<int>& rows, std::size_t k) {
  int low = rows[k];
  int high = rows[k];
  for (std::size_t j : {k > 0 ? k - 1 : k, std::min(k + 1, rows.size() - 1)}) {
    low = std::min(low, rows[j]);
    high = std::max(high, rows[j]);
  }
  return {low, high};
}

// Every point of the curve in its colour (or, under a curve drawn later, in that
// one's), and nothing of its colour in a column off the curve's segments.
void ExpectCurve(const Picture& p, const std::vector<int>& rows, unsigned colour, const std::vector<int>* later,
                 const std::string& name) {
  ASSERT_EQ(rows.size(), 511u) << name;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const int x = 100 + static_cast<int>(k);
    const unsigned here = p.Pixel(x, rows[k]);
    bool covered = false;
    if (later != nullptr && here == kSecondCurve) {
      const auto span = ColumnSpan(*later, k);
      covered = rows[k] >= span.first && rows[k] <= span.second;
    }
    EXPECT_TRUE(here == colour || covered) << name << ": point " << k << " not at row " << rows[k];
    const auto span = ColumnSpan(rows, k);
    for (int y = 9; y <= 311; ++y) {
      if (y < span.first || y > span.second) {
        EXPECT_NE(p.Pixel(x, y), colour) << name << ": column " << k << " row " << y << " off the curve";
      }
    }
  }
}

// A copy of the circuit with Rg and Rl as the Change menu's E command types them.
std::string ChangedCopy(const std::string& dir, const std::string& circuit, double rg, double rl) {
  const std::string bytes = ReadText(std::string(EXAMPLES_DIR) + "/" + circuit + ".PUX");
  EXPECT_EQ(bytes.size(), sizeof(ac_record::AcCircuitRecord));
  ac_record::AcCircuitRecord r;
  std::memcpy(&r, bytes.data(), sizeof r);
  r.SourceResistance = rg;
  r.LoadResistance = rl;
  r.PowerGainFactor = 4.0 * rg / rl;
  const std::string name = "CHANGED.PUX";
  std::ofstream(dir + "/" + name, std::ios::binary).write(reinterpret_cast<const char*>(&r), sizeof r);
  return name;
}

TEST(GainGraphExamples, TableRowsAreTheSnapshotsCurve) {
  const std::string dir = Work("gain_graphs");
  int checked = 0;
  for (const std::string& script : GraphScripts()) {
    const GraphScript s = ReadGraphScript(script);
    SCOPED_TRACE(script);
    const std::string file = s.circuit + ".PUX";
    fs::copy_file(std::string(EXAMPLES_DIR) + "/" + file, dir + "/" + file, fs::copy_options::overwrite_existing);
    ASSERT_EQ(Tool(PUXAN_PROGRAM, "--display=headless --keys=" + script, dir).status, 0);
    Picture picture;
    ASSERT_TRUE(ReadPicture(dir + "/" + s.snap + ".png", picture)) << s.snap;
    ASSERT_EQ(picture.width, 640);
    const ToolRun run = Tool(CIRCUIT2CSV, file + BandArguments(s), dir);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<int> first = CurveRows(run.out, s);
    if (!s.changed) {
      ExpectCurve(picture, first, kFirstCurve, nullptr, s.circuit);
    } else {
      const ToolRun again = Tool(CIRCUIT2CSV, ChangedCopy(dir, s.circuit, s.rg, s.rl) + BandArguments(s), dir);
      ASSERT_EQ(again.status, 0) << again.err;
      const std::vector<int> second = CurveRows(again.out, s);
      EXPECT_NE(first, second) << "the change moves the curve";
      ExpectCurve(picture, first, kFirstCurve, &second, s.circuit);
      ExpectCurve(picture, second, kSecondCurve, nullptr, s.circuit + " changed");
    }
    ++checked;
  }
  EXPECT_GE(checked, 6);
}

// The chart: the script's band, markers and reference admittance, the locus
// points mapped as the chart maps them, on the screens of both line counts.
struct ChartScreen {
  const char* adapter;
  int centreX, centreY, radius;
  double pointScale;  // vertical divisor of locus points
};

struct ScreenPoint {
  int x, y;
  bool operator==(const ScreenPoint&) const = default;
};

ScreenPoint ChartPointOf(const ChartScreen& c, double g, double b) {
  const double d = (1.0 + g) * (1.0 + g) + b * b;
  if (d == 0.0) return {c.centreX + c.radius, c.centreY};
  return {c.centreX + static_cast<int>(std::round(c.radius * (1.0 - g * g - b * b) / d)),
          c.centreY - static_cast<int>(std::round(c.radius * 2.0 * b / d / c.pointScale))};
}

double DistanceToSegment(double px, double py, ScreenPoint a, ScreenPoint b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double length = dx * dx + dy * dy;
  double t = length > 0.0 ? ((px - a.x) * dx + (py - a.y) * dy) / length : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

// What a chart script types: the circuit, the admittance, the band, the markers and
// the reference admittance before the first snapshot; and, where the script goes on,
// the Change menu's new value of one resistor and the snapshot of the locus drawn
// dotted over the kept chart with the same settings.
struct ChartScript {
  std::string circuit;
  bool input = true;
  std::vector<double> typed;  // band, two markers, reference admittance
  std::string snap;
  bool kept = false;
  int resistor = 0, nodeA = 0, nodeB = 0;
  double kiloOhm = 0.0;
  std::string keptSnap;
};

ChartScript ReadChartScript(const std::string& path) {
  const std::string text = ReadText(path);
  ChartScript s;
  std::smatch m;
  EXPECT_TRUE(std::regex_search(text, m,
                                std::regex(R"(D(\w+)\{Enter\}\n([IO])((?:[0-9.]+\{Enter\}){5})\{snap ([^}]+)\})")))
      << path;
  s.circuit = m[1];
  s.input = m.str(2) == "I";
  s.typed = Numbers(m[3]);
  s.snap = m[4];
  const std::string rest = m.suffix();
  if (std::regex_search(rest, m, std::regex(R"(\nCR(\d+)\{Enter\}(\d+)\{Enter\}(\d+)\{Enter\}([0-9.]+)\{Enter\}N\n)"))) {
    s.resistor = std::stoi(m[1]);
    s.nodeA = std::stoi(m[2]);
    s.nodeB = std::stoi(m[3]);
    s.kiloOhm = std::stod(m[4]);
    const std::string after = m.suffix();
    EXPECT_TRUE(std::regex_search(after, m, std::regex(R"(^([IO])N\{snap ([^}]+)\})"))) << path;
    EXPECT_EQ(m.str(1) == "I", s.input) << "the kept chart shows the same admittance";
    s.kept = true;
    s.keptSnap = m[2];
  }
  return s;
}

// A copy of the circuit with the resistor as the Change menu's R command types it.
std::string ChangedResistorCopy(const std::string& dir, const ChartScript& s) {
  const std::string bytes = ReadText(std::string(EXAMPLES_DIR) + "/" + s.circuit + ".PUX");
  EXPECT_EQ(bytes.size(), sizeof(ac_record::AcCircuitRecord));
  auto r = std::make_unique<ac_record::AcCircuitRecord>();
  std::memcpy(r.get(), bytes.data(), sizeof *r);
  EXPECT_LE(s.resistor, r->ResistorCount);
  r->ResistorNodeA(s.resistor) = static_cast<std::uint8_t>(s.nodeA);
  r->ResistorNodeB(s.resistor) = static_cast<std::uint8_t>(s.nodeB);
  r->ResistorConductance(s.resistor) = 1.0 / s.kiloOhm;
  const std::string name = "CHANGED.PUX";
  std::ofstream(dir + "/" + name, std::ios::binary).write(reinterpret_cast<const char*>(r.get()), sizeof *r);
  return name;
}

// A locus table's points on the screen, and the points nearest the two markers.
struct ScreenLocus {
  std::vector<ScreenPoint> points;
  ScreenPoint markers[2] = {};
};

ScreenLocus LocusTableOnScreen(const ChartScreen& screen, const ChartScript& s, const std::string& file,
                               const std::string& dir) {
  const ToolRun run = Tool(CIRCUIT2CSV,
                           file + " --zepin --band " + std::to_string(s.typed[0]) + " " + std::to_string(s.typed[1]) +
                               " --reference " + std::to_string(s.typed[4]),
                           dir);
  EXPECT_EQ(run.status, 0) << run.err;
  const auto rows = CsvRows(run.out);
  EXPECT_GT(rows.size(), 100u);
  ScreenLocus locus;
  if (rows.empty()) return locus;
  const double hertzPerUnit = rows[0][0] / s.typed[0];
  double nearest[2] = {1e300, 1e300};
  for (const auto& row : rows) {
    const ScreenPoint p = ChartPointOf(screen, row[s.input ? 1 : 3], row[s.input ? 2 : 4]);
    locus.points.push_back(p);
    for (int k = 0; k < 2; ++k) {
      const double off = std::fabs(row[0] - s.typed[2 + k] * hertzPerUnit);
      if (off < nearest[k]) {
        nearest[k] = off;
        locus.markers[k] = p;
      }
    }
  }
  return locus;
}

bool NearSegments(const ScreenLocus& locus, int x, int y) {
  for (std::size_t k = 0; k < locus.points.size(); ++k)
    if (DistanceToSegment(x, y, locus.points[k > 0 ? k - 1 : 0], locus.points[k]) <= 1.0) return true;
  return false;
}

// Every point of the locus in its colour, or under a locus drawn later in that
// one's colour on that one's segments.  A dotted locus draws the first pixel of
// each segment, so every point but the last.
void ExpectPoints(const Picture& p, const ScreenLocus& locus, unsigned colour, bool dotted, const ScreenLocus* later) {
  const std::size_t checked = dotted ? locus.points.size() - 1 : locus.points.size();
  int missing = 0;
  std::string where;
  for (std::size_t k = 0; k < checked; ++k) {
    const ScreenPoint q = locus.points[k];
    const unsigned here = p.Pixel(q.x, q.y);
    const bool covered = later != nullptr && here == kSecondCurve && NearSegments(*later, q.x, q.y);
    if (here != colour && !covered && ++missing <= 8)
      where += " " + std::to_string(k) + " (" + std::to_string(q.x) + ", " + std::to_string(q.y) + ")";
  }
  EXPECT_EQ(missing, 0) << "points not in the locus' colour:" << where;
}

// The locus' colour on the chart lies on its segments but for the two markers
// (a triangle and a circle of a few pixels about their points) and the readout
// rows at the top left, whose text ("+j" and nine characters at x = 165) runs to
// x = 252.
void ExpectNothingOffSegments(const Picture& picture, const ScreenLocus& locus, unsigned colour) {
  int off = 0;
  std::string where;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 211; x < picture.width; ++x) {
      if (picture.Pixel(x, y) != colour || (x < 165 + 11 * 8 && y <= 60)) continue;
      if (std::max(std::abs(x - locus.markers[0].x), std::abs(y - locus.markers[0].y)) <= 6 ||
          std::max(std::abs(x - locus.markers[1].x), std::abs(y - locus.markers[1].y)) <= 6)
        continue;
      if (!NearSegments(locus, x, y) && ++off <= 8) where += " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    }
  }
  EXPECT_EQ(off, 0) << "pixels of the locus' colour off its segments:" << where;
}

// A chart script and whether its snapshot of the locus over the kept chart is the
// one checked.
struct ChartCase {
  const char* name;
  const char* script;
  bool kept;
};

constexpr ChartCase kChartCases[] = {{"SeriesRlc", "series_rlc.keys", false},
                                     {"SeriesRlcOverKeptChart", "series_rlc.keys", true},
                                     {"QuarterWaveLine", "quarter_wave_line.keys", false},
                                     {"NpnOutput", "npn_output.keys", false}};

class ChartExample : public ::testing::TestWithParam<std::tuple<ChartCase, ChartScreen>> {};

TEST_P(ChartExample, LocusTableIsTheSnapshotsLocus) {
  const ChartCase chart = std::get<0>(GetParam());
  const ChartScreen screen = std::get<1>(GetParam());
  const std::string script = std::string(EXAMPLES_DIR) + "/zepin/" + chart.script;
  const ChartScript s = ReadChartScript(script);
  ASSERT_EQ(s.typed.size(), 5u);
  ASSERT_TRUE(s.kept || !chart.kept) << "the script draws a locus over a kept chart";
  const std::string file = s.circuit + ".PUX";
  const std::string dir = Work(std::string("chart_") + chart.name + "_" + screen.adapter);
  fs::copy_file(std::string(EXAMPLES_DIR) + "/" + file, dir + "/" + file);
  ASSERT_EQ(Tool(ZEPIN_PROGRAM, std::string("--display=headless --adapter=") + screen.adapter + " --keys=" + script,
                 dir)
                .status,
            0);
  const ScreenLocus first = LocusTableOnScreen(screen, s, file, dir);
  Picture picture;
  if (!chart.kept) {
    ASSERT_TRUE(ReadPicture(dir + "/" + s.snap + ".png", picture)) << s.snap;
    ExpectPoints(picture, first, kFirstCurve, false, nullptr);
    ExpectNothingOffSegments(picture, first, kFirstCurve);
    return;
  }
  // The changed circuit's locus dotted in the next colour over the first.
  ASSERT_TRUE(ReadPicture(dir + "/" + s.keptSnap + ".png", picture)) << s.keptSnap;
  const ScreenLocus second = LocusTableOnScreen(screen, s, ChangedResistorCopy(dir, s), dir);
  EXPECT_NE(first.points, second.points) << "the change moves the locus";
  ExpectPoints(picture, second, kSecondCurve, true, nullptr);
  ExpectNothingOffSegments(picture, second, kSecondCurve);
  ExpectPoints(picture, first, kFirstCurve, false, &second);
  ExpectNothingOffSegments(picture, first, kFirstCurve);
}

INSTANTIATE_TEST_SUITE_P(Examples, ChartExample,
                         ::testing::Combine(::testing::ValuesIn(kChartCases),
                                            ::testing::Values(ChartScreen{"vga", 423, 220, 205, 1.0},
                                                              ChartScreen{"ega", 423, 178, 210, 1.28})),
                         [](const ::testing::TestParamInfo<std::tuple<ChartCase, ChartScreen>>& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).adapter;
                         });

// Each graph script's circuit exported over its band: ngspice's gain and input
// admittance at the graph's points.
class NgspiceExample : public ::testing::TestWithParam<std::string> {};

TEST_P(NgspiceExample, GainAndInputAdmittanceAgreeToOnePartInABillion) {
  if (!export_test::NgspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  const GraphScript s = ReadGraphScript(std::string(EXAMPLES_DIR) + "/" + GetParam());
  const std::string dir = Work("ngspice_" + s.circuit);
  const std::string file = std::string(EXAMPLES_DIR) + "/" + s.circuit + ".PUX";
  const ToolRun table = Tool(CIRCUIT2CSV, file + BandArguments(s), dir);
  ASSERT_EQ(table.status, 0) << table.err;
  const ToolRun netlist = Tool(CIRCUIT2SPICE, file + BandArguments(s), dir);
  ASSERT_EQ(netlist.status, 0) << netlist.err;
  export_test::RawPlot plot;
  std::string why;
  ASSERT_TRUE(export_test::RunNgspice(netlist.out, dir, plot, why)) << why << netlist.out;
  ExpectAcAgreement(table.out, netlist.out, plot, s.circuit);
}

INSTANTIATE_TEST_SUITE_P(Examples, NgspiceExample, ::testing::ValuesIn([] {
                           std::vector<std::string> names;
                           for (const std::string& path : GraphScripts()) names.push_back(fs::path(path).filename());
                           return names;
                         }()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = fs::path(info.param).stem();
                           return name;
                         });

}  // namespace
}  // namespace export_test
