// The AC netlist against ngspice: its .ac analysis of the exported two-port gives
// the voltage gain of the gain graph's points.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/ac_circuit_builder.h"
#include "tests/export/ngspice_run.h"
#include "tests/export/peer_checks.h"
#include "tools/export/ac_netlist.h"
#include "tools/export/ac_table.h"

namespace {

using ac_test::CircuitBuilder;
using export_test::CsvRows;
using export_test::RawPlot;

// The gain graph's dB: 2 x 4.3429448 x ln|Q|.
double GainOfDb(double db) { return std::exp(db / (2.0 * 4.3429448)); }

struct AcCase {
  const char* name;
  std::function<void(CircuitBuilder&)> build;  // 4 nodes: input 1-4, output 2-4
  // Near a line's half-wave resonances the programs' y11 - y12 y21 / (y22 + Gl)
  // subtracts two large terms: its Yin and Yout keep fewer digits than its gain.
  double admittance = 1e-9;
};

// The circuit's gain graph over the band from `from` to `to` against ngspice's run
// of its netlist: the table's frequencies among ngspice's, the gain to one part in
// a billion there, and no singular matrix on the way.
void ExpectGainAgreement(ac_record::AcCircuitRecord& r, double from, double to, const std::string& name,
                         double admittance = 1e-9) {
  r.BandStart = from;
  r.BandEnd = to;
  std::string table;
  std::string why;
  ASSERT_TRUE(circuit_export::SweepTable(r, table, why)) << why;
  const auto rows = CsvRows(table);
  ASSERT_EQ(rows.size(), 511u);
  const std::string netlist = circuit_export::AcNetlist(r, "* " + name);
  const std::string dir = std::string(WORK_DIR) + "/ac_" + name;
  std::filesystem::create_directories(dir);
  RawPlot plot;
  ASSERT_TRUE(export_test::RunNgspice(netlist, dir, plot, why)) << why << netlist;
  EXPECT_EQ(plot.log.find("singular"), std::string::npos) << plot.log << netlist;
  const auto& f = plot.At("frequency");
  // The gain V2 / Vs: the output pair's voltage with the 1 V source.
  std::vector<std::complex<double>> v = plot.At("v(n" + std::to_string(r.OutputPlus) + ")");
  if (r.OutputMinus != r.InputMinus) {
    const auto& minus = plot.At("v(n" + std::to_string(r.OutputMinus) + ")");
    for (std::size_t i = 0; i < v.size(); ++i) v[i] -= minus[i];
  }
  // ngspice's points per graph point, as the netlist says.
  std::size_t every = 1;
  std::smatch m;
  if (std::regex_search(netlist, m, std::regex(R"(ngspice's points 0, (\d+),)"))) every = std::stoul(m[1]);
  ASSERT_EQ(f.size(), 510 * every + 1) << netlist;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const std::size_t i = k * every;
    EXPECT_NEAR(rows[k][0], f[i].real(), 1e-9 * f[i].real()) << name;
    const double want = std::abs(v[i]);
    EXPECT_NEAR(GainOfDb(rows[k][1]), want, 1e-9 * want) << name << " at " << f[i].real() << " Hz";
    // Phase in (-90, 270], in full precision (the programs' 57.29577951 degrees a
    // radian is 5.4E-11 short, 1.5E-8 degrees at 270).
    double phase = std::arg(v[i]) * 180.0 / 3.14159265358979323846;
    if (phase <= -90.0) phase += 360.0;
    EXPECT_NEAR(rows[k][2], phase, 1e-7) << name << " at " << f[i].real() << " Hz";
  }
  export_test::ExpectAdmittanceAgreement(rows, netlist, plot, every, name, admittance);
}

class AcPeer : public ::testing::TestWithParam<AcCase> {};

