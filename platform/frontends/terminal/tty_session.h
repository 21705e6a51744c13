// The terminal the program runs in: its description, the switch into the program's
// mode (raw keys, alternate screen, application keypad) and back, reading keys,
// writing output, waiting for either, and its size.
#pragma once

#include <termios.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/frontends/terminal/terminfo.h"

namespace platform::terminal {

struct TerminalSize {
  int columns = 80;
  int rows = 24;
  int cellWidth = 0;  // pixels of one cell, 0 when the terminal does not say
  int cellHeight = 0;
};

class TtySession {
 public:
  // Standard input and output when both are terminals, else the process's own
  // terminal (/dev/tty: the output piped into a log, the input redirected); it must
  // have a usable description.  Otherwise nullptr and the reason.
  static std::unique_ptr<TtySession> Open(std::string& why);
  ~TtySession();
  TtySession(const TtySession&) = delete;
  TtySession& operator=(const TtySession&) = delete;

  const TerminalDescription& Description() const { return description_; }

  // Into the program's mode and out of it again; Leave restores everything Enter
  // changed.
  void Enter();
  void Leave();
  bool Entered() const { return entered_; }

  void Write(std::string_view bytes) const;
  // Waits until input or a wake-up (resize, resume) is there, at most timeoutMs
  // (negative: no limit).
  void Wait(int timeoutMs) const;
  // Appends the input bytes waiting, without blocking, and notes wake-ups.
  void ReadInput(std::string& into);
  // The terminal went away (input hung up).
  bool HungUp() const { return hungUp_; }
  // A resize or resume happened since the last call.
  bool TakeRedrawRequest();
  TerminalSize Size() const;

 private:
  TtySession(TerminalDescription description, const termios& original, int in, int out, int own, int wakeRead,
             int wakeWrite);
  void DrainWake();

  TerminalDescription description_;
  int in_ = 0;     // where keys are read
  int out_ = 1;    // where the screen is written
  int own_ = -1;   // /dev/tty when opened for in_ and out_, closed at the end
  termios original_{};
  termios raw_{};
  int wakeRead_ = -1;
  int wakeWrite_ = -1;
  bool entered_ = false;
  bool redraw_ = false;
  bool hungUp_ = false;
};

}  // namespace platform::terminal
