// circuit2spice FILE.KWE|FILE.PUX [-o FILE.cir]: a circuit file as a SPICE netlist
// that ngspice runs as it stands.  Without -o the netlist goes to standard output.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/export/ac_netlist.h"
#include "tools/export/circuit_file.h"
#include "tools/export/number_arguments.h"
#include "tools/export/output_file.h"
#include "tools/export/scope_table.h"
#include "tools/export/transient_netlist.h"
#include "tools/export/typed_band.h"

namespace {

constexpr const char* kUsage = "usage: circuit2spice FILE.KWE|FILE.PUX [--window FROM TO] [--band FROM TO] [-o FILE.cir]\n";
constexpr const char* kHelp =
    "Writes the circuit of a .KWE (transient) or .PUX (frequency-domain) circuit file as a\n"
    "SPICE netlist for ngspice: from .KWE a .tran over the stored scope window with the\n"
    "graph's step and a .print of the two scope nodes; from .PUX the two-port with Rg, Rl\n"
    "and a 1 V AC source, an .ac over the stored band and a .print of the voltage gain.\n"
    "  --window FROM TO   (.KWE) the scope window in the circuit's time unit, in place\n"
    "            of the one stored with the circuit\n"
    "  --band FROM TO     (.PUX) the band in the circuit's frequency unit, in place of\n"
    "            the stored one, as typed in the programs: a band wider than a decade\n"
    "            starts at the power of ten below FROM\n"
    "  -o FILE   write the netlist to FILE instead of standard output\n"
    "Exit status: 0 done, 1 the circuit or the output could not be used, 2 bad usage.\n";

}  // namespace

int main(int argc, char** argv) {
  std::string in;
  std::string out;
  bool windowGiven = false;
  double window[2] = {0.0, 0.0};
  bool bandGiven = false;
  double band[2] = {0.0, 0.0};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      std::fputs(kHelp, stdout);
      return 0;
    }
    if (arg == "--window") {
      if (!circuit_export::ReadNumberArguments(argc, argv, i, 2, window) || !(window[0] >= 0.0) ||
          !(window[1] > window[0])) {
        std::fprintf(stderr, "circuit2spice: --window wants two times FROM < TO, FROM at least 0\n%s", kUsage);
        return 2;
      }
      windowGiven = true;
    } else if (arg == "--band") {
      if (!circuit_export::ReadNumberArguments(argc, argv, i, 2, band) || !(band[0] > 0.0) ||
          !(band[1] > band[0]) || !(band[1] < 1e20)) {
        std::fprintf(stderr, "circuit2spice: --band wants two frequencies 0 < FROM < TO < 1E20\n%s", kUsage);
        return 2;
      }
      bandGiven = true;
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
  const bool transient = file.kind == circuit_export::CircuitKind::Transient;
  const char* misfit = windowGiven && !transient ? "--window needs a .KWE circuit"
                       : bandGiven && transient  ? "--band needs a .PUX circuit"
                                                 : nullptr;
  if (misfit != nullptr) {
    std::fprintf(stderr, "circuit2spice: %s: %s\n", in.c_str(), misfit);
    return 2;
  }
  if (windowGiven) circuit_export::SetScopeWindow(*file.transient, window[0], window[1]);
  if (bandGiven) circuit_export::SetTypedBand(*file.ac, band[0], band[1]);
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
