/*
 * Turns command-line arguments into a RunOptions, builds the help text, and runs a program body
 * between the start and stop of the machine's front-end. The parser reports trouble through its
 * return value and a message, while a body ends by returning or by throwing, which RunOnMachine
 * turns into an exit status where it knows the exception. RunOnMachine never sees the options, so
 * applying them is its caller's task.
 */
#include "platform/runner.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "platform/snapshot.h"

namespace platform {

namespace {

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

// Options are applied as they are read, so a repeated one takes its last value, and a false return
// leaves those before the bad argument already set. The caller must leave out the program name,
// which would count as an unknown option. --help does not end the loop: a bad argument after it
// still fails.
bool ParseRunOptions(const std::vector<std::string>& args, RunOptions& options, std::string& error) {
  for (const std::string& arg : args) {
    // The name includes its '=', so "--keys=run.txt" gives "run.txt". Call it only after
    // StartsWith has matched the same name, since substr throws when the name is longer than arg.
    auto value = [&](const std::string& name) { return arg.substr(name.size()); };
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (StartsWith(arg, "--display=")) {
      const std::string v = value("--display=");
      if (v == "auto") options.display = Display::Auto;
      else if (v == "window") options.display = Display::Window;
      else if (v == "terminal") options.display = Display::Terminal;
      else if (v == "headless") options.display = Display::Headless;
      else {
        error = "unknown display '" + v + "' (auto, window, terminal or headless)";
        return false;
      }
    } else if (StartsWith(arg, "--keys=")) {
      options.keysFile = value("--keys=");
      if (options.keysFile.empty()) {
        error = "--keys needs a file name (or - for standard input)";
        return false;
      }
    } else if (StartsWith(arg, "--snap-dir=")) {
      options.snapDir = value("--snap-dir=");
      // Unlike --keys=, an empty value is accepted here and falls back to the default folder.
      if (options.snapDir.empty()) options.snapDir = ".";
    } else if (StartsWith(arg, "--screen=")) {
      options.screenFile = value("--screen=");
    } else if (StartsWith(arg, "--tones=")) {
      options.tonesFile = value("--tones=");
    } else if (StartsWith(arg, "--adapter=")) {
      const std::string v = value("--adapter=");
      using A = GraphicsDevice::Adapter;
      if (v == "vga") options.adapter = A::Vga;
      else if (v == "ega") options.adapter = A::Ega;
      else if (v == "ega-mono") options.adapter = A::EgaMono;
      else if (v == "hercules") options.adapter = A::Hercules;
      else if (v == "cga") options.adapter = A::Cga;
      else if (v == "none") options.adapter = A::None;
      else {
        error = "unknown adapter '" + v + "' (vga, ega, ega-mono, hercules, cga or none)";
        return false;
      }
    } else {
      error = "unknown option '" + arg + "'";
      return false;
    }
  }
  return true;
}

// A front-end is listed when its factory holds a function; headless needs none. The defaults and
// the exit statuses 3 and 2 are plain text here, so keep them in step with RunOptions,
// kExitKeysRanOut and kExitBadOptions by hand.
std::string UsageText(const ProgramInfo& info, const FrontendFactories& frontends) {
  std::ostringstream out;
  out << "usage: " << info.name << " [options]\n"
      << "\n"
      << "  --display=auto|window|terminal|headless  where the program shows itself (default auto)\n"
      << "  --keys=FILE       type the keys of a key script first (- reads standard input)\n"
      << "  --snap-dir=DIR    where {snap NAME} snapshots go (default: the current folder)\n"
      << "  --screen=FILE     at exit, write the last screen as snapshot FILE (.txt/.attr/.png)\n"
      << "  --tones=FILE      log every tone as a line \"HZ MS\"\n"
      << "  --adapter=vga|ega|ega-mono|hercules|cga|none  the display adapter found (default vga)\n"
      << "  --help, --version\n"
      << "\n"
      << "front-ends in this build: headless";
  if (frontends.terminal) out << ", terminal";
  if (frontends.window) out << ", window";
  out << "\n";
  if (!frontends.window) out << "(the window front-end was not built: SDL2 was not found at configure time)\n";
  if (!frontends.terminal) out << "(the terminal front-end was not built)\n";
  out << "\nExit status: 0 for every orderly end, 3 when a headless run's keys ran out while the program\n"
         "waited for one, 2 for bad options.\n";
  return out.str();
}

int RunOnMachine(Machine& machine, const std::function<void(Machine&)>& body) {
  int status = 0;
  // Start stands outside the try: if it throws, Stop is not called and the exception goes straight
  // to the caller.
  machine.CurrentFrontend().Start(machine);
  try {
    body(machine);
  } catch (const ProgramHalt& halt) {
    status = halt.exitCode;
  } catch (const KeysExhausted&) {
    status = kExitKeysRanOut;
  } catch (...) {
    // A failure inside the program: the front-end still puts the display back.
    machine.NoSound();
    machine.CurrentFrontend().Stop(machine);
    throw;
  }
  machine.NoSound();
  machine.CurrentFrontend().Stop(machine);
  return status;
}

}  // namespace platform
