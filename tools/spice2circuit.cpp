// spice2circuit NETLIST.cir [-o NAME.KWE|NAME.PUX] [--input N+ N- --output N+ N-
// --rg OHMS --rl OHMS] [--nodes]: a SPICE netlist as a circuit file the programs
// load.  Without -o the file goes beside the netlist, named like it.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <string>

#include "tools/export/output_file.h"
#include "tools/import/import_netlist.h"
#include "tools/import/spice_number.h"

namespace {

constexpr const char* kName = "spice2circuit";
constexpr const char* kUsage =
    "usage: spice2circuit NETLIST.cir [-o NAME.KWE|NAME.PUX] [--input N+ N- --output N+ N-]\n"
    "                     [--rg OHMS] [--rl OHMS] [--nodes]\n";
constexpr const char* kHelp =
    "Writes a SPICE netlist as a circuit file: a .KWE (transient, for kwel) for a netlist\n"
    "with .tran or a source waveform, a .PUX (two-port, for puxan and zepin) when the ports\n"
    "are given.  Netlists that circuit2spice wrote come back as they were, without options.\n"
    "  -o FILE           the circuit file (its extension .KWE or .PUX names the target);\n"
    "                    without it NETLIST's name with the target's extension\n"
    "  --input N+ N-     (.PUX) the input node pair, names of the netlist\n"
    "  --output N+ N-    (.PUX) the output node pair\n"
    "  --rg OHMS         (.PUX) the source resistance, in place of the netlist's drive\n"
    "  --rl OHMS         (.PUX) the load resistance, in place of the resistor across the output\n"
    "  --nodes           print the node numbers given to the netlist's node names\n"
    "Refusals name the netlist's line and the reason; a model parameter the programs cannot\n"
    "keep is named in a warning on standard error.\n"
    "Exit status: 0 written, 1 refused (nothing written), 2 bad usage.\n"
    "The manual: spice2circuit(1), read with: man spice2circuit\n";
// 16,777,216 bytes. A netlist of exactly this size is still accepted, since both tests in main
// refuse only what is longer.
constexpr std::size_t kNetlistLimit = 16u << 20;

// What the command line asked for. An empty in or out means the name was not given; main then
// derives the output name from the netlist's.
struct Request {
  std::string in;
  std::string out;
  bool nodes = false;
  circuit_import::ImportOptions options;
};

// The extension in upper case, so that out.kwe and out.KWE name the same target. A dot before the
// last slash belongs to a directory: run.d/out gives an empty string, which the caller refuses.
std::string UpperExtension(const std::string& path) {
  const auto slash = path.find_last_of('/');
  const auto dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  std::string ext = path.substr(dot + 1);
  for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ext;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Returns the status for bad usage, so that callers can return its result directly. An empty why
// prints the usage text alone.
int Usage(const std::string& why) {
  if (!why.empty()) std::fprintf(stderr, "%s: %s\n", kName, why.c_str());
  std::fputs(kUsage, stderr);
  return 2;
}

// -1 to go on, else the exit status.
int ReadCommandLine(int argc, char** argv, Request& r) {
  circuit_import::ImportOptions& o = r.options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // True when n more words follow argument i. With argc 4 and i at 2, words(1) holds and
    // words(2) does not. It must be asked before argv[++i] takes a word.
    auto words = [&](int n) { return i + n < argc; };
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      std::fputs(kHelp, stdout);
      return 0;
    }
    if (arg == "-o") {
      // A second -o is refused rather than replacing the first.
      if (!words(1) || !r.out.empty()) return Usage("");
      r.out = argv[++i];
    } else if (arg == "--input" || arg == "--output") {
      if (!words(2)) return Usage(arg + " wants two node names");
      std::string& plus = arg == "--input" ? o.inputPlus : o.outputPlus;
      std::string& minus = arg == "--input" ? o.inputMinus : o.outputMinus;
      // Node names are folded to lower case because SPICE names do not depend on case.
      plus = Lower(argv[++i]);
      minus = Lower(argv[++i]);
    } else if (arg == "--rg" || arg == "--rl") {
      double& ohm = arg == "--rg" ? o.sourceOhm : o.loadOhm;
      // The value may carry a scale suffix: 4.7k is read as 4700. The test is written as not above
      // 0, so that zero and negative values are both refused. The word is only looked at here, and
      // i moves past it once it is accepted.
      if (!words(1) || !circuit_import::SpiceNumber(argv[i + 1], ohm) || !(ohm > 0.0)) {
        return Usage(arg + " wants a resistance above 0 Ohm");
      }
      ++i;
    } else if (arg == "--nodes") {
      r.nodes = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      // A lone - is too short to count as an option and is taken as the netlist's name below.
      return Usage("unknown option " + arg);
    } else if (r.in.empty()) {
      r.in = arg;
    } else {
      return Usage("");
    }
  }
  if (r.in.empty()) return Usage("");
  // The checks across options wait until the loop is done, so the options may come in any order.
  if (o.inputPlus.empty() != o.outputPlus.empty()) return Usage("--input and --output go together");
  // One of these options is enough to ask for a two-port. With --rl 50 and no -o the target
  // becomes the .PUX, and with -o a.KWE the same option is refused. With neither ports nor -o the
  // target keeps its default from ImportOptions.
  const bool ports = !o.inputPlus.empty() || o.sourceOhm > 0.0 || o.loadOhm > 0.0;
  if (!r.out.empty()) {
    const std::string ext = UpperExtension(r.out);
    if (ext == "KWE") o.target = circuit_import::Target::Transient;
    else if (ext == "PUX") o.target = circuit_import::Target::FrequencyDomain;
    else return Usage("the circuit file's name must end in .KWE or .PUX");
    if (ports && o.target == circuit_import::Target::Transient) return Usage("--input, --output, --rg and --rl need a .PUX");
  } else if (ports) {
    o.target = circuit_import::Target::FrequencyDomain;
  }
  return -1;
}