TEST_P(AcPeer, NgspiceGainAgreesToOnePartInABillion) {
  if (!export_test::NgspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  CircuitBuilder b(4, 1, 4, 2, 4);
  b.Resistances(0.05, 2.0);
  GetParam().build(b);
  // Five decades: 102 graph points per decade, a whole number as ngspice needs.
  ExpectGainAgreement(b.Record(), 0.01, 1000.0, GetParam().name, GetParam().admittance);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AcPeer,
    ::testing::Values(
        AcCase{"rc", [](CircuitBuilder& b) {
                 b.Resistor(1, 2, 1.0);
                 b.Capacitor(2, 4, 2.0);
                 b.Resistor(2, 3, 0.5);
                 b.Capacitor(3, 4, 0.3);
               }},
        AcCase{"lc_resonance", [](CircuitBuilder& b) {
                 b.Resistor(1, 2, 2.0);
                 b.Inductor(2, 3, -1.5, 1e15);
                 b.Capacitor(3, 4, 1.5);
                 b.Resistor(3, 4, 10.0);
               }},
        AcCase{"coupled", [](CircuitBuilder& b) {
                 b.Inductor(1, 4, -0.8, 1e15);
                 b.Inductor(2, 3, -0.2, 1e15);
                 b.Coupling(1, 2, 0.7);
                 b.Resistor(3, 4, 0.3);
                 b.Capacitor(2, 4, 0.1);
               }},
        AcCase{"vccs_amp", [](CircuitBuilder& b) {
                 b.Resistor(1, 4, 1.0);
                 b.Source(1, 4, 2, 4, 5.0);
                 b.Resistor(2, 4, 3.0);
                 b.Capacitor(2, 4, 0.4);
               }},
        AcCase{"op_amp", [](CircuitBuilder& b) {
                 b.Resistor(1, 3, 1.0);
                 b.Resistor(3, 2, 10.0);
                 b.Capacitor(3, 2, 0.05);
                 b.Amp(4, 3, 2, 4);
               }},
        AcCase{"transistor", [](CircuitBuilder& b) {
                 b.Transistor(2, 1, 4, 1);
                 b.Resistor(2, 3, 1.0);
                 b.Capacitor(3, 4, 0.5);
               }},
        AcCase{"lossy_inductor", [](CircuitBuilder& b) {
                 b.Resistor(1, 2, 2.0);
                 b.Inductor(2, 4, -1.5, 20.0);
                 b.Capacitor(2, 4, 1.5);
               }},
        // In kHz the analysis takes the stored angle a thousandth per unit of
        // frequency ratio: 0.7 rad at the reference frequency.
        AcCase{"lossy_line_in_khz", [](CircuitBuilder& b) {
                 b.Unit(2, 1.0);
                 b.Line(1, 4, 2, 4, 20.0, 0.3, 700.0);
                 b.Resistor(2, 3, 0.02);
                 b.Capacitor(3, 4, 0.2);
               },
               1e-7},
        AcCase{"lossless_line", [](CircuitBuilder& b) {
                 b.Line(1, 4, 2, 4, 20.0, 0.0, 0.7);
                 b.Resistor(2, 3, 0.02);
                 b.Capacitor(3, 4, 0.2);
               },
               1e-7}),
    [](const ::testing::TestParamInfo<AcCase>& info) { return std::string(info.param.name); });

// Bands whose graph points are no whole number a decade (1 to 50: 300.18; 50 to
// 150: 1068.9; 0.3 to 2000: 133.2): ngspice's decade sweep still passes through
// each of them, every m-th point of a sweep of 510 m steps.
struct OddBand {
  const char* name;
  double from, to;
};

class AcPeerBand : public ::testing::TestWithParam<OddBand> {};

TEST_P(AcPeerBand, NgspiceSweepPassesThroughEveryGraphPoint) {
  if (!export_test::NgspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  CircuitBuilder b(4, 1, 4, 2, 4);
  b.Resistances(0.05, 2.0);
  b.Resistor(1, 2, 1.0);
  b.Capacitor(2, 4, 2.0);
  b.Resistor(2, 3, 0.5);
  b.Capacitor(3, 4, 0.3);
  ExpectGainAgreement(b.Record(), GetParam().from, GetParam().to, std::string("band_") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Bands, AcPeerBand,
                         ::testing::Values(OddBand{"1_to_50", 1.0, 50.0}, OddBand{"50_to_150", 50.0, 150.0},
                                           OddBand{"0_3_to_2000", 0.3, 2000.0}),
                         [](const ::testing::TestParamInfo<OddBand>& info) { return std::string(info.param.name); });

// Nodes between capacitors conduct no direct current to ground, which ngspice's
// operating point needs: they are given a path it alone sees.
TEST(DcGroundlessNodes, NgspiceSolvesNodesBetweenCapacitorsWithoutASingularMatrix) {
  if (!export_test::NgspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  CircuitBuilder b(5, 1, 5, 4, 5);
  b.Resistances(0.05, 2.0);
  b.Resistor(1, 2, 1.0);
  b.Capacitor(2, 3, 2.0);
  b.Capacitor(3, 5, 0.5);
  b.Resistor(2, 5, 0.2);
  b.Capacitor(3, 4, 0.3);
  b.Capacitor(4, 5, 0.1);
  ExpectGainAgreement(b.Record(), 0.01, 1000.0, "between_capacitors");
}

// A transformer whose secondary is joined to the primary by the coupling alone, the
// output across it: R1 (g1) from the input to the primary L1 (b1, Q), the
// secondary L2 (b2, Q) loaded by R2 (g2) and Rl.  Against the closed form of its
// three nodal equations (input, primary, secondary voltage): ngspice must solve
// the secondary's level, which nothing fixes.
TEST(FloatingSecondary, NgspiceGainIsTheTransformersClosedForm) {
  if (!export_test::NgspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  constexpr double g1 = 10.0, b1 = -1.0, b2 = -0.25, k = 0.95, g2 = 1.0, q = 50.0, rg = 0.05, rl = 2.0;
  CircuitBuilder b(5, 1, 5, 3, 4);
  b.Resistances(rg, rl);
  b.Resistor(1, 2, g1);
  b.Inductor(2, 5, b1, q);
  b.Inductor(3, 4, b2, q);
  b.Coupling(1, 2, k);
  b.Resistor(3, 4, g2);
  ac_record::AcCircuitRecord& r = b.Record();
  r.BandStart = 0.01;
  r.BandEnd = 1000.0;
  const std::string netlist = circuit_export::AcNetlist(r, "* floating secondary");
  const std::string dir = std::string(WORK_DIR) + "/ac_floating_secondary";
  std::filesystem::create_directories(dir);
  RawPlot plot;
  std::string why;
  ASSERT_TRUE(export_test::RunNgspice(netlist, dir, plot, why)) << why << netlist;
  EXPECT_EQ(plot.log.find("singular"), std::string::npos) << plot.log;
  const auto& f = plot.At("frequency");
  const auto& v3 = plot.At("v(n3)");
  const auto& v4 = plot.At("v(n4)");
  ASSERT_GT(f.size(), 500u);
  const double f0 = static_cast<double>(r.ReferenceFrequency) * 1e6;  // MHz
  using C = std::complex<double>;
  for (std::size_t i = 0; i < f.size(); ++i) {
    const double ratio = f[i].real() / f0;
    // The windings' inverse inductance matrix in mS at the ratio: the inductances
    // go as 1 / |b|, the mutual one as k / sqrt(|b1| |b2|).
    const double l1 = 1.0 / -b1, l2 = 1.0 / -b2, m = k * std::sqrt(l1 * l2), det = l1 * l2 - m * m;
    const C s(0.0, ratio);
    const C y11 = l2 / det / s + -b1 / q / ratio, y22 = l1 / det / s + -b2 / q / ratio, y12 = -m / det / s;
    // Unknowns V1, V2 (primary) and Vd (secondary); the source is 1 V behind Rg.
    const C a11 = 1.0 / rg + g1, a12 = -g1, a22 = g1 + y11, a33 = y22 + g2 + 1.0 / rl;
    // Eliminate V1 and V2: a11 V1 + a12 V2 = 1/rg; a12 V1 + a22 V2 + y12 Vd = 0;
    // y12 V2 + a33 Vd = 0.
    const C v2OverVd = -a33 / y12;
    const C v1 = -(a22 * v2OverVd + y12) / a12;  // V1 / Vd
    const C vd = (1.0 / rg) / (a11 * v1 + a12 * v2OverVd);
    const C got = v3[i] - v4[i];
    EXPECT_NEAR(std::abs(got), std::abs(vd), 1e-9 * std::abs(vd)) << "at " << f[i].real() << " Hz";
    EXPECT_NEAR(std::arg(got), std::arg(vd), 1e-9) << "at " << f[i].real() << " Hz";
  }
}

}  // namespace
