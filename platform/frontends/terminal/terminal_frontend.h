// The terminal front-end: the machine shown in the terminal the program was started
// from (also over a remote login), with the text screen in colour, the graphics
// screen as a picture or as character art, the keyboard, and the bell for the error
// tone.  The terminal is put back as it was found however the program ends.
#pragma once

#include <memory>
#include <string>

#include "platform/machine/frontend.h"
#include "platform/run/runner.h"

namespace platform {

// nullptr and the reason when standard input and output are not a terminal or the
// terminal cannot be driven.
std::unique_ptr<platform::Frontend> MakeTerminalFrontend(const platform::ProgramInfo& info, std::string& why);

}  // namespace platform
