// The terminal front-end as a module the programs load at run time.
#include "platform/frontends/module/frontend_boundary.h"
#include "platform/frontends/module/frontend_module.h"
#include "platform/frontends/terminal/terminal_frontend.h"

extern "C" const platform::FrontendModule* suite_frontend_module() {
  static constexpr platform::FrontendModule module{platform::kFrontendModuleVersion, &platform::MakeAtBoundary<&platform::MakeTerminalFrontend>};
  return &module;
}
