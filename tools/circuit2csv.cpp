// circuit2csv FILE.KWE|FILE.PUX [--zepin] [-o FILE.csv]: the numbers the programs
// draw, computed headless, as comma-separated values with a header line.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/export/ac_table.h"
#include "tools/export/circuit_file.h"
#include "tools/export/output_file.h"
#include "tools/export/scope_table.h"

namespace {

constexpr const char* kUsage = "usage: circuit2csv FILE.KWE|FILE.PUX [--zepin] [--window FROM TO] [-o FILE.csv]\n";
constexpr const char* kHelp =
    "Computes what the programs draw and writes it as CSV with a header line:\n"
    "  .KWE  time and the two scope-node voltages at every point of the stored scope window\n"
    "  .PUX  frequency, Au and Ap in dB, phases, Ai, Yin and Yout at the gain graph's\n"
    "        511 points over the stored band\n"
    "  --zepin   (.PUX) the admittance chart's locus points instead: f and the input and\n"
    "            output admittance normalised to the stored reference admittance\n"
    "  --window FROM TO   (.KWE) the scope window in the circuit's time unit, in place\n"
    "            of the one stored with the circuit\n"
    "  -o FILE   write to FILE instead of standard output\n"
    "Exit status: 0 done, 1 the circuit or the output could not be used, 2 bad usage.\n";

}  // namespace

int main(int argc, char** argv) {
  std::string in;
  std::string out;
  bool window = false;
  double from = 0.0;
  double to = 0.0;
  bool locus = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      std::fputs(kHelp, stdout);
      return 0;
    }
    if (arg == "--window") {
      char* endFrom = nullptr;
      char* endTo = nullptr;
      if (i + 2 >= argc) {
        std::fputs(kUsage, stderr);
        return 2;
      }
      from = std::strtod(argv[i + 1], &endFrom);
      to = std::strtod(argv[i + 2], &endTo);
      if (*endFrom != '\0' || *endTo != '\0' || endFrom == argv[i + 1] || endTo == argv[i + 2] || !(from >= 0.0) ||
          !(to > from)) {
        std::fprintf(stderr, "circuit2csv: --window wants two times FROM < TO, FROM at least 0\n%s", kUsage);
        return 2;
      }
      window = true;
      i += 2;
    } else if (arg == "--zepin") {
      locus = true;
    } else if (arg == "-o") {
      if (i + 1 >= argc || !out.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
      }
      out = argv[++i];
    } else if (arg.size() > 1 && arg[0] == '-') {
      std::fprintf(stderr, "circuit2csv: unknown option %s\n%s", arg.c_str(), kUsage);
      return 2;
    } else if (in.empty()) {
      in = arg;
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  if (in.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  circuit_export::CircuitFile file;
  std::string why;
  if (!circuit_export::ReadCircuitFile(in, file, why)) {
    std::fprintf(stderr, "circuit2csv: %s: %s\n", in.c_str(), why.c_str());
    return 1;
  }
  if (window) {
    if (file.kind != circuit_export::CircuitKind::Transient) {
      std::fprintf(stderr, "circuit2csv: %s: --window needs a .KWE circuit\n", in.c_str());
      return 2;
    }
    circuit_export::SetScopeWindow(*file.transient, from, to);
  }
  std::string table;
  bool made = false;
  if (file.kind == circuit_export::CircuitKind::Transient) {
    if (locus) {
      std::fprintf(stderr, "circuit2csv: %s: --zepin needs a .PUX circuit\n", in.c_str());
      return 2;
    }
    made = circuit_export::ScopeTable(*file.transient, table, why);
  } else {
    made = locus ? circuit_export::LocusTable(*file.ac, table, why) : circuit_export::SweepTable(*file.ac, table, why);
  }
  if (!made) {
    std::fprintf(stderr, "circuit2csv: %s: %s\n", in.c_str(), why.c_str());
    return 1;
  }
  if (!circuit_export::WriteOutput(out, table, why)) {
    std::fprintf(stderr, "circuit2csv: %s: %s\n", out.empty() ? "standard output" : out.c_str(), why.c_str());
    return 1;
  }
  return 0;
}
