// The Change menu's line and key, the same in the three programs: " Change: ", the
// circuit's kind letters and the program's commands, each a menu choice, then one
// of those keys.
#pragma once

#include <string_view>

#include "console/console.h"

namespace shell {

// Writes the line at the cursor; `plainLead` is written in light grey before the
// commands, as it is (no choice of its own).
void WriteChangeLine(console::Console& c, std::string_view kinds, std::string_view commands,
                     std::string_view plainLead = {});

// Waits for one of the keys `commands` or a kind letter of `kinds` and returns it;
// F1 shows the Change menu's help.
char ReadChangeKey(console::Console& c, std::string_view commands, std::string_view kinds);

}  // namespace shell
