#include "platform/frontends/window/speaker.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>

namespace platform::window {

namespace {

// Standard error sent to /dev/null while it lives.  The sound libraries below SDL
// write their complaints there on machines without a sound card ("ALSA lib ...:
// cannot find card"); a missing speaker is no error for the programs, which then
// stay silent, so those lines are not shown.
class QuietStandardError {
 public:
  QuietStandardError() : saved_(dup(STDERR_FILENO)) {
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStandardError() {
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
    }
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

}  // namespace

double Speaker::TimerFrequency(int hz) {
  if (hz <= 0) return 0.0;
  double divisor = std::floor(kTimerClockHz / hz);
  if (divisor < 1.0) divisor = 1.0;
  if (divisor > 65535.0) divisor = 65535.0;
  return kTimerClockHz / divisor;
}

bool Speaker::Open() {
  if (device_ != 0) return true;
  const QuietStandardError quiet;
  if (!subsystem_) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    subsystem_ = true;
  }
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  // 10 ms: a tone starts close to when it is asked for.  A whole number of
  // milliseconds, so that an audio output paced by sleeping keeps up with time.
  want.samples = 480;
  want.callback = &Speaker::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
    return false;
  }
  rate_ = have.freq;
  phase_ = 0.0;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void Speaker::Close() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }
  if (subsystem_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
  }
}

void Speaker::Change(double frequency, Clock::time_point when) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (changeCount_ == kMaxChanges) {  // far more changes than buffers: keep the newest
    firstChange_ = (firstChange_ + 1) % kMaxChanges;
    --changeCount_;
  }
  changes_[(firstChange_ + changeCount_) % kMaxChanges] = ToneChange{frequency, when};
  ++changeCount_;
}

void Speaker::Fill(Sint16* samples, int count, int rate) {
  const auto level = static_cast<Sint16>(kVolume * 32767.0);
  const std::int64_t start = samples_;
  int done = 0;
  const std::lock_guard<std::mutex> lock(mutex_);
  while (done < count) {
    // Where the next change falls in this buffer: a tone starting from silence at
    // once, any other change at its distance from the last one.
    int until = count;
    bool changeNow = false;
    if (changeCount_ > 0) {
      const ToneChange& next = changes_[firstChange_];
      std::int64_t at = start + done;
      if (frequency_ > 0.0 && rate > 0) {
        const double seconds = std::chrono::duration<double>(next.when - changedWhen_).count();
        at = std::max(at, changedAt_ + static_cast<std::int64_t>(std::llround(seconds * rate)));
      }
      if (at < start + count) {
        until = static_cast<int>(at - start);
        changeNow = true;
      }
    }
    // Above half the sample rate a square wave cannot be played; the speaker falls silent.
    const bool audible = frequency_ > 0.0 && rate > 0 && frequency_ < rate / 2.0;
    const double step = audible ? frequency_ / rate : 0.0;
    for (; done < until; ++done) {
      if (!audible) {
        samples[done] = 0;
        continue;
      }
      samples[done] = phase_ < 0.5 ? level : static_cast<Sint16>(-level);
      phase_ += step;
      if (phase_ >= 1.0) phase_ -= 1.0;
    }
    if (changeNow) {
      const ToneChange& next = changes_[firstChange_];
      frequency_ = next.frequency;
      if (frequency_ <= 0.0) phase_ = 0.0;
      changedAt_ = start + done;
      changedWhen_ = next.when;
      firstChange_ = (firstChange_ + 1) % kMaxChanges;
      --changeCount_;
    }
  }
  samples_ = start + count;
}

void Speaker::Callback(void* self, Uint8* stream, int bytes) {
  auto* speaker = static_cast<Speaker*>(self);
  speaker->Fill(reinterpret_cast<Sint16*>(stream), bytes / static_cast<int>(sizeof(Sint16)), speaker->rate_);
}

}  // namespace platform::window
