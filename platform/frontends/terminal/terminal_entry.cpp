// The terminal's entry in the registry of front-ends.  The terminal is a module
// loaded only when chosen, so a headless run loads none of its libraries.
#include "platform/run/frontend_registry.h"
#ifdef SUITE_FRONTEND_MODULE
#include <fcntl.h>
#include <unistd.h>

#include "platform/frontends/module/module_loader.h"
#endif

namespace platform {

extern const FrontendEntry kTerminalFrontend;  // listed by platform/CMakeLists.txt

#ifdef SUITE_FRONTEND_MODULE
namespace {

// Whether the program has a terminal to show itself in: standard input and output,
// or, where either is redirected (the output piped into a log), the process's own
// terminal.  Asked before the terminal's module is loaded, which costs a start.
bool TerminalAtHand(const RunOptions& options, std::string& whyNot) {
  const bool stdinIsKeys = options.keysFile == "-";
  if (!stdinIsKeys && isatty(0) && isatty(1)) return true;
  const int tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty >= 0) {
    close(tty);
    return true;
  }
  whyNot = "no terminal (standard input and output are not terminals and /dev/tty cannot be opened)";
  return false;
}

std::unique_ptr<Frontend> MakeTerminal(const ProgramInfo& info, std::string& why) {
  return MakeModuleFrontend("terminal", SUITE_FRONTEND_MODULE, info, why);
}

}  // namespace

const FrontendEntry kTerminalFrontend{"terminal", nullptr, &TerminalAtHand, &MakeTerminal};
#else
const FrontendEntry kTerminalFrontend{"terminal"};
#endif

}  // namespace platform
