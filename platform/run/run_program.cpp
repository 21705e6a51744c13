// Starting a program: options, the key script, the front-end, the run, the files the
// options ask for and the exit status.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "platform/machine/snapshot/snapshot.h"
#include "platform/run/frontend_registry.h"
#include "platform/run/runner.h"

namespace platform {

namespace {

// Read with stdio: the standard streams and their locale are set up on first use, which
// would cost a run more than the rest of its start.
bool ReadAll(const std::string& file, std::string& out) {
  std::FILE* f = file == "-" ? stdin : std::fopen(file.c_str(), "rb");
  if (f == nullptr) return false;
  char block[4096];
  std::size_t n;
  while ((n = std::fread(block, 1, sizeof block, f)) > 0) out.append(block, n);
  const bool ok = std::ferror(f) == 0;
  if (f != stdin) std::fclose(f);
  return ok;
}

// The options, or the exit status when the run ends here (bad options, --help,
// --version).
std::optional<int> ParseOrAnswer(int argc, char** argv, const ProgramInfo& info, RunOptions& options) {
  std::string error;
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!ParseRunOptions(args, options, error)) {
    std::fprintf(stderr, "%s: %s\n%s", info.name.c_str(), error.c_str(), UsageText(info).c_str());
    return kExitBadOptions;
  }
  if (options.help) {
    std::fputs(UsageText(info).c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("%s %s\n", info.name.c_str(), info.version.c_str());
    return 0;
  }
  return std::nullopt;
}

// The machine's settings from the options, the key script read and parsed; false
// (with the reason on standard error) when the script cannot be used.
bool PrepareMachine(const RunOptions& options, const ProgramInfo& info, MachineOptions& machineOptions) {
  machineOptions.adapter = options.adapter;
  machineOptions.snapDirectory = options.snapDir;
  machineOptions.hints = options.hints;
  if (options.keysFile.empty()) return true;
  std::string script;
  if (!ReadAll(options.keysFile, script)) {
    std::fprintf(stderr, "%s: cannot read the key script '%s'\n", info.name.c_str(), options.keysFile.c_str());
    return false;
  }
  KeyScriptError scriptError;
  if (!ParseKeyScript(script, machineOptions.script, scriptError)) {
    std::fprintf(stderr, "%s: %s: %s\n", info.name.c_str(), options.keysFile.c_str(), scriptError.Text().c_str());
    return false;
  }
  return true;
}

// The auto choice: the front-ends of the registry in their order, each that this
// build has, that can run here and that starts; else headless when there is a key
// script to run.  False, with one line on standard error that says why nothing can
// show the program and which --display to give, when there is none of them.
bool StartAutoFrontend(const RunOptions& options, const ProgramInfo& info, std::unique_ptr<Frontend>& frontend) {
  std::string whyNone;
  for (const FrontendEntry* entry : Frontends()) {
    std::string why;
    if (!entry->Built()) why = std::string("the ") + entry->name + " front-end was not built";
    else if (entry->canRun == nullptr || entry->canRun(options, why)) frontend = entry->make(info, why);
    if (frontend) return true;
    whyNone += why + "; ";
  }
  if (!options.keysFile.empty()) return true;  // a key script runs headless
  std::fprintf(stderr,
               "%s: nothing can show the program: %sgive --display=headless with --keys=FILE to run a key "
               "script without a screen\n",
               info.name.c_str(), whyNone.c_str());
  return false;
}

// The front-end the options ask for (for auto, see StartAutoFrontend).  False (with
// the reason on standard error) when an asked-for front-end cannot start.
bool StartFrontend(const RunOptions& options, const ProgramInfo& info, std::unique_ptr<Frontend>& frontend) {
  if (options.display == Display::Headless) return true;
  if (options.display == Display::Auto) return StartAutoFrontend(options, info, frontend);
  const FrontendEntry* entry = FindFrontend(options.display);
  if (entry == nullptr) {
    std::fprintf(stderr, "%s: unknown display '%s'\n", info.name.c_str(), options.display.c_str());
    return false;
  }
  if (!entry->Built()) {
    std::fprintf(stderr, "%s: the %s front-end was not built", info.name.c_str(), entry->name);
    if (entry->neededLibrary != nullptr) std::fprintf(stderr, " (%s missing at configure time)", entry->neededLibrary);
    std::fputc('\n', stderr);
    return false;
  }
  std::string why;
  frontend = entry->make(info, why);
  if (frontend) return true;
  std::fprintf(stderr, "%s: %s\n", info.name.c_str(), why.empty() ? "the front-end cannot start" : why.c_str());
  return false;
}

bool WriteTones(const Machine& machine, const std::string& file) {
  std::ofstream tones(file, std::ios::trunc);
  for (const Tone& t : machine.Tones()) tones << t.hz << ' ' << t.ms << '\n';
  tones.flush();
  return static_cast<bool>(tones);
}

// Writes what the options ask for after the run: the last screen and the tone log.
// Every write that failed, the script's snapshots among them, is reported on
// standard error; returns false if there was one.
bool WriteRunOutputs(const Machine& machine, const RunOptions& options, const ProgramInfo& info) {
  bool ok = true;
  const auto report = [&](const std::string& what) {
    std::fprintf(stderr, "%s: cannot write %s\n", info.name.c_str(), what.c_str());
    ok = false;
  };
  for (const std::string& name : machine.SnapshotsFailed())
    report("the snapshot '" + name + "' in the folder '" + options.snapDir + "'");
  if (!options.screenFile.empty() && !WriteSnapshot(machine, options.snapDir, options.screenFile))
    report("the screen snapshot '" + options.screenFile + "'");
  if (!options.tonesFile.empty() && !WriteTones(machine, options.tonesFile))
    report("the tone log '" + options.tonesFile + "'");
  return ok;
}

}  // namespace

int RunProgram(int argc, char** argv, const ProgramInfo& info, const std::function<void(Machine&)>& body) {
  RunOptions options;
  if (const std::optional<int> answered = ParseOrAnswer(argc, argv, info, options)) return *answered;
  MachineOptions machineOptions;
  if (!PrepareMachine(options, info, machineOptions)) return kExitBadOptions;
  std::unique_ptr<Frontend> frontend;
  if (!StartFrontend(options, info, frontend)) return kExitBadOptions;

  Machine machine(machineOptions);
  machine.SetFrontend(frontend.get());
  int status = RunOnMachine(machine, body);

  const bool written = WriteRunOutputs(machine, options, info);
  if (status == kExitKeysRanOut)
    std::fprintf(stderr, "%s: the key script ended while the program waited for a key\n", info.name.c_str());
  if (!written && status == 0) status = kExitWriteFailed;
  return status;
}

}  // namespace platform
