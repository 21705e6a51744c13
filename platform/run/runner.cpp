/*
 * Turns the words of a command line into a RunOptions, builds the help text, and runs a program
 * body between the start and stop of a machine's front-end. Parsing passes each word to one
 * function, which stores a value or leaves a message in `error`; a false result travels straight
 * up and ends the parsing. The names of front-ends in messages and help come from the registry, so
 * they follow what is registered there. Running turns the two expected ways of leaving a body
 * early into exit statuses and lets other exceptions through once the display is put back.
 */
#include "platform/run/runner.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/machine/snapshot/snapshot.h"
#include "platform/run/frontend_registry.h"

namespace platform {

namespace {

// Searching backwards from position 0 can only match at the very start, so the rest of the string
// is not scanned.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

namespace {

// The choices of --display: auto, the front-ends of the registry in their order
// (those this build has not got among them, which then say so), headless;
// `separator` between them and `last` before the last one.
std::string DisplayChoices(const std::string& separator, const std::string& last) {
  // With ", " and " or " and two front-ends A and B this gives "auto, A, B or headless"; the help
  // text passes "|" for both.
  std::string choices{Display::Auto};
  for (const FrontendEntry* entry : Frontends()) choices += separator + entry->name;
  return choices + last + std::string(Display::Headless);
}

bool ParseDisplay(const std::string& v, std::string& display, std::string& error) {
  // Only the name is checked, without asking Built(). On a bad name `display` keeps its earlier
  // value.
  if (v != Display::Auto && v != Display::Headless && FindFrontend(v) == nullptr) {
    error = "unknown display '" + v + "' (" + DisplayChoices(", ", " or ") + ")";
    return false;
  }
  display = v;
  return true;
}

// Names must match exactly, in lower case; `adapter` is written only on a match.
bool ParseAdapter(const std::string& v, GraphicsDevice::Adapter& adapter, std::string& error) {
  using A = GraphicsDevice::Adapter;
  if (v == "vga") adapter = A::Vga;
  else if (v == "ega") adapter = A::Ega;
  else if (v == "ega-mono") adapter = A::EgaMono;
  else if (v == "hercules") adapter = A::Hercules;
  else if (v == "cga") adapter = A::Cga;
  else if (v == "none") adapter = A::None;
  else {
    error = "unknown adapter '" + v + "' (vga, ega, ega-mono, hercules, cga or none)";
    return false;
  }
  return true;
}

// One option into `options`; false with a message for a bad one.
bool ParseOption(const std::string& arg, RunOptions& options, std::string& error) {
  // Cuts by length alone, so `name` must be the prefix just tested, with its "=": "--keys=a.txt"
  // gives "a.txt".
  auto value = [&](const std::string& name) { return arg.substr(name.size()); };
  if (arg == "--help" || arg == "-h") {
    options.help = true;
  } else if (arg == "--version") {
    options.version = true;
  } else if (StartsWith(arg, "--display=")) {
    return ParseDisplay(value("--display="), options.display, error);
  } else if (StartsWith(arg, "--keys=")) {
    options.keysFile = value("--keys=");
    // An empty keysFile stands for no script, so accepting "--keys=" would silently ignore the
    // option.
    if (options.keysFile.empty()) {
      error = "--keys needs a file name (or - for standard input)";
      return false;
    }
  } else if (StartsWith(arg, "--snap-dir=")) {
    options.snapDir = value("--snap-dir=");
    // An empty folder name falls back to the default, the current folder.
    if (options.snapDir.empty()) options.snapDir = ".";
  } else if (StartsWith(arg, "--screen=")) {
    options.screenFile = value("--screen=");
  } else if (StartsWith(arg, "--tones=")) {
    options.tonesFile = value("--tones=");
  } else if (StartsWith(arg, "--adapter=")) {
    return ParseAdapter(value("--adapter="), options.adapter, error);
  } else if (StartsWith(arg, "--hints=")) {
    const std::string v = value("--hints=");
    if (v != "on" && v != "off") {
      error = "unknown hints '" + v + "' (on or off)";
      return false;
    }
    // Only "on" and "off" get this far, so anything but "on" means off.
    options.hints = v == "on";
  } else {
    error = "unknown option '" + arg + "'";
    return false;
  }
  return true;
}

}  // namespace

// Each element is taken as an option, so the program's own name must not be in `args`. Options
// apply in order and a later one replaces an earlier: "--hints=off --hints=on" ends with hints on.
// The first bad one stops the loop, with those before it already stored in `options`. --help only
// sets a flag, so a bad option after it still fails.
bool ParseRunOptions(const std::vector<std::string>& args, RunOptions& options, std::string& error) {
  for (const std::string& arg : args)
    if (!ParseOption(arg, options, error)) return false;
  return true;
}

namespace {

// The front-ends this build has, headless first and the others by name.
std::string BuiltFrontendNames() {
  std::vector<std::string> names;
  for (const FrontendEntry* entry : Frontends())
    if (entry->Built()) names.emplace_back(entry->name);
  // Sorted before headless is put in front, so headless stays first whatever the other names are.
  std::sort(names.begin(), names.end());
  std::string list{Display::Headless};
  for (const std::string& name : names) list += ", " + name;
  return list;
}

}  // namespace

std::string UsageText(const ProgramInfo& info) {
  std::ostringstream out;
  out << "usage: " << info.name << " [options]\n"
      << "\n"
      << "  --display=" << DisplayChoices("|", "|") << "  where the program shows itself (default auto)\n"
      << "  --keys=FILE       type the keys of a key script first (- reads standard input)\n"
      << "  --snap-dir=DIR    where {snap NAME} snapshots go (default: the current folder)\n"
      << "  --screen=FILE     at exit, write the last screen as snapshot FILE (.txt/.attr/.png);\n"
      << "                    a FILE with a '/' is a path, a plain name goes to the snapshot folder\n"
      << "  --tones=FILE      log every tone as a line \"HZ MS\"\n"
      << "  --adapter=vga|ega|ega-mono|hercules|cga|none  the display adapter found (default vga)\n"
      << "  --hints=on|off    the window shows what a refused value takes beside the screen (default on)\n"
      << "  --help, --version  (the manual: " << info.name << "(1), read with: man " << info.name << ")\n"
      << "\n"
      << "front-ends in this build: " << BuiltFrontendNames() << "\n";
  // A second pass names the front-ends left out of the list above; the reason is added only when
  // an entry names a library, as neededLibrary may be null.
  for (const FrontendEntry* entry : Frontends()) {
    if (entry->Built()) continue;
    out << "(the " << entry->name << " front-end was not built";
    if (entry->neededLibrary != nullptr) out << ": " << entry->neededLibrary << " was not found at configure time";
    out << ")\n";
  }
  out << "\nExit status: 0 for every orderly end, 3 when a headless run's keys ran out while the program\n"
         "waited for one, 2 for bad options, 4 when the program ended in order but a file asked for\n"
         "(--screen, --tones, a snapshot in --snap-dir) could not be written (each is named on\n"
         "standard error), 1 when the terminal went away or the window or terminal front-end failed\n"
         "(named on standard error).\n";
  // `keys` is null unless the program sets it, and the help then ends with the exit statuses.
  if (info.keys != nullptr) out << "\n" << info.keys();
  return out.str();
}

// A body that returns normally gives 0. Start stands outside the try, so an exception from it
// reaches the caller without NoSound or Stop being called; after a completed Start, each way out
// of the body passes through both, in that order.
int RunOnMachine(Machine& machine, const std::function<void(Machine&)>& body) {
  int status = 0;
  machine.CurrentFrontend().Start(machine);
  try {
    body(machine);
  } catch (const ProgramHalt& halt) {
    status = halt.exitCode;
  } catch (const KeysExhausted&) {
    // Running out of scripted keys is an expected end with a status of its own, so the normal
    // shutdown below still follows.
    status = kExitKeysRanOut;
  } catch (...) {
    // A failure inside the program: the front-end still puts the display back.
    machine.NoSound();
    machine.CurrentFrontend().Stop(machine);
    // Rethrows the same exception with its type intact, so the caller can still tell failures
    // apart; no status is returned on this path.
    throw;
  }
  machine.NoSound();
  machine.CurrentFrontend().Stop(machine);
  return status;
}

}  // namespace platform
