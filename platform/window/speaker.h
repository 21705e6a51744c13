// The PC speaker: a square wave at the frequency the timer was programmed with, for
// as long as the tone is on.  Without an audio device the speaker stays silent; a
// program never notices.
#pragma once

#include <SDL.h>

#include <atomic>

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

  void ToneOn(int hz) { frequency_.store(TimerFrequency(hz)); }
  void ToneOff() { frequency_.store(0.0); }

  // The frequency the speaker really plays for a tone of hz: the timer divides its
  // clock by a whole 16-bit number.
  static double TimerFrequency(int hz);

  // Fills a buffer of signed 16-bit mono samples at the given rate with the tone now
  // on, continuing the wave where the previous buffer ended.
  void Fill(Sint16* samples, int count, int rate);

 private:
  static void Callback(void* self, Uint8* stream, int bytes);

  SDL_AudioDeviceID device_ = 0;
  bool subsystem_ = false;
  int rate_ = 0;
  std::atomic<double> frequency_{0.0};
  double phase_ = 0.0;  // 0..1 through one period; touched by the audio thread only
};

}  // namespace platform::window
