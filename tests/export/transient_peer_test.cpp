// The transient netlist against ngspice: ngspice's backward Euler at the graph's
// step on the exported netlist gives the voltages the engine gives.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "tests/export/ngspice_run.h"
#include "tests/support/kwel_circuit_builder.h"
#include "tools/export/scope_table.h"
#include "tools/export/transient_netlist.h"

namespace {

using export_test::CsvRows;
using export_test::RawPlot;
using transient_test::CircuitBuilder;

constexpr double kStep = 0.1;     // µs per pixel
constexpr double kWindow = 51.0;  // 510 steps
// A delay halfway between two time points: both simulators switch at the same one.
constexpr double kDelay = 10.5 * kStep;

struct LinearCase {
  const char* name;
  std::function<void(CircuitBuilder&)> build;  // 4 nodes, reference 4, scope nodes 1 and 2
  // Relative to each curve's largest voltage.  The op amp's working model is
  // accepted once its output moves by less than the 1 mV iteration tolerance, so
  // its inputs stay apart by up to about 1 mV over the loop gain: its case gets the
  // share of that residue instead of the integration's 1e-6.
  double relative = 1e-6;
};

std::string WorkDir(const std::string& name) {
  const std::string dir = std::string(WORK_DIR) + "/peer_" + name;
  std::filesystem::create_directories(dir);
  return dir;
}

// The largest difference between the engine's table and ngspice's points that
// fall on the table's times, relative to the largest voltage of each column.
void ExpectAgreement(kwel_record::CircuitRecord& rec, const std::string& name, double relative) {
  std::string table;
  std::string why;
  const std::string netlist = circuit_export::TransientNetlist(rec, "* " + name);
  ASSERT_TRUE(circuit_export::ScopeTable(rec, table, why)) << why;
  const auto rows = CsvRows(table);
  ASSERT_EQ(rows.size(), 511u);
  RawPlot plot;
  ASSERT_TRUE(export_test::RunNgspice(netlist, WorkDir(name), plot, why)) << why << netlist;
  const auto& time = plot.At("time");
  const double h = rows[1][0] - rows[0][0];
  for (int column = 1; column <= 2; ++column) {
    const std::string node = "v(n" + std::to_string(column == 1 ? rec.ScopeNode1 : rec.ScopeNode2) + ")";
    const auto& v = plot.At(node);
    double scale = 0.0;
    for (const auto& row : rows) scale = std::max(scale, std::fabs(row[static_cast<std::size_t>(column)]));
    ASSERT_GT(scale, 0.0) << node;
    int matched = 0;
    for (std::size_t p = 0; p < time.size(); ++p) {
      const double t = time[p].real();
      const double k = std::round(t / h);
      if (std::fabs(t - k * h) > 1e-6 * h || k > 510) continue;
      const double want = v[p].real();
      const double got = rows[static_cast<std::size_t>(k)][static_cast<std::size_t>(column)];
      EXPECT_NEAR(got, want, relative * scale) << name << " " << node << " at t = " << t;
      ++matched;
    }
    EXPECT_GE(matched, 500) << name << " " << node;
  }
}

class LinearPeer : public ::testing::TestWithParam<LinearCase> {};

TEST_P(LinearPeer, NgspiceBackwardEulerAgreesToOnePartInAMillion) {
  if (!export_test::NgspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  CircuitBuilder b(4, 4);
  GetParam().build(b);
  ASSERT_TRUE(circuit_export::SetScopeWindow(b.rec, 0.0, kWindow));
  ExpectAgreement(b.rec, GetParam().name, GetParam().relative);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LinearPeer,
    ::testing::Values(
        LinearCase{"rc_step",
                   [](CircuitBuilder& b) {
                     b.Source(1, 4, '2', 1.0, 50.0, kDelay);
                     b.Resistor(1, 2, 1.0);
                     b.Capacitor(2, 4, 10.0);
                   }},
        LinearCase{"rl_square",
                   [](CircuitBuilder& b) {
                     b.Source(1, 4, '6', 2.0, 100.0, kDelay, 20.0);
                     b.Resistor(1, 2, 0.5);
                     b.Inductor(2, 4, 5.0, 200.0);
                   }},
        LinearCase{"coupled_sine",
                   [](CircuitBuilder& b) {
                     b.Source(1, 4, '5', 1.0, 10.0, kDelay, 12.5);
                     b.Inductor(1, 4, 1.0, 20.0);
                     b.Inductor(2, 3, 4.0, 50.0);
                     b.Coupling(1, 2, 90.0);
                     b.Resistor(2, 4, 2.0);
                     b.Resistor(3, 4, 0.1);
                   }},
        LinearCase{"vccs_bipolar_square",
                   [](CircuitBuilder& b) {
                     b.Source(1, 4, '7', 0.5, 1.0, kDelay, 15.0);
                     b.Resistor(1, 4, 1.0);
                     b.Vccs(1, 4, 2, 4, 3.0);
                     b.Resistor(2, 4, 2.0);
                     b.Capacitor(2, 4, 3.0);
                   }},
        LinearCase{"op_amp_integrator",
                   [](CircuitBuilder& b) {
                     b.Source(1, 4, '7', 1.0, 1.0, kDelay, 20.0);
                     b.Resistor(1, 3, 10.0);
                     b.Capacitor(3, 2, 2.0);
                     b.Resistor(3, 2, 20.0);
                     b.OpAmp(4, 3, 2, 4, 15.0, -15.0);
                   },
                   1e-4},
        // A coupling that names an inductor the circuit does not have (left by a
        // removal) or one inductor twice: the engine leaves it out.
        LinearCase{"coupling_beyond_the_inductors",
                   [](CircuitBuilder& b) {
                     b.Source(1, 4, '5', 1.0, 10.0, kDelay, 12.5);
                     b.Inductor(1, 4, 1.0, 20.0);
                     b.Inductor(2, 3, 4.0, 50.0);
                     b.Coupling(1, 2, 90.0);
                     b.Coupling(1, 2, 50.0);
                     b.rec.CouplingInductorB(1) = 3;
                     b.rec.CouplingInductorB(2) = 1;
                     b.Resistor(2, 4, 2.0);
                     b.Resistor(1, 2, 0.1);
                     b.Resistor(3, 4, 0.1);
                   }},
        LinearCase{"lc_step_down",
                   [](CircuitBuilder& b) {
                     b.Source(1, 4, '3', 1.0, 100.0, kDelay);
                     b.Inductor(1, 2, 2.0, 10.0);
                     b.Capacitor(2, 4, 5.0);
                     b.Resistor(2, 4, 1.0);
                   }}),
    [](const ::testing::TestParamInfo<LinearCase>& info) { return std::string(info.param.name); });

}  // namespace
