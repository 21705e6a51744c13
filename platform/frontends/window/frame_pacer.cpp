/*
 * Answers from the time the caller passes in when to collect events, when to show a frame and
 * whether the text cursor is lit, without sleeping itself.
 */
#include "platform/frontends/window/frame_pacer.h"

namespace platform::window {

void FramePacer::SetRefreshRate(int hz) {
  if (hz <= 0) hz = 60;
  // A 24 Hz display is treated as 30 Hz, so the frame interval is at most about 33 ms.
  if (hz < kMinFramesPerSecond) hz = kMinFramesPerSecond;
  frameInterval_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / hz));
}

bool FramePacer::PumpDue(Clock::time_point now) {
  if (now < nextPump_) return false;
  nextPump_ = now + kPumpInterval;
  return true;
}

bool FramePacer::FrameDue(Clock::time_point now) {
  if (now < nextFrame_) return false;
  // Counted from now and not from the missed due time, so a late frame is not followed by a burst.
  nextFrame_ = now + frameInterval_;
  return true;
}

FramePacer::Clock::duration FramePacer::UntilFrameDue(Clock::time_point now) const {
  return now < nextFrame_ ? nextFrame_ - now : Clock::duration::zero();
}

bool FramePacer::CursorOn(Clock::time_point now) const {
  if (now < start_) return true;
  return ((now - start_) / kBlinkHalfPeriod) % 2 == 0;
}

FramePacer::Clock::duration FramePacer::UntilBlinkChange(Clock::time_point now) const {
  if (now < start_) return start_ - now + kBlinkHalfPeriod;
  const Clock::duration into = (now - start_) % kBlinkHalfPeriod;
  return kBlinkHalfPeriod - into;
}

}  // namespace platform::window
