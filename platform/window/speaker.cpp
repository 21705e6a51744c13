#include "platform/window/speaker.h"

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
  // For 440 Hz the divisor is 2711 and the tone is about 440.13 Hz. The upper limit of 65535 makes
  // about 18.2 Hz the lowest tone.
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
  want.samples = 512;  // about 10 ms: tones start and stop close to when they are asked for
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

void Speaker::Fill(Sint16* samples, int count, int rate) {
  const double frequency = frequency_.load();
  const auto level = static_cast<Sint16>(kVolume * 32767.0);
  // Above half the sample rate a square wave cannot be played; the speaker falls silent.
  if (frequency <= 0.0 || rate <= 0 || frequency >= rate / 2.0) {
    for (int i = 0; i < count; ++i) samples[i] = 0;
    phase_ = 0.0;
    return;
  }
  const double step = frequency / rate;
  for (int i = 0; i < count; ++i) {
    samples[i] = phase_ < 0.5 ? level : static_cast<Sint16>(-level);
    phase_ += step;
    if (phase_ >= 1.0) phase_ -= 1.0;
  }
}

void Speaker::Callback(void* self, Uint8* stream, int bytes) {
  auto* speaker = static_cast<Speaker*>(self);
  speaker->Fill(reinterpret_cast<Sint16*>(stream), bytes / static_cast<int>(sizeof(Sint16)), speaker->rate_);
}

}  // namespace platform::window
