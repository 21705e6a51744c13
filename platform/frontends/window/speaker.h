// The PC speaker: a square wave at the frequency the timer was programmed with, for
// as long as the tone is on.  Without an audio device the speaker stays silent; a
// program never notices.
//
// A tone starts with the next buffer the audio system asks for; every later change
// (off, another frequency) is placed in the samples at the distance from the tone's
// start at which it was asked for.  So a tone lasts as long as the program kept it
// on, to the sample, however late or early the audio system asks for its buffers.
#pragma once

#include <SDL.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>

namespace platform::window {

class Speaker {
 public:
  static constexpr double kTimerClockHz = 1193182.0;
  static constexpr double kVolume = 0.12;  // of full scale

  Speaker() = default;
  ~Speaker() { Close(); }
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  // Opens the default audio device; returns false (and stays silent) when there is none.
  bool Open();
  void Close();
  bool Audible() const { return device_ != 0; }

  using Clock = std::chrono::steady_clock;
  void ToneOn(int hz, Clock::time_point when = Clock::now()) { Change(TimerFrequency(hz), when); }
  void ToneOff(Clock::time_point when = Clock::now()) { Change(0.0, when); }

  // The frequency the speaker really plays for a tone of hz: the timer divides its
  // clock by a whole 16-bit number.
  static double TimerFrequency(int hz);

  // Fills a buffer of signed 16-bit mono samples at the given rate with the tone now
  // on, continuing the wave where the previous buffer ended.
  void Fill(Sint16* samples, int count, int rate);

 private:
  struct ToneChange {
    double frequency;
    Clock::time_point when;
  };
  static constexpr std::size_t kMaxChanges = 64;

  static void Callback(void* self, Uint8* stream, int bytes);
  void Change(double frequency, Clock::time_point when);

  SDL_AudioDeviceID device_ = 0;
  bool subsystem_ = false;
  int rate_ = 0;
  // Changes asked for and not yet reached by the samples, oldest first.
  std::mutex mutex_;
  std::array<ToneChange, kMaxChanges> changes_{};
  std::size_t firstChange_ = 0;
  std::size_t changeCount_ = 0;
  // Touched by the audio thread only: the tone playing, the samples made so far,
  // and the sample and time of the change that set the tone.
  double frequency_ = 0.0;
  double phase_ = 0.0;  // 0..1 through one period
  std::int64_t samples_ = 0;
  std::int64_t changedAt_ = 0;
  Clock::time_point changedWhen_{};
};

}  // namespace platform::window
