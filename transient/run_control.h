// What the engine needs from the program while it runs: the key-pressed test it
// polls during the Newton iteration, the stop dialogue it opens when a key has
// been pressed, the Esc test of a long linear run, and the notice that a pre-run
// is starting.
#pragma once

namespace transient {

// The user's answer in the stop dialogue.
struct StopAnswer {
  bool stop = true;   // Enter or Esc came first: accept the present iterate and stop the run
  int millivolts = 0; // otherwise the new iteration tolerance, 0..99 mV

  static StopAnswer Stop() { return StopAnswer{true, 0}; }
  static StopAnswer NewTolerance(int mv) { return StopAnswer{false, mv}; }
};

class RunControl {
 public:
  virtual ~RunControl() = default;

  // Whether a key is waiting in the keyboard buffer.  Must not consume it: the
  // dialogue reads it as its first key.
  virtual bool KeyWaiting() = 0;

  // The stop dialogue, opened after a key was seen during the iteration.  Shows
  // the present tolerance (in volts), reads the keys (the waiting one first) and
  // returns the answer.
  virtual StopAnswer AskStop(double toleranceVolts) = 0;

  // The key test of a long run of a circuit without nonlinear devices, made every
  // few time points: lets the program present its screen, and takes an Esc waiting
  // at the keyboard, which ends the run as the stop dialogue's Esc does.  Every
  // other key is left for the next prompt.  True when an Esc was taken.
  virtual bool EscapeTaken() = 0;

  // Called by AdvanceTo before its first time point, so the program can show its
  // waiting line or status message for the pre-run up to `target`.
  virtual void AdvanceStarted(double target) { (void)target; }
};

}  // namespace transient
