// circuit2csv FILE.KWE|FILE.PUX [--zepin] [-o FILE.csv]: the numbers the programs
// draw, computed headless, as comma-separated values with a header line.
#include <string>

#include "tools/export/ac_table.h"
#include "tools/export/export_command.h"
#include "tools/export/scope_table.h"

namespace {

// Adjacent literals join into one string without a separator, so each printed line needs its own
// \n, and the blanks opening the second literal align the continuation under the options.
constexpr const char* kUsage =
    "usage: circuit2csv FILE.KWE|FILE.PUX [--zepin] [--window FROM TO] [--band FROM TO]\n"
    "                   [--reference MS] [-o FILE.csv]\n";
constexpr const char* kHelp =
    "Computes what the programs draw and writes it as CSV with a header line:\n"
    "  .KWE  time and the two scope-node voltages at every point of the stored scope window\n"
    "        (a run of more than ten million time points up to the window is refused)\n"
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
    "Exit status: 0 done, 1 the circuit or the output could not be used, 2 bad usage.\n"
    "The manual: circuit2csv(1), read with: man circuit2csv\n";

// The scope table of a .KWE circuit; of a .PUX circuit the gain graph's sweep or,
// with --zepin, the chart's locus.
bool MakeTable(circuit_export::CircuitFile& file, const circuit_export::ExportRequest& request, std::string& table,
               std::string& why) {
  // The kind decides which of the two pointers is dereferenced: transient for a Transient circuit,
  // ac for every other. A new kind would therefore fall through to the ac branch unless it gets a
  // test of its own.
  if (file.kind == circuit_export::CircuitKind::Transient) {
    // This return comes before request.locus is looked at, so a transient circuit gets its scope
    // table whether or not the locus was requested. The result and the text in why go back to the
    // caller as ScopeTable left them.
    return circuit_export::ScopeTable(*file.transient, table, why);
  }
  return request.locus ? circuit_export::LocusTable(*file.ac, table, why)
                       : circuit_export::SweepTable(*file.ac, table, why);
}

}  // namespace

// MakeTable is handed over as a callback, and the value RunExportTool returns becomes the exit
// status of the process.
int main(int argc, char** argv) {
  return circuit_export::RunExportTool({"circuit2csv", kUsage, kHelp, true, MakeTable}, argc, argv);
}
