/*
 * Carries an export tool from its command line to the written result. Options are gathered into an
 * ExportRequest, the circuit file is read into a CircuitFile, the options are checked against its
 * kind and laid over the loaded record, and the tool's make routine turns that into text. Output
 * is written only once the text is complete, so an earlier failure does not touch the output file.
 */
#include "tools/export/export_command.h"

#include <cstdio>

#include "tools/export/number_arguments.h"
#include "tools/export/output_file.h"
#include "tools/export/scope_table.h"
#include "tools/export/typed_band.h"

namespace circuit_export {

namespace {

// Reads the options into `request`.  Returns -1 to go on, or the exit status when
// the command ends here (0 after --help, 2 on bad usage, its message written).
int ReadCommandLine(const ExportTool& tool, int argc, char** argv, ExportRequest& request) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(tool.usage, stdout);
      std::fputs(tool.help, stdout);
      return 0;
    }
    if (arg == "--window") {
      double* window = request.window;
      // The numbers must be read before they are compared, which the order of the || operands
      // ensures. The comparisons are negated so that a NaN, for which each of them is false, is
      // refused too.
      if (!ReadNumberArguments(argc, argv, i, 2, window) || !(window[0] >= 0.0) || !(window[1] > window[0])) {
        std::fprintf(stderr, "%s: --window wants two times FROM < TO, FROM at least 0\n%s", tool.name, tool.usage);
        return 2;
      }
      request.windowGiven = true;
    } else if (arg == "--band") {
      double* band = request.band;
      if (!ReadNumberArguments(argc, argv, i, 2, band) || !(band[0] > 0.0) || !(band[1] > band[0]) ||
          !(band[1] < 1e20)) {
        std::fprintf(stderr, "%s: --band wants two frequencies 0 < FROM < TO < 1E20\n%s", tool.name, tool.usage);
        return 2;
      }
      request.bandGiven = true;
    } else if (tool.chartOptions && arg == "--reference") {
      // Without chartOptions this test fails and the option falls through to the unknown-option
      // branch, which ends with status 2.
      double& reference = request.reference;
      // Zero has to be refused because a reference of 0 in the request means that none was given.
      if (!ReadNumberArguments(argc, argv, i, 1, &reference) || !(reference > 0.0) || !(reference < 100000.0)) {
        std::fprintf(stderr, "%s: --reference wants an admittance above 0 and below 100000 mS\n%s", tool.name,
                     tool.usage);
        return 2;
      }
    } else if (tool.chartOptions && arg == "--zepin") {
      request.locus = true;
    } else if (arg == "-o") {
      // The next argument is taken as the name even if it starts with a dash. Once a non-empty
      // name is held, another -o is bad usage.
      if (i + 1 >= argc || !request.out.empty()) {
        std::fputs(tool.usage, stderr);
        return 2;
      }
      request.out = argv[++i];
    } else if (arg.size() > 1 && arg[0] == '-') {
      std::fprintf(stderr, "%s: unknown option %s\n%s", tool.name, arg.c_str(), tool.usage);
      return 2;
    } else if (request.in.empty()) {
      // A lone "-" is one character long, so it lands here as a file name and not among the
      // unknown options.
      request.in = arg;
    } else {
      std::fputs(tool.usage, stderr);
      return 2;
    }
  }
  if (request.in.empty()) {
    std::fputs(tool.usage, stderr);
    return 2;
  }
  return -1;
}

// The option that does not fit the kind of circuit, or nullptr.
const char* Misfit(const ExportRequest& request, bool transient) {
  if (request.windowGiven && !transient) return "--window needs a .KWE circuit";
  if (request.bandGiven && transient) return "--band needs a .PUX circuit";
  if (request.locus && transient) return "--zepin needs a .PUX circuit";
  // A reference that gets past this test comes with locus set, and the test above has already
  // refused locus for a transient circuit.
  if (request.reference > 0.0 && !request.locus) return "--reference goes with --zepin";
  return nullptr;
}

}  // namespace

int RunExportTool(const ExportTool& tool, int argc, char** argv) {
  ExportRequest request;
  const int ended = ReadCommandLine(tool, argc, argv, request);
  if (ended >= 0) return ended;
  CircuitFile file;
  std::string why;
  if (!ReadCircuitFile(request.in, file, why)) {
    std::fprintf(stderr, "%s: %s: %s\n", tool.name, request.in.c_str(), why.c_str());
    return 1;
  }
  const bool transient = file.kind == CircuitKind::Transient;
  // This must precede the setters below: ReadCircuitFile fills only the pointer for the file's
  // kind, so a --window on a .PUX circuit would dereference a null file.transient.
  if (const char* misfit = Misfit(request, transient)) {
    std::fprintf(stderr, "%s: %s: %s\n", tool.name, request.in.c_str(), misfit);
    return 2;
  }
  if (request.windowGiven) SetScopeWindow(*file.transient, request.window[0], request.window[1]);
  if (request.bandGiven) SetTypedBand(*file.ac, request.band[0], request.band[1]);
  if (request.reference > 0.0) SetReferenceAdmittance(*file.ac, request.reference);
  std::string text;
  if (!tool.make(file, request, text, why)) {
    std::fprintf(stderr, "%s: %s: %s\n", tool.name, request.in.c_str(), why.c_str());
    return 1;
  }
  if (!WriteOutput(request.out, text, why)) {
    std::fprintf(stderr, "%s: %s: %s\n", tool.name, request.out.empty() ? "standard output" : request.out.c_str(),
                 why.c_str());
    return 1;
  }
  return 0;
}

}  // namespace circuit_export
