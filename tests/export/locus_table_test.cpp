// The locus table of circuit2csv --zepin against the chart's own locus: the same
// frequencies bit for bit, the same number of points and the same admittances, for
// the bands a user types.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ac_record/image_check.h"
#include "tests/support/ac_circuit_builder.h"
#include "tests/support/one_decade_bands.h"
#include "tests/export/ngspice_run.h"
#include "tools/export/ac_table.h"
#include "tools/export/number_text.h"
#include "tools/export/typed_band.h"
#include "zepin/locus_admittance.h"
#include "zepin/locus_points.h"
#include "zepin/plot_locus.h"

namespace export_test {
namespace {

using circuit_export::Num;

// A series RLC into a transistor stage, in Hz with the reference frequency 1 kHz,
// so that the table's frequency column is in the circuit's unit.
ac_test::CircuitBuilder StageInHertz() {
  ac_test::CircuitBuilder c(5, 1, 5, 4, 5);
  c.Unit(1, 1000.0);
  c.Resistor(1, 2, 0.5);
  c.Inductor(2, 3, -2.0, 50.0);
  c.Capacitor(3, 5, 0.7);
  c.Transistor(4, 3, 5, 1);
  c.Resistor(4, 5, 1.5);
  return c;
}

struct Band {
  const char* name;
  double from, to;  // as typed
};

// The bands of a step of 0.1, of a band wider than a decade (starting at 1), of a
// step of 0.01, of a step of 1000, and a wide one of about 30 000 points.
constexpr Band kBands[] = {{"From1To5", 1.0, 5.0},
                           {"From2To50", 2.0, 50.0},
                           {"From0_5To2", 0.5, 2.0},
                           {"From20000To50000", 20000.0, 50000.0},
                           {"From3To3000", 3.0, 3000.0},
                           // Whole numbers of steps whose stored start lies above the typed one.
                           {"From0_1To0_5", 0.1, 0.5},
                           {"From0_2To1", 0.2, 1.0},
                           {"From1EMinus5To5EMinus5", 1E-5, 5E-5},
                           {"From0_25To0_5", 0.25, 0.5}};

class LocusTableBand : public ::testing::TestWithParam<Band> {};

TEST_P(LocusTableBand, RowsAreTheChartsPoints) {
  const Band band = GetParam();
  ac_test::CircuitBuilder circuit = StageInHertz();
  ac_record::AcCircuitRecord& r = circuit.Record();
  circuit_export::SetTypedBand(r, band.from, band.to);
  circuit_export::SetReferenceAdmittance(r, 2.0);
  std::string why;
  ASSERT_TRUE(ac_record::CheckAcImage(r, why)) << why;

  auto exported = std::make_unique<ac_record::AcCircuitRecord>(r);
  std::string table;
  ASSERT_TRUE(circuit_export::LocusTable(*exported, table, why)) << why;
  const std::vector<std::vector<double>> rows = CsvRows(table);

  // What the chart draws: its step, its point count and its points, input and output.
  const ac::Locus locus = zepin::LocusOf(r);
  const long long count = locus.count;
  ASSERT_EQ(static_cast<long long>(rows.size()), count);
  auto analysis = std::make_unique<ac::AcAnalysis>();
  zepin::LocusPoints in(r, *analysis, zepin::AdmittanceKind::Input, locus, 0);
  auto chart = std::make_unique<ac_record::AcCircuitRecord>(r);
  auto outAnalysis = std::make_unique<ac::AcAnalysis>();
  zepin::LocusPoints out(*chart, *outAnalysis, zepin::AdmittanceKind::Output, locus, 0);
  for (long long k = 0; k < count; ++k) {
    const std::vector<double>& row = rows[static_cast<std::size_t>(k)];
    ASSERT_EQ(row.size(), 5u) << k;
    const zepin::Normalised y = in.At(k);
    const zepin::Normalised z = out.At(k);
    // Compared as the digits of full precision, which differ where the bits do.
    ASSERT_EQ(Num(row[0]), Num(locus.Frequency(k))) << "point " << k;
    ASSERT_EQ(Num(row[1]), Num(y.g)) << "point " << k;
    ASSERT_EQ(Num(row[2]), Num(y.b)) << "point " << k;
    ASSERT_EQ(Num(row[3]), Num(z.g)) << "point " << k;
    ASSERT_EQ(Num(row[4]), Num(z.b)) << "point " << k;
  }
  // Each band ends a whole number of steps from its start: the last row is the end.
  EXPECT_EQ(Num(rows.back()[0]), Num(static_cast<double>(r.BandEnd))) << band.name;
}

INSTANTIATE_TEST_SUITE_P(TypedBands, LocusTableBand, ::testing::ValuesIn(kBands),
                         [](const ::testing::TestParamInfo<Band>& info) { return std::string(info.param.name); });

// --band FROM TO of one decade keeps its start, as the dialogues do.
TEST(TypedBand, OneDecadeBandsKeepTheirStart) {
  for (const ac_test::TypedBand& band : ac_test::OneDecadeBands()) {
    ac_test::CircuitBuilder circuit = StageInHertz();
    ac_record::AcCircuitRecord& r = circuit.Record();
    const double from = std::stod(band.from);
    circuit_export::SetTypedBand(r, from, std::stod(band.to));
    EXPECT_EQ(r.DecadeGrid, 0) << band.from << " - " << band.to;
    EXPECT_EQ(static_cast<double>(r.BandStart), static_cast<double>(base::Real6(from))) << band.from;
  }
}

}  // namespace
}  // namespace export_test
