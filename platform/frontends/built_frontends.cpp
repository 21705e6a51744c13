// The front-ends this build brings, chosen at configure time.  The window and the
// terminal are modules loaded only when chosen, so a headless run loads none of
// their libraries.
#include "platform/frontends/module/module_loader.h"
#include "platform/run/runner.h"

namespace platform {

FrontendFactories BuiltFrontends() {
  FrontendFactories f;
#ifdef SUITE_HAVE_WINDOW
  f.window = [](const ProgramInfo& info, std::string& why) {
    return MakeModuleFrontend("window", SUITE_WINDOW_MODULE, info, why);
  };
#endif
#ifdef SUITE_HAVE_TERMINAL
  f.terminal = [](const ProgramInfo& info, std::string& why) {
    return MakeModuleFrontend("terminal", SUITE_TERMINAL_MODULE, info, why);
  };
#endif
  return f;
}

}  // namespace platform
