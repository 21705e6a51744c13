#include "platform/frontends/window/speaker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <vector>

namespace platform::window {
namespace {

TEST(Speaker, PlaysTheFrequencyTheTimerDividerGives) {
  EXPECT_DOUBLE_EQ(Speaker::TimerFrequency(440), 1193182.0 / 2711.0);
  EXPECT_DOUBLE_EQ(Speaker::TimerFrequency(1000), 1193182.0 / 1193.0);
  EXPECT_DOUBLE_EQ(Speaker::TimerFrequency(5), 1193182.0 / 65535.0);  // the divider has 16 bits
  EXPECT_DOUBLE_EQ(Speaker::TimerFrequency(0), 0.0);
}

TEST(Speaker, FillsASquareWaveAtModestVolumeAndSilenceWhenOff) {
  Speaker speaker;
  speaker.ToneOn(440);
  const int rate = 48000;
  std::vector<Sint16> s(rate);  // one second, in buffers of 512 as the audio system asks
  for (std::size_t i = 0; i < s.size(); i += 512)
    speaker.Fill(s.data() + i, static_cast<int>(std::min<std::size_t>(512, s.size() - i)), rate);
  int rising = 0, high = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    ASSERT_EQ(std::abs(s[i]), static_cast<int>(Speaker::kVolume * 32767.0));
    if (s[i] > 0) ++high;
    if (i > 0 && s[i] > 0 && s[i - 1] < 0) ++rising;
  }
  EXPECT_NEAR(rising, 440, 1);
  EXPECT_NEAR(high, rate / 2, rate / 100);

  speaker.ToneOff();
  speaker.Fill(s.data(), 512, rate);
  for (int i = 0; i < 512; ++i) ASSERT_EQ(s[static_cast<std::size_t>(i)], 0);
}

// However late the buffers are asked for, and in whatever sizes, a tone lasts as
// long as it was kept on, to the sample, and a change of frequency falls where it
// was asked for.
TEST(Speaker, ATonesLengthIsTheTimeItWasOnWhateverTheBuffers) {
  using std::chrono::milliseconds;
  const int rate = 48000;
  for (int buffer : {480, 512, 4096}) {
    Speaker speaker;
    const Speaker::Clock::time_point t0{};
    speaker.ToneOn(440, t0);
    speaker.ToneOn(1000, t0 + milliseconds(100));
    speaker.ToneOff(t0 + milliseconds(300));
    std::vector<Sint16> s(static_cast<std::size_t>(rate));
    for (std::size_t i = 0; i < s.size(); i += static_cast<std::size_t>(buffer))
      speaker.Fill(s.data() + i, static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(buffer), s.size() - i)), rate);
    std::size_t sounding = 0;
    int risingFirst = 0, risingSecond = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (s[i] != 0) ++sounding;
      if (i > 0 && s[i] > 0 && s[i - 1] <= 0) ++(i < static_cast<std::size_t>(rate / 10) ? risingFirst : risingSecond);
    }
    EXPECT_EQ(sounding, static_cast<std::size_t>(rate * 3 / 10)) << buffer;
    EXPECT_NEAR(risingFirst, 44, 1) << buffer;
    EXPECT_NEAR(risingSecond, 200, 1) << buffer;
  }
}

}  // namespace
}  // namespace platform::window
