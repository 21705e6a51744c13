// The front-ends this build brings, chosen at configure time.
#include "platform/runner.h"

#ifdef SUITE_HAVE_WINDOW
#include "platform/window/window_frontend.h"
#endif
#ifdef SUITE_HAVE_TERMINAL
#include "platform/terminal/terminal_frontend.h"
#endif

namespace platform {

// Sets a factory for each front-end whose macro is defined and leaves the others empty, so
// RunProgram must test an entry before calling it; why carries a factory's reason for failing.
FrontendFactories BuiltFrontends() {
  FrontendFactories f;
#ifdef SUITE_HAVE_WINDOW
  f.window = [](const ProgramInfo& info, std::string& why) { return MakeWindowFrontend(info, why); };
#endif
#ifdef SUITE_HAVE_TERMINAL
  f.terminal = [](const ProgramInfo& info, std::string& why) { return MakeTerminalFrontend(info, why); };
#endif
  return f;
}

}  // namespace platform
