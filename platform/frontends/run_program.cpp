// Starting a program: options, the key script, the front-end, the exit status.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

#include "platform/runner.h"
#include "platform/snapshot.h"

namespace platform {

namespace {

// Turns a command line into one run of a program. RunProgram parses the options, answers help and
// version at once, loads the key script through ReadAll, picks a front-end, runs the body on a
// Machine and then writes the requested screen and tone files. Bad options, an unusable script and
// a requested front-end that cannot start all return kExitBadOptions before the Machine is built,
// so the body has not run in those cases.
bool ReadAll(const std::string& file, std::string& out) {
  if (file == "-") {
    out.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    return true;
  }
  std::ifstream f(file, std::ios::binary);
  // Only a failed open counts as an error and leaves out untouched; an empty file gives an empty
  // script and returns true.
  if (!f) return false;
  out.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return true;
}

}  // namespace

int RunProgram(int argc, char** argv, const ProgramInfo& info, const std::function<void(Machine&)>& body) {
  const FrontendFactories frontends = BuiltFrontends();
  RunOptions options;
  std::string error;
  // Skips the program name in argv[0], so argc must be at least 1 or the range would run
  // backwards.
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!ParseRunOptions(args, options, error)) {
    std::fprintf(stderr, "%s: %s\n%s", info.name.c_str(), error.c_str(), UsageText(info, frontends).c_str());
    return kExitBadOptions;
  }
  if (options.help) {
    std::fputs(UsageText(info, frontends).c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("%s %s\n", info.name.c_str(), info.version.c_str());
    return 0;
  }

  MachineOptions machineOptions;
  machineOptions.adapter = options.adapter;
  machineOptions.snapDirectory = options.snapDir;
  if (!options.keysFile.empty()) {
    std::string script;
    if (!ReadAll(options.keysFile, script)) {
      std::fprintf(stderr, "%s: cannot read the key script '%s'\n", info.name.c_str(), options.keysFile.c_str());
      return kExitBadOptions;
    }
    KeyScriptError scriptError;
    if (!ParseKeyScript(script, machineOptions.script, scriptError)) {
      std::fprintf(stderr, "%s: %s: %s\n", info.name.c_str(), options.keysFile.c_str(), scriptError.Text().c_str());
      return kExitBadOptions;
    }
  }

  // The front-end: a window where there is a display, else the terminal when both
  // standard input and output are terminals, else none.
  std::unique_ptr<Frontend> frontend;
  std::string why;
  // With "-" the script has already been read from standard input up to its end, so Auto must not
  // pick a terminal front-end that would need keys from there.
  const bool stdinIsKeys = options.keysFile == "-";
  switch (options.display) {
    case Display::Window:
      if (!frontends.window) {
        std::fprintf(stderr, "%s: the window front-end was not built (SDL2 missing at configure time)\n",
                     info.name.c_str());
        return kExitBadOptions;
      }
      frontend = frontends.window(info, why);
      break;
    case Display::Terminal:
      if (!frontends.terminal) {
        std::fprintf(stderr, "%s: the terminal front-end was not built\n", info.name.c_str());
        return kExitBadOptions;
      }
      frontend = frontends.terminal(info, why);
      break;
    case Display::Headless:
      break;
    case Display::Auto: {
      const char* display = std::getenv("DISPLAY");
      const char* wayland = std::getenv("WAYLAND_DISPLAY");
      // A variable that is set but empty counts as no display. A null result is not an error here:
      // control goes on to the terminal test.
      if (frontends.window && ((display && *display) || (wayland && *wayland))) frontend = frontends.window(info, why);
      if (!frontend && frontends.terminal && !stdinIsKeys && isatty(0) && isatty(1))
        frontend = frontends.terminal(info, why);
      why.clear();
      break;
    }
  }
  // Only a front-end asked for by name is required. Auto and Headless go on with a null pointer.
  if (!frontend && (options.display == Display::Window || options.display == Display::Terminal)) {
    std::fprintf(stderr, "%s: %s\n", info.name.c_str(), why.empty() ? "the front-end cannot start" : why.c_str());
    return kExitBadOptions;
  }

  Machine machine(machineOptions);
  // The machine gets a plain pointer while the unique_ptr keeps ownership. Being declared before
  // the machine, the front-end is destroyed after it.
  machine.SetFrontend(frontend.get());
  const int status = RunOnMachine(machine, body);

  // Both output files are written whatever the status, so a run whose key script ended early still
  // leaves its last screen and its tones.
  if (!options.screenFile.empty()) WriteSnapshot(machine, options.snapDir, options.screenFile);
  if (!options.tonesFile.empty()) {
    std::ofstream tones(options.tonesFile, std::ios::trunc);
    for (const Tone& t : machine.Tones()) tones << t.hz << ' ' << t.ms << '\n';
  }
  if (status == kExitKeysRanOut)
    std::fprintf(stderr, "%s: the key script ended while the program waited for a key\n", info.name.c_str());
  return status;
}

}  // namespace platform
