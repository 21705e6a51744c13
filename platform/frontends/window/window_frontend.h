// The window front-end: the machine shown in a desktop window, with the PC's
// keyboard and speaker.
#pragma once

#include <memory>
#include <string>

#include "platform/machine/frontend.h"
#include "platform/run/runner.h"

namespace platform {

// Starts the video system and opens the window; nullptr and the reason when there
// is no display to open it on.
std::unique_ptr<platform::Frontend> MakeWindowFrontend(const platform::ProgramInfo& info, std::string& why);

}  // namespace platform
