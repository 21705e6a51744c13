// Runs ngspice in batch mode on a netlist and reads its binary raw file: every
// vector by its lower-case name, real or complex (real and imaginary parts).
#pragma once

#include <complex>
#include <map>
#include <string>
#include <vector>

namespace export_test {

struct RawPlot {
  std::map<std::string, std::vector<std::complex<double>>> vectors;
  std::string log;  // what ngspice wrote on its outputs
  const std::vector<std::complex<double>>& At(const std::string& name) const;
};

bool NgspiceAvailable();

// Writes the netlist into `dir`, runs ngspice and reads its result.  False with
// `why` (ngspice's log) when it fails.
bool RunNgspice(const std::string& netlist, const std::string& dir, RawPlot& plot, std::string& why);

// Splits a CSV table (header line first) into rows of numbers.
std::vector<std::vector<double>> CsvRows(const std::string& table);

}  // namespace export_test
