// circuit2spice FILE.KWE|FILE.PUX [-o FILE.cir]: a circuit file as a SPICE netlist
// that ngspice runs as it stands.  Without -o the netlist goes to standard output.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/export/ac_netlist.h"
#include "tools/export/circuit_file.h"
#include "tools/export/output_file.h"
#include "tools/export/scope_table.h"
#include "tools/export/transient_netlist.h"

namespace {

constexpr const char* kUsage = "usage: circuit2spice FILE.KWE|FILE.PUX [--window FROM TO] [-o FILE.cir]\n";
constexpr const char* kHelp =
    "Writes the circuit of a .KWE (transient) or .PUX (frequency-domain) circuit file as a\n"
    "SPICE netlist for ngspice: from .KWE a .tran over the stored scope window with the\n"
    "graph's step and a .print of the two scope nodes; from .PUX the two-port with Rg, Rl\n"
    "and a 1 V AC source, an .ac over the stored band and a .print of the voltage gain.\n"
    "  --window FROM TO   (.KWE) the scope window in the circuit's time unit, in place\n"
    "            of the one stored with the circuit\n"
    "  -o FILE   write the netlist to FILE instead of standard output\n"
    "Exit status: 0 done, 1 the circuit or the output could not be used, 2 bad usage.\n";

}  // namespace

int main(int argc, char** argv) {
  std::string in;
  std::string out;
  bool window = false;
  double from = 0.0;
  double to = 0.0;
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
        std::fprintf(stderr, "circuit2spice: --window wants two times FROM < TO, FROM at least 0\n%s", kUsage);
        return 2;
      }
      window = true;
      i += 2;
    } else if (arg == "-o") {
      if (i + 1 >= argc || !out.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
      }
      out = argv[++i];
    } else if (arg.size() > 1 && arg[0] == '-') {
      std::fprintf(stderr, "circuit2spice: unknown option %s\n%s", arg.c_str(), kUsage);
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
    std::fprintf(stderr, "circuit2spice: %s: %s\n", in.c_str(), why.c_str());
    return 1;
  }
  if (window) {
    if (file.kind != circuit_export::CircuitKind::Transient) {
      std::fprintf(stderr, "circuit2spice: %s: --window needs a .KWE circuit\n", in.c_str());
      return 2;
    }
    circuit_export::SetScopeWindow(*file.transient, from, to);
  }
  const std::string title = "* " + circuit_export::BaseName(in) + " (from " + in + ")";
  const std::string netlist = file.kind == circuit_export::CircuitKind::Transient
                                  ? circuit_export::TransientNetlist(*file.transient, title)
                                  : circuit_export::AcNetlist(*file.ac, title);
  if (!circuit_export::WriteOutput(out, netlist, why)) {
    std::fprintf(stderr, "circuit2spice: %s: %s\n", out.empty() ? "standard output" : out.c_str(), why.c_str());
    return 1;
  }
  return 0;
}
