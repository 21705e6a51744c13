// circuit2spice FILE.KWE|FILE.PUX [-o FILE.cir]: a circuit file as a SPICE netlist
// that ngspice runs as it stands.  Without -o the netlist goes to standard output.
#include <string>

#include "tools/export/ac_netlist.h"
#include "tools/export/export_command.h"
#include "tools/export/scope_table.h"
#include "tools/export/transient_netlist.h"

namespace {

constexpr const char* kUsage = "usage: circuit2spice FILE.KWE|FILE.PUX [--window FROM TO] [--band FROM TO] [-o FILE.cir]\n";
constexpr const char* kHelp =
    "Writes the circuit of a .KWE (transient) or .PUX (frequency-domain) circuit file as a\n"
    "SPICE netlist for ngspice: from .KWE a .tran over the stored scope window with the\n"
    "graph's step and a .print of the two scope nodes; from .PUX the two-port as a\n"
    "subcircuit, driven through Rg by a 1 V AC source with Rl at the output, and by 1 A\n"
    "at either port, an .ac over the stored band and a .print of the voltage gain and\n"
    "of the input and output admittances.\n"
    "  --window FROM TO   (.KWE) the scope window in the circuit's time unit, in place\n"
    "            of the one stored with the circuit (needed when none is stored)\n"
    "  --band FROM TO     (.PUX) the band in the circuit's frequency unit, in place of\n"
    "            the stored one, as typed in the programs: a band wider than a decade\n"
    "            starts at the power of ten below FROM\n"
    "  -o FILE   write the netlist to FILE instead of standard output\n"
    "Exit status: 0 done, 1 the circuit or the output could not be used, 2 bad usage.\n"
    "The manual: circuit2spice(1), read with: man circuit2spice\n";

// The netlist of either kind of circuit, titled with the file's name.  A .KWE
// without a scope window has no time step to run at.
bool MakeNetlist(circuit_export::CircuitFile& file, const circuit_export::ExportRequest& request,
                 std::string& netlist, std::string& why) {
  if (file.kind == circuit_export::CircuitKind::Transient && !circuit_export::ScopeWindowStored(*file.transient, why)) {
    return false;
  }
  const std::string title = "* " + circuit_export::BaseName(request.in) + " (from " + request.in + ")";
  netlist = file.kind == circuit_export::CircuitKind::Transient
                ? circuit_export::TransientNetlist(*file.transient, title)
                : circuit_export::AcNetlist(*file.ac, title);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  return circuit_export::RunExportTool({"circuit2spice", kUsage, kHelp, false, MakeNetlist}, argc, argv);
}
