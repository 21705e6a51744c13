// A front-end built as a module of its own (a shared library beside the program),
// so that a program links none of the window or terminal libraries and loads them
// only when that front-end is chosen.  A module exports one C function,
// kFrontendModuleEntry, which returns its FrontendModule.
#pragma once

#include <memory>
#include <string>

#include "platform/machine/frontend.h"
#include "platform/run/runner.h"

namespace platform {

// Raised whenever Frontend, Machine, ProgramInfo or this struct change in a way a
// module built against the old ones would misread; a module of another version is
// refused rather than called.
inline constexpr int kFrontendModuleVersion = 3;

struct FrontendModule {
  int version = kFrontendModuleVersion;
  // Gives nullptr and the reason when the front-end cannot start here.
  std::unique_ptr<Frontend> (*make)(const ProgramInfo& info, std::string& why) = nullptr;
};

using FrontendModuleEntry = const FrontendModule* (*)();
inline constexpr const char* kFrontendModuleEntry = "suite_frontend_module";

}  // namespace platform

// Defined by each module (platform/frontends/window, platform/frontends/terminal).
extern "C" const platform::FrontendModule* suite_frontend_module();