// The netlist's path with its extension replaced: nets/amp.cir gives nets/amp.KWE or nets/amp.PUX.
// A name without an extension just gains one.
std::string BesideNetlist(const std::string& in, circuit_import::Target target) {
  const auto slash = in.find_last_of('/');
  const auto dot = in.find_last_of('.');
  const std::string stem = dot == std::string::npos || (slash != std::string::npos && dot < slash) ? in : in.substr(0, dot);
  return stem + (target == circuit_import::Target::Transient ? ".KWE" : ".PUX");
}

std::string FileName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int main(int argc, char** argv) {
  Request r;
  const int ended = ReadCommandLine(argc, argv, r);
  // Status 0 after --help also ends the run here; only -1 goes on.
  if (ended >= 0) return ended;
  std::ifstream file(r.in, std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "%s: %s: cannot open\n", kName, r.in.c_str());
    return 1;
  }
  std::string text;
  char block[65536];
  // The last block is usually short, which sets the stream's fail state though its bytes are good.
  // The loop therefore goes by gcount, and the next read, returning 0 bytes, ends it. Testing the
  // size first keeps the text at most one block over the limit.
  while (text.size() <= kNetlistLimit && file.read(block, sizeof block).gcount() > 0) {
    text.append(block, static_cast<std::size_t>(file.gcount()));
  }
  // Only bad() tells of a read error, as reaching the end of the file sets the eof and fail bits
  // too.
  if (file.bad() || text.size() > kNetlistLimit) {
    std::fprintf(stderr, "%s: %s: %s\n", kName, r.in.c_str(), file.bad() ? "cannot read" : "longer than 16 MB");
    return 1;
  }
  // The name the AC programs keep in the record (a .KWE keeps none).
  r.options.fileName = FileName(r.out.empty() ? BesideNetlist(r.in, circuit_import::Target::FrequencyDomain) : r.out);
  circuit_import::ImportResult result = circuit_import::ImportNetlist(text, r.options);
  if (!result.ok) {
    std::fprintf(stderr, "%s: %s: line %d: %s\n", kName, r.in.c_str(), result.refusal.line,
                 result.refusal.reason.c_str());
    return 1;
  }
  // Warnings do not stop the import: the file is still written and the status can still be 0.
  for (const circuit_import::Warning& w : result.warnings) {
    std::fprintf(stderr, "%s: %s: line %d: warning: %s\n", kName, r.in.c_str(), w.line, w.text.c_str());
  }
  // Without -o the extension follows the target reported in the result, so this name can be
  // settled only after the import.
  const std::string out = r.out.empty() ? BesideNetlist(r.in, result.target) : r.out;
  std::string why;
  if (!circuit_export::WriteOutput(out, result.image, why)) {
    std::fprintf(stderr, "%s: %s: %s\n", kName, out.c_str(), why.c_str());
    return 1;
  }
  // The node table comes after the write has succeeded and goes to standard output, apart from the
  // warnings and errors.
  if (r.nodes) {
    for (const circuit_import::NodeName& n : result.nodes) {
      std::printf("%-12s %2d%s\n", n.name.c_str(), n.number, n.name == "0" ? "  (ground)" : "");
    }
  }
  return 0;
}
