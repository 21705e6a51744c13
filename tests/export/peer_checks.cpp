#include "tests/export/peer_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <regex>
#include <vector>

namespace export_test {

void ExpectTransientAgreement(const std::string& table, const std::string& netlist, const RawPlot& plot,
                              const std::string& name) {
  const auto rows = CsvRows(table);
  const auto& time = plot.At("time");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(netlist, m, std::regex(R"(\.print tran v\((\w+)\) v\((\w+)\))")));
  for (int column = 1; column <= 2; ++column) {
    const auto& v = plot.At("v(" + std::string(m[static_cast<std::size_t>(column)]) + ")");
    double low = 1e300;
    double high = -1e300;
    for (const auto& row : rows) {
      low = std::min(low, row[static_cast<std::size_t>(column)]);
      high = std::max(high, row[static_cast<std::size_t>(column)]);
    }
    const double swing = std::max(high - low, 1e-3);
    std::size_t p = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const auto& row = rows[k];
      // A square source's edge falls on a time point where sin() is 0 but for
      // rounding: which side each simulator takes there is chance.  Points at a
      // jump of more than half the swing are left out.
      const double here = row[static_cast<std::size_t>(column)];
      const bool jump =
          (k > 0 && std::fabs(here - rows[k - 1][static_cast<std::size_t>(column)]) > 0.5 * swing) ||
          (k + 1 < rows.size() && std::fabs(rows[k + 1][static_cast<std::size_t>(column)] - here) > 0.5 * swing);
      // ngspice's value at the table's time, interpolated between its points.
      while (p + 1 < time.size() && time[p + 1].real() < row[0]) ++p;
      if (p + 1 >= time.size()) break;
      const double t0 = time[p].real();
      const double t1 = time[p + 1].real();
      const double a = t1 > t0 ? (row[0] - t0) / (t1 - t0) : 0.0;
      const double want = v[p].real() + a * (v[p + 1].real() - v[p].real());
      if (jump) continue;
      // The edge itself may come one time point apart, which shifts what follows
      // it by one step: ngspice's value is to lie within 1 % of the swing of the
      // table's values from the point before to the point after.
      double lo = here;
      double hi = here;
      for (std::size_t j : {k > 0 ? k - 1 : k, std::min(k + 1, rows.size() - 1)}) {
        lo = std::min(lo, rows[j][static_cast<std::size_t>(column)]);
        hi = std::max(hi, rows[j][static_cast<std::size_t>(column)]);
      }
      EXPECT_GE(want, lo - 0.01 * swing) << name << " curve " << column << " at t = " << row[0];
      EXPECT_LE(want, hi + 0.01 * swing) << name << " curve " << column << " at t = " << row[0];
    }
  }
}

void ExpectAcAgreement(const std::string& table, const std::string& netlist, const RawPlot& plot,
                       const std::string& name) {
  std::smatch m;
  ASSERT_TRUE(std::regex_search(netlist, m, std::regex(R"(\nRG vs (\w+) (\S+)\n)")));
  const std::string inNode = m[1];
  const double rg = std::stod(m[2]);
  ASSERT_TRUE(std::regex_search(netlist, m, std::regex(R"(\.print ac vdb\((\w+)(?:,(\w+))?\))")));
  const auto& outPlus = plot.At("v(" + m.str(1) + ")");
  const std::string outMinus = m[2];
  std::size_t every = 1;
  if (std::regex_search(netlist, m, std::regex(R"(ngspice's points 0, (\d+),)"))) every = std::stoul(m[1]);
  const auto rows = CsvRows(table);
  ASSERT_EQ(rows.size(), 511u);
  const auto& f = plot.At("frequency");
  const auto& vin = plot.At("v(" + inNode + ")");
  ASSERT_EQ(f.size(), 510 * every + 1) << netlist;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const std::size_t i = k * every;
    EXPECT_NEAR(rows[k][0], f[i].real(), 1e-9 * f[i].real());
    const std::complex<double> gain = outPlus[i] - (outMinus.empty() ? 0.0 : plot.At("v(" + outMinus + ")")[i]);
    // The gain graph's dB: 20 lg |V2 / Vs| with lg e as 0.43429448; a gain of 0
    // (an output that the input does not reach) reads as the floor, -999.99 dB.
    const double want = std::abs(gain);
    if (rows[k][1] <= -999.99 + 1e-6) {  // the floor as the record's real holds it
      EXPECT_LE(want, std::exp(-999.99 / (2.0 * 4.3429448))) << name << " gain at " << rows[k][0] << " Hz";
    } else {
      EXPECT_NEAR(std::exp(rows[k][1] / (2.0 * 4.3429448)), want, 1e-9 * want)
          << name << " gain at " << rows[k][0] << " Hz";
    }
    // The source's current over the input voltage, in mS.
    const std::complex<double> yin = 1000.0 * (1.0 - vin[i]) / (rg * vin[i]);
    EXPECT_NEAR(rows[k][6], yin.real(), 1e-9 * std::abs(yin)) << name << " Yin at " << rows[k][0] << " Hz";
    EXPECT_NEAR(rows[k][7], yin.imag(), 1e-9 * std::abs(yin)) << name << " Yin at " << rows[k][0] << " Hz";
  }
  ExpectAdmittanceAgreement(rows, netlist, plot, every, name);
}

void ExpectAdmittanceAgreement(const std::vector<std::vector<double>>& rows, const std::string& netlist,
                               const RawPlot& plot, std::size_t every, const std::string& name, double relative) {
  std::smatch m;
  ASSERT_TRUE(std::regex_search(
      netlist, m,
      std::regex(R"(\.print ac real\(1/v\((\w+)\)\) imag\(1/v\(\w+\)\) real\(1/v\((\w+)(?:,(\w+))?\)\))")))
      << netlist;
  const auto& zin = plot.At("v(" + m.str(1) + ")");
  const auto& outPlus = plot.At("v(" + m.str(2) + ")");
  const std::string outMinus = m[3];
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const std::size_t i = k * every;
    ASSERT_LT(i, zin.size());
    const std::complex<double> zout = outPlus[i] - (outMinus.empty() ? 0.0 : plot.At("v(" + outMinus + ")")[i]);
    // mS from the voltage of 1 A.
    const std::complex<double> yin = 1000.0 / zin[i];
    const std::complex<double> yout = 1000.0 / zout;
    EXPECT_NEAR(rows[k][6], yin.real(), relative * std::abs(yin)) << name << " Yin at " << rows[k][0] << " Hz";
    EXPECT_NEAR(rows[k][7], yin.imag(), relative * std::abs(yin)) << name << " Yin at " << rows[k][0] << " Hz";
    EXPECT_NEAR(rows[k][8], yout.real(), relative * std::abs(yout)) << name << " Yout at " << rows[k][0] << " Hz";
    EXPECT_NEAR(rows[k][9], yout.imag(), relative * std::abs(yout)) << name << " Yout at " << rows[k][0] << " Hz";
  }
}

}  // namespace export_test
