/*
 * Checks the speaker's tone frequency and the samples it produces, without opening an audio
 * device.
 */
#include "platform/window/speaker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace platform::window {
namespace {

TEST(Speaker, PlaysTheFrequencyTheTimerDividerGives) {
  // The divider is cut to a whole number: 1193182 / 440 = 2711.77 gives 2711, about 440.13 Hz.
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
  // The wave must carry on from one call to the next, or extra edges would upset the count; the
  // last buffer has 384 samples.
  for (std::size_t i = 0; i < s.size(); i += 512)
    speaker.Fill(s.data() + i, static_cast<int>(std::min<std::size_t>(512, s.size() - i)), rate);
  int rising = 0, high = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    ASSERT_EQ(std::abs(s[i]), static_cast<int>(Speaker::kVolume * 32767.0));
    if (s[i] > 0) ++high;
    if (i > 0 && s[i] > 0 && s[i - 1] < 0) ++rising;
  }
  // One edge of tolerance allows for where in its period the second starts and ends.
  EXPECT_NEAR(rising, 440, 1);
  EXPECT_NEAR(high, rate / 2, rate / 100);

  speaker.ToneOff();
  speaker.Fill(s.data(), 512, rate);
  for (int i = 0; i < 512; ++i) ASSERT_EQ(s[static_cast<std::size_t>(i)], 0);
}

}  // namespace
}  // namespace platform::window
