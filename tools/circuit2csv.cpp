// circuit2csv FILE.KWE|FILE.PUX [--zepin] [-o FILE.csv]: the numbers the programs
// draw, computed headless, as comma-separated values with a header line.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/export/ac_table.h"
#include "tools/export/circuit_file.h"
#include "tools/export/number_arguments.h"
#include "tools/export/output_file.h"
#include "tools/export/scope_table.h"
#include "tools/export/typed_band.h"

namespace {

constexpr const char* kUsage =
    "usage: circuit2csv FILE.KWE|FILE.PUX [--zepin] [--window FROM TO] [--band FROM TO]\n"
    "                   [--reference MS] [-o FILE.csv]\n";
constexpr const char* kHelp =
    "Computes what the programs draw and writes it as CSV with a header line:\n"
    "  .KWE  time and the two scope-node voltages at every point of the stored scope window\n"
    "  .PUX  frequency, Au and Ap in dB, phases, Ai, Yin and Yout at the gain graph's\n"
    "        511 points over the stored band\n"
    "  --zepin   (.PUX) the admittance chart's locus points instead: f and the input and\n"
    "            output admittance normalised to the stored reference admittance\n"
    "  --window FROM TO   (.KWE) the scope window in the circuit's time unit, in place\n"
    "            of the one stored with the circuit\n"
    "  --band FROM TO     (.PUX) the band in the circuit's frequency unit, in place of\n"
    "            the stored one, as typed in the programs: a band wider than a decade\n"
    "            starts at the power of ten below FROM, and the chart steps by a tenth\n"
    "            of the decade of its start\n"
    "  --reference MS     (.PUX, --zepin) the chart's reference admittance in mS\n"
    "  -o FILE   write to FILE instead of standard output\n"
    "Exit status: 0 done, 1 the circuit or the output could not be used, 2 bad usage.\n";

}  // namespace

int main(int argc, char** argv) {
  std::string in;
  std::string out;
  bool windowGiven = false;
  double window[2] = {0.0, 0.0};
  bool bandGiven = false;
  double band[2] = {0.0, 0.0};
  double reference = 0.0;
  bool locus = false;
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
        std::fprintf(stderr, "circuit2csv: --window wants two times FROM < TO, FROM at least 0\n%s", kUsage);
        return 2;
      }
      windowGiven = true;
    } else if (arg == "--band") {
      if (!circuit_export::ReadNumberArguments(argc, argv, i, 2, band) || !(band[0] > 0.0) ||
          !(band[1] > band[0]) || !(band[1] < 1e20)) {
        std::fprintf(stderr, "circuit2csv: --band wants two frequencies 0 < FROM < TO < 1E20\n%s", kUsage);
        return 2;
      }
      bandGiven = true;
    } else if (arg == "--reference") {
      if (!circuit_export::ReadNumberArguments(argc, argv, i, 1, &reference) || !(reference > 0.0) ||
          !(reference < 100000.0)) {
        std::fprintf(stderr, "circuit2csv: --reference wants an admittance above 0 and below 100000 mS\n%s",
                     kUsage);
        return 2;
      }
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
  const bool transient = file.kind == circuit_export::CircuitKind::Transient;
  const char* misfit = windowGiven && !transient ? "--window needs a .KWE circuit"
                       : bandGiven && transient  ? "--band needs a .PUX circuit"
                       : locus && transient      ? "--zepin needs a .PUX circuit"
                       : reference > 0.0 && !locus ? "--reference goes with --zepin"
                                                   : nullptr;
  if (misfit != nullptr) {
    std::fprintf(stderr, "circuit2csv: %s: %s\n", in.c_str(), misfit);
    return 2;
  }
  if (windowGiven) circuit_export::SetScopeWindow(*file.transient, window[0], window[1]);
  if (bandGiven) circuit_export::SetTypedBand(*file.ac, band[0], band[1]);
  if (reference > 0.0) circuit_export::SetReferenceAdmittance(*file.ac, reference);
  std::string table;
  bool made = false;
  if (transient) {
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
