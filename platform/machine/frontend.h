// A front-end shows the machine to the user and brings the user's keys to it: a
// window, a terminal, or nothing at all (headless, where the key script is all the
// input there is).  The machine calls it only where the program waits for a key,
// tests for one, delays, or sounds the speaker, so a long computation that tests for
// keys stays responsive without further work.
#pragma once

#include <string>

namespace platform {

class Machine;

// Thrown to end a run: the program halted (exit code), or the user closed the window
// (thrown by the machine when its front-end asks for the end, see RequestHalt).
struct ProgramHalt {
  int exitCode = 0;
};
// Thrown when a headless run's program waits for a key and the script has none left.
struct KeysExhausted {};

class Frontend {
 public:
  virtual ~Frontend() = default;
  virtual std::string Name() const = 0;
  // Called once before the program starts and once after it ended (in every case).
  virtual void Start(Machine&) {}
  virtual void Stop(Machine&) {}
  // The program waits for a key and none is buffered: push at least one key into the
  // machine's keyboard (Machine::PushKey), ask for the end of the run (RequestHalt),
  // or throw KeysExhausted (the headless front-end, which is part of the program).
  virtual void WaitForKey(Machine& machine) = 0;
  // The program tests for a key: collect waiting events without blocking, present the
  // screen when a frame is due.
  virtual void Poll(Machine&) {}
  // The program delays: wait that long (interactive) or not at all (headless).
  virtual void Delay(Machine&, int /*ms*/) {}
  // The speaker.
  virtual void ToneOn(int /*hz*/) {}
  virtual void ToneOff() {}
  // The terminal bell stands in for an error tone where tones cannot be played.
  virtual void ErrorTone() {}

  // Whether the front-end has asked for the end of the run (its window was closed,
  // its terminal hung up), and with which exit status.  The machine then throws the
  // ProgramHalt, after WaitForKey, Poll or Delay has returned: a front-end built as
  // a module runs on its own copy of the C++ runtime, and no exception is to pass
  // from one copy into the other.
  bool HaltRequested(int& exitCode) const {
    if (haltCode_ < 0) return false;
    exitCode = haltCode_;
    return true;
  }

 protected:
  // Asks for the end of the run with `exitCode` (0 or more; the first asked for
  // stands); the front-end then returns from the call it is in without waiting
  // further.
  void RequestHalt(int exitCode) {
    if (haltCode_ < 0) haltCode_ = exitCode < 0 ? 0 : exitCode;
  }
  bool Halting() const { return haltCode_ >= 0; }

 private:
  int haltCode_ = -1;
};

// The front-end of runs without a user.
class HeadlessFrontend final : public Frontend {
 public:
  std::string Name() const override { return "headless"; }
  void WaitForKey(Machine&) override { throw KeysExhausted{}; }
};

}  // namespace platform
