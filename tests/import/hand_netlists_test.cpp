// Hand-written netlists, made into circuit files by spice2circuit, loaded in the
// programs and run through their own screens (KWEL's numeric result, PUXAN's):
// the numbers shown are ngspice's on the same netlist, within the export peer
// tests' tolerances (1e-6 of the largest voltage for linear transient circuits,
// 1 % of the swing for nonlinear ones, 1e-9 for AC) or the screen's own rounding
// where that is coarser (two decimals of dB and degrees).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "kwel/kwel_program.h"
#include "puxan/puxan_program.h"
#include "tests/export/ngspice_run.h"
#include "tests/export/tool_run.h"
#include "tests/support/program_session.h"

namespace {

using export_test::RawPlot;
using export_test::ReadText;
using export_test::Tool;

std::string Netlist(const std::string& name) { return std::string(NETLISTS_DIR) + "/" + name + ".cir"; }

// The node numbers spice2circuit --nodes printed: "name number".
std::map<std::string, int> NodeNumbers(const std::string& printed) {
  std::map<std::string, int> numbers;
  std::istringstream lines(printed);
  std::string name;
  int number = 0;
  while (lines >> name >> number) {
    numbers[name] = number;
    std::string rest;
    std::getline(lines, rest);
  }
  return numbers;
}

// U(i) of KWEL's numeric result, by node.
std::map<int, double> ShownVoltages(const test_support::ProgramSession<kwel::KwelProgram>& s) {
  std::map<int, double> u;
  const std::regex field(R"(U\((\d+)\) = +([-+0-9.E]+))");
  for (int row = 1; row <= 25; ++row) {
    const std::string text = s.Row(row);
    for (std::sregex_iterator m(text.begin(), text.end(), field), end; m != end; ++m) {
      u[std::stoi((*m)[1])] = std::stod((*m)[2]);
    }
  }
  return u;
}

struct TransientCase {
  const char* netlist;
  const char* time;   // typed, in the circuit's time unit
  const char* step;   // typed when the program asks for it, else empty
  double seconds;     // the same time
  bool linear;
};

class HandTransient : public ::testing::TestWithParam<TransientCase> {};

TEST_P(HandTransient, KwelNumericResultIsNgspices) {
  if (!export_test::NgspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  const TransientCase& c = GetParam();
  test_support::ProgramSession<kwel::KwelProgram> s("import_hand_");
  const std::string dir = s.Dir().string();
  const export_test::ToolRun made = Tool(SPICE2CIRCUIT, Netlist(c.netlist) + " -o HAND.KWE --nodes", dir);
  ASSERT_EQ(made.status, 0) << made.err;
  EXPECT_EQ("", made.err);
  const auto numbers = NodeNumbers(made.out);
  std::string keys = std::string("DHAND{Enter}N") + c.time + "{Enter}";
  if (*c.step != '\0') keys += std::string(c.step) + "{Enter}";
  s.Run(keys);
  const std::map<int, double> shown = ShownVoltages(s);
  ASSERT_FALSE(shown.empty()) << s.Row(4);

  RawPlot plot;
  std::string why;
  ASSERT_TRUE(export_test::RunNgspice(ReadText(Netlist(c.netlist)), dir, plot, why)) << why;
  const auto& time = plot.At("time");
  std::size_t at = 0;
  while (at < time.size() && std::fabs(time[at].real() - c.seconds) > 1e-6 * c.seconds) ++at;
  ASSERT_LT(at, time.size()) << "ngspice has no point at " << c.seconds << " s";
  int compared = 0;
  for (const auto& [name, number] : numbers) {
    if (name == "0") continue;
    const auto& v = plot.At("v(" + name + ")");
    double low = 1e300;
    double high = -1e300;
    double largest = 0.0;
    for (const auto& x : v) {
      low = std::min(low, x.real());
      high = std::max(high, x.real());
      largest = std::max(largest, std::fabs(x.real()));
    }
    const double tolerance = c.linear ? 1e-6 * largest : 0.01 * std::max(high - low, 1e-3);
    ASSERT_EQ(shown.count(number), 1u) << name;
    EXPECT_NEAR(shown.at(number), v[at].real(), tolerance) << c.netlist << ": node " << name << " (" << number << ")";
    ++compared;
  }
  EXPECT_GE(compared, 2);
}

INSTANTIATE_TEST_SUITE_P(Netlists, HandTransient,
                         ::testing::Values(TransientCase{"rc_ladder", "10", "0.1", 10e-6, true},
                                           TransientCase{"rc_ladder", "31.3", "0.1", 31.3e-6, true},
                                           TransientCase{"diode_rectifier", "2.5", "", 2.5e-3, false},
                                           TransientCase{"diode_rectifier", "13.2", "", 13.2e-3, false},
                                           TransientCase{"transistor_stage", "3", "", 3e-3, false},
                                           TransientCase{"transistor_stage", "20.35", "", 20.35e-3, false}),
                         [](const ::testing::TestParamInfo<TransientCase>& info) {
                           return std::string(info.param.netlist) + "_" + std::to_string(info.index);
                         });

// PUXAN's numeric screen at one frequency: Gi and Bi (mS), Au in dB and its phase,
// each with half a unit of its last shown digit, the screen's rounding.
struct Shown {
  double value = 0.0;
  double rounding = 0.0;
};

Shown ShownNumber(const std::string& text) {
  Shown s{std::stod(text), 0.5};
  const auto point = text.find('.');
  const auto e = text.find_first_of("Ee");
  const std::size_t digitsEnd = e == std::string::npos ? text.size() : e;
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(digitsEnd - point - 1);
  const int exponent = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
  s.rounding = 0.5 * std::pow(10.0, exponent - decimals);
  return s;
}

struct AcShown {
  Shown gi, bi, db, phase;
};

bool ReadAcScreen(const test_support::ProgramSession<puxan::PuxanProgram>& s, AcShown& shown) {
  std::smatch m;
  const std::string yin = s.Row(s.FindRow("Gi = "));
  const std::string au = s.Row(s.FindRow("Au = "));
  if (!std::regex_search(yin, m, std::regex(R"(Gi = +(\S+) mS, +Bi = +(\S+) mS)"))) return false;
  shown.gi = ShownNumber(m[1]);
  shown.bi = ShownNumber(m[2]);
  if (!std::regex_search(au, m, std::regex(R"(Au = +(\S+) dB.*= +(\S+)\xF8)"))) return false;
  shown.db = ShownNumber(m[1]);
  shown.phase = ShownNumber(m[2]);
  return true;
}

// ngspice's voltage gain (the source is 1 V) and input admittance in mS (the
// current through the 50 Ohm source resistance over the input voltage) at point k.
struct AcPoint {
  double hertz;
  std::complex<double> au, yin;
};

AcPoint NgspicePoint(const RawPlot& plot, std::size_t k) {
  const auto vin = plot.At("v(in)")[k];
  return {plot.At("frequency")[k].real(), plot.At("v(out)")[k], 1000.0 * (plot.At("v(src)")[k] - vin) / 50.0 / vin};
}

double Phase(std::complex<double> q) {
  double phase = std::arg(q) * 180.0 / 3.14159265358979323846;
  return phase <= -90.0 ? phase + 360.0 : phase;
}

struct AcCase {
  const char* netlist;
  int points[3];  // ngspice's sweep points at which the screen is read
};

class HandAc : public ::testing::TestWithParam<AcCase> {};

TEST_P(HandAc, PuxanNumericResultAndGraphPointsAreNgspices) {
  if (!export_test::NgspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  const AcCase& c = GetParam();
  test_support::ProgramSession<puxan::PuxanProgram> s("import_hand_");
  const std::string dir = s.Dir().string();
  const export_test::ToolRun made =
      Tool(SPICE2CIRCUIT, Netlist(c.netlist) + " -o HAND.PUX --input in 0 --output out 0", dir);
  ASSERT_EQ(made.status, 0) << made.err;
  EXPECT_EQ("", made.err);
  RawPlot plot;
  std::string why;
  ASSERT_TRUE(export_test::RunNgspice(ReadText(Netlist(c.netlist)), dir, plot, why)) << why;
  const std::size_t count = plot.At("frequency").size();
  for (int k : c.points) {
    ASSERT_LT(static_cast<std::size_t>(k), count);
    const AcPoint p = NgspicePoint(plot, static_cast<std::size_t>(k));
    // The frequency typed in MHz (the unit spice2circuit chose for these bands).
    char typed[40];
    std::snprintf(typed, sizeof typed, "%.17g", p.hertz / 1e6);
    s.Run(std::string("DHAND{Enter}N") + typed + "{Enter}");
    AcShown shown;
    ASSERT_TRUE(ReadAcScreen(s, shown)) << s.Row(11) << "\n" << s.Row(16);
    const std::string at = std::string(c.netlist) + " at " + typed + " MHz";
    EXPECT_NEAR(shown.gi.value, p.yin.real(), shown.gi.rounding + 1e-9 * std::abs(p.yin)) << at;
    EXPECT_NEAR(shown.bi.value, p.yin.imag(), shown.bi.rounding + 1e-9 * std::abs(p.yin)) << at;
    EXPECT_NEAR(shown.db.value, 20.0 * std::log10(std::abs(p.au)), shown.db.rounding + 1e-9) << at;
    EXPECT_NEAR(shown.phase.value, Phase(p.au), shown.phase.rounding + 1e-7) << at;
  }

  // The gain graph's points in full precision (circuit2csv computes what the graph
  // draws) where they meet ngspice's sweep: the AC peer tests' 1e-9.
  const export_test::ToolRun table = Tool(CIRCUIT2CSV, "HAND.PUX", dir);
  ASSERT_EQ(table.status, 0) << table.err;
  int met = 0;
  std::size_t k = 0;
  for (const auto& row : export_test::CsvRows(table.out)) {
    while (k < count && plot.At("frequency")[k].real() < row[0] * (1.0 - 1e-9)) ++k;
    if (k >= count || std::fabs(plot.At("frequency")[k].real() / row[0] - 1.0) > 1e-9) continue;
    const AcPoint p = NgspicePoint(plot, k);
    // The graph's dB: 20 lg |Au| with lg e as 0.43429448.
    EXPECT_NEAR(std::exp(row[1] / (2.0 * 4.3429448)), std::abs(p.au), 1e-9 * std::abs(p.au)) << row[0] << " Hz";
    EXPECT_NEAR(row[2], Phase(p.au), 1e-7) << row[0] << " Hz";
    EXPECT_NEAR(row[6], p.yin.real(), 1e-9 * std::abs(p.yin)) << row[0] << " Hz";
    EXPECT_NEAR(row[7], p.yin.imag(), 1e-9 * std::abs(p.yin)) << row[0] << " Hz";
    ++met;
  }
  EXPECT_GE(met, 3);
}

INSTANTIATE_TEST_SUITE_P(Netlists, HandAc,
                         ::testing::Values(AcCase{"rlc_bandpass", {60, 100, 150}}, AcCase{"two_port_line", {20, 100, 180}}),
                         [](const ::testing::TestParamInfo<AcCase>& info) { return std::string(info.param.netlist); });

}  // namespace
