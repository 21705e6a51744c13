// Starting a program on the machine: the options that choose and drive the platform
// (the programs themselves read no arguments), the choice of front-end, and the exit
// status of the run.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/frontend.h"
#include "platform/machine/machine.h"

namespace platform {

struct ProgramInfo {
  std::string name;     // "kwel"
  std::string title;    // shown in a window title
  std::string version;  // "3.3"
  // The keys of the program's menus and dialogues, for --help (made only there).
  std::string (*keys)() = nullptr;
};

// The choices of --display besides the front-ends of the registry
// (platform/run/frontend_registry.h), whose names it takes too.
namespace Display {
inline constexpr std::string_view Auto = "auto";
inline constexpr std::string_view Headless = "headless";
}  // namespace Display

struct RunOptions {
  std::string display{Display::Auto};  // Auto, Headless or the name of a front-end
  std::string keysFile;  // empty: none; "-": standard input
  std::string snapDir = ".";
  std::string screenFile;  // last screen written as a snapshot of this name (a path when it has a '/')
  std::string tonesFile;
  GraphicsDevice::Adapter adapter = GraphicsDevice::Adapter::Vga;
  bool hints = true;  // the window and the web page show the program's hints beside the screen
  bool help = false;
  bool version = false;
};

// Exit statuses besides the program's own.
inline constexpr int kExitKeysRanOut = 3;
inline constexpr int kExitBadOptions = 2;
// The program ended in order, but a file the options asked for (--screen, --tones,
// a snapshot in --snap-dir) could not be written.
inline constexpr int kExitWriteFailed = 4;

// Parses the options; returns false with a message for bad ones.
bool ParseRunOptions(const std::vector<std::string>& args, RunOptions& options, std::string& error);
// The help text; it names the front-ends of the registry this build has.
std::string UsageText(const ProgramInfo& info);

// Runs a program body on a fresh machine as the options say; returns the exit status.
int RunProgram(int argc, char** argv, const ProgramInfo& info, const std::function<void(Machine&)>& body);

// The same for a machine already made (tests and the runner): runs the body, catching
// the halt and the end of a script; returns the exit status.
int RunOnMachine(Machine& machine, const std::function<void(Machine&)>& body);

}  // namespace platform
