// What both export tools do around their own output: read the command line, read
// and check the circuit file, lay the options over the stored settings, and write
// the result to standard output or a file, with one line on standard error and the
// exit status 1 (the circuit or the output could not be used) or 2 (bad usage)
// where that fails.  Each tool supplies its name, texts and options as data and the
// routine that makes its output.
#pragma once

#include <string>

#include "tools/export/circuit_file.h"

namespace circuit_export {

// The command line as read: the circuit file, the output file (empty: standard
// output) and the options that replace stored settings.
struct ExportRequest {
  std::string in;
  std::string out;
  bool windowGiven = false;
  double window[2] = {0.0, 0.0};
  bool bandGiven = false;
  double band[2] = {0.0, 0.0};
  double reference = 0.0;  // 0: the stored reference admittance
  bool locus = false;      // --zepin: the admittance chart's points
};

// Makes the tool's output text from the circuit with the options laid over it.  On
// failure returns false with `why` a short reason (without the file name).
using MakeExport = bool (*)(CircuitFile& file, const ExportRequest& request, std::string& text,
                            std::string& why);

struct ExportTool {
  const char* name;   // as the messages start: "circuit2csv"
  const char* usage;  // the usage lines, shown on bad usage and before the help
  const char* help;   // the rest of what --help shows
  bool chartOptions;  // --zepin and --reference are known
  MakeExport make;
};

// Runs the tool on the command line and returns its exit status.
int RunExportTool(const ExportTool& tool, int argc, char** argv);

}  // namespace circuit_export
