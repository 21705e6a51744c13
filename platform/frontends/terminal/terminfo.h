// The terminal's description from the terminfo database (ncurses' low-level part):
// the sequences that switch screens, modes and the cursor, the number of colours,
// and the bytes its keys send.  Only this file sees the library's header, whose
// macros would clash with ordinary names elsewhere.
#pragma once

#include <string>
#include <vector>

#include "platform/frontends/terminal/key_decoder.h"

namespace platform::terminal {

struct TerminalDescription {
  std::string name;  // $TERM
  std::string enterScreen, leaveScreen;  // alternate screen (may be empty)
  std::string keypadOn, keypadOff;
  std::string cursorHidden, cursorShown;
  std::string attributesOff;
  std::string clearScreen;
  std::string ringBell;
  int colours = 8;
  std::vector<KeySequence> keys;
};

// Reads the description of $TERM for the terminal on `fd`; false and the reason when
// there is none or the terminal cannot place its cursor.
bool LoadTerminalDescription(int fd, TerminalDescription& out, std::string& why);

}  // namespace platform::terminal
