// The window's entry in the registry of front-ends.  The window is a module loaded
// only when chosen, so a headless run loads none of its libraries.
#include <cstdlib>

#include "platform/run/frontend_registry.h"
#ifdef SUITE_FRONTEND_MODULE
#include "platform/frontends/module/module_loader.h"
#endif

namespace platform {

extern const FrontendEntry kWindowFrontend;  // listed by platform/CMakeLists.txt

#ifdef SUITE_FRONTEND_MODULE
namespace {

bool DesktopAtHand(const RunOptions&, std::string& whyNot) {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((display && *display) || (wayland && *wayland)) return true;
  whyNot = "no desktop display (DISPLAY and WAYLAND_DISPLAY are not set)";
  return false;
}

std::unique_ptr<Frontend> MakeWindow(const ProgramInfo& info, std::string& why) {
  return MakeModuleFrontend("window", SUITE_FRONTEND_MODULE, info, why);
}

}  // namespace

const FrontendEntry kWindowFrontend{"window", "SDL2", &DesktopAtHand, &MakeWindow};
#else
const FrontendEntry kWindowFrontend{"window", "SDL2"};
#endif

}  // namespace platform
