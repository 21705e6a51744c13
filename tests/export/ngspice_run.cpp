/*
 * Runs ngspice as a child process on files in a work directory and turns its binary raw file into
 * vectors looked up by name. RunNgspice writes the netlist, reads the raw file's text header for
 * the layout, then the doubles behind it for the values. RawPlot::At serves what that run stored,
 * so a run has to succeed first. CsvRows is independent of this and parses the tables to compare
 * with.
 */
#include "tests/export/ngspice_run.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace export_test {

// Names must be given in lower case, as RunNgspice stores them; an unknown one throws instead of
// yielding an empty vector.
const std::vector<std::complex<double>>& RawPlot::At(const std::string& name) const {
  const auto it = vectors.find(name);
  if (it == vectors.end()) throw std::runtime_error("no vector " + name + " in the raw file");
  return it->second;
}

bool NgspiceAvailable() { return std::system("ngspice --version >/dev/null 2>&1") == 0; }

bool RunNgspice(const std::string& netlist, const std::string& dir, RawPlot& plot, std::string& why) {
  const std::string cir = dir + "/circuit.cir";
  const std::string raw = dir + "/circuit.raw";
  const std::string log = dir + "/ngspice.log";
  std::ofstream(cir) << netlist;
  // Without this, a raw file from an earlier run in the same directory could pass for this run's
  // result.
  std::remove(raw.c_str());
  const std::string command = "ngspice -b -r " + raw + " " + cir + " >" + log + " 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream logFile(log);
  const std::string logText((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
  plot.log = logText;
  std::ifstream in(raw, std::ios::binary);
  if (status != 0 || !in) {
    why = "ngspice failed:\n" + logText;
    return false;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto binary = bytes.find("Binary:\n");
  if (binary == std::string::npos) {
    why = "no binary data in the raw file";
    return false;
  }
  std::istringstream header(bytes.substr(0, binary));
  std::string line;
  bool complex = false;
  int variables = 0;
  int points = 0;
  std::vector<std::string> names;
  while (std::getline(header, line)) {
    if (line.rfind("Flags:", 0) == 0) complex = line.find("complex") != std::string::npos;
    if (line.rfind("No. Variables:", 0) == 0) variables = std::atoi(line.c_str() + 14);
    if (line.rfind("No. Points:", 0) == 0) points = std::atoi(line.c_str() + 11);
    if (line.rfind("Variables:", 0) == 0) {
      // Relies on the variable count having been read from an earlier header line. The index is
      // read just to step past it to the name.
      for (int i = 0; i < variables && std::getline(header, line); ++i) {
        std::istringstream fields(line);
        int index = 0;
        std::string name;
        fields >> index >> name;
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        names.push_back(name);
      }
    }
  }
  const std::size_t width = complex ? 2 : 1;
  const char* data = bytes.data() + binary + 8;
  // Checked before the copying below, which has no bounds test: 511 points of 3 real variables
  // need 511 * 3 * 8 = 12264 bytes.
  if (bytes.size() - binary - 8 < static_cast<std::size_t>(points) * variables * width * sizeof(double)) {
    why = "raw file shorter than its header says";
    return false;
  }
  for (const std::string& name : names) plot.vectors[name].resize(static_cast<std::size_t>(points));
  for (int p = 0; p < points; ++p) {
    for (int v = 0; v < variables; ++v) {
      // Real data fills the first part and leaves the imaginary one 0.
      double part[2] = {0.0, 0.0};
      std::memcpy(part, data, width * sizeof(double));
      data += width * sizeof(double);
      plot.vectors[names[static_cast<std::size_t>(v)]][static_cast<std::size_t>(p)] = {part[0], part[1]};
    }
  }
  return true;
}

std::vector<std::vector<double>> CsvRows(const std::string& table) {
  std::vector<std::vector<double>> rows;
  std::istringstream in(table);
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    // A field that is not a number becomes 0.
    std::vector<double> row;
    std::istringstream fields(line);
    std::string field;
    while (std::getline(fields, field, ',')) row.push_back(std::strtod(field.c_str(), nullptr));
    rows.push_back(row);
  }
  return rows;
}

}  // namespace export_test
