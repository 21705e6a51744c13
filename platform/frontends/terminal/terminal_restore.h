// Putting the terminal back however the program ends.  While the terminal is in the
// program's mode, a record of how to restore it is kept for the signal handlers
// (SIGINT, SIGTERM, SIGHUP, SIGQUIT, the crash signals), the exit and terminate
// hooks, and suspension with Ctrl-Z: they write the leave sequence and set the
// saved terminal mode with async-signal-safe calls only, then let the signal take
// its usual course.  A resize or a resume after suspension writes a byte to the
// wake pipe, so that a waiting front-end redraws.
#pragma once

#include <termios.h>

#include <string_view>

namespace platform::terminal::restore {

// Bytes written to the wake pipe.
inline constexpr char kResized = 'w';
inline constexpr char kResumed = 'c';

// Takes over the restore record (one terminal per process): `original` is the mode
// found, `raw` the program's, `leave` and `enter` the sequences that leave and
// re-enter the program's screen; `wakeFd` the write end of the wake pipe.
void Arm(int fd, const termios& original, const termios& raw, std::string_view leave, std::string_view enter,
         int wakeFd);
// The normal way back: restores the terminal and the signal handlers as found.
void Disarm();
// Puts the terminal back if a record is armed (async-signal-safe).
void RestoreNow();

}  // namespace platform::terminal::restore
