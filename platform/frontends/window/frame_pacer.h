// When the window collects events and shows a new frame.  While a program computes
// and tests for keys, events are collected every few milliseconds and a frame is
// shown at most once per display refresh and at least 30 times a second.  The
// text cursor blinks like a PC's, on and off for 266 ms each.
#pragma once

#include <chrono>

namespace platform::window {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kPumpInterval = std::chrono::milliseconds(2);
  static constexpr Clock::duration kBlinkHalfPeriod = std::chrono::milliseconds(266);
  static constexpr int kMinFramesPerSecond = 30;

  explicit FramePacer(Clock::time_point start = Clock::now()) : start_(start) {}

  // The display's refresh rate in Hz; 0 when unknown (taken as 60).
  void SetRefreshRate(int hz);
  Clock::duration FrameInterval() const { return frameInterval_; }

  // True when events are due to be collected; a true answer starts the next interval.
  bool PumpDue(Clock::time_point now);
  // True when a frame may be shown; a true answer starts the next interval.
  bool FrameDue(Clock::time_point now);
  Clock::duration UntilFrameDue(Clock::time_point now) const;

  bool CursorOn(Clock::time_point now) const;
  Clock::duration UntilBlinkChange(Clock::time_point now) const;

 private:
  Clock::time_point start_;
  Clock::duration frameInterval_ = std::chrono::microseconds(16667);
  Clock::time_point nextPump_{};
  Clock::time_point nextFrame_{};
};

}  // namespace platform::window
