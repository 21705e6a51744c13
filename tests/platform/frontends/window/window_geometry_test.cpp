/*
 * Checks the window's arithmetic without opening a window: where the picture and its hint strip
 * go, how large the window starts, and when frames, event pumps and cursor blinks fall due. The
 * geometry tests run tables of window sizes against rectangles worked out by hand. The pacer tests
 * pass in their own time points instead of sleeping, so their limits are exact to the millisecond.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <utility>

#include "platform/frontends/window/frame_pacer.h"
#include "platform/frontends/window/window_view.h"

namespace platform::window {
namespace {

using std::chrono::milliseconds;

// A window size and the picture rectangle expected in it.
struct BoxCase {
  int w, h;
  SDL_Rect expected;
};

// FitRect in screen_files.cpp gives the same rectangles for these sizes, and screen_compare looks
// for the picture there, so a change of rounding or centring has to be made in both. The 0x0
// window must give an empty rectangle.
TEST(LetterboxRect, IsTheLargestCentredFourByThreeRectangle) {
  const BoxCase cases[] = {
      {1024, 768, {0, 0, 1024, 768}},  {1000, 600, {100, 0, 800, 600}}, {800, 800, {0, 100, 800, 600}},
      {1920, 1080, {240, 0, 1440, 1080}}, {0, 0, {0, 0, 0, 0}},
  };
  for (const BoxCase& c : cases) {
    const SDL_Rect r = LetterboxRect(c.w, c.h);
    EXPECT_EQ(r.x, c.expected.x) << c.w << "x" << c.h;
    EXPECT_EQ(r.y, c.expected.y) << c.w << "x" << c.h;
    EXPECT_EQ(r.w, c.expected.w) << c.w << "x" << c.h;
    EXPECT_EQ(r.h, c.expected.h) << c.w << "x" << c.h;
  }
}

TEST(LayoutWindow, PutsTheHintStripUnderThePicture) {
  struct Case {
    int w, h;
    bool strip;
    SDL_Rect picture, hint;
  };
  // Heights in the second case: 576 for the picture and 576 / 25 = 23 for the strip make 599 of
  // 600, and the odd pixel is left at the bottom.
  const Case cases[] = {
      // The window opened for the strip: the picture keeps its 4:3 size, the strip a 25th of it below.
      {1024, 799, true, {0, 0, 1024, 768}, {0, 768, 1024, 30}},
      // Another shape: the two together as large as fit, centred.
      {1000, 600, true, {116, 0, 768, 576}, {116, 576, 768, 23}},
      {800, 900, true, {0, 138, 800, 600}, {0, 738, 800, 24}},
      // Without the strip the picture is the letterbox.
      {1000, 600, false, {100, 0, 800, 600}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const WindowLayout l = LayoutWindow(c.w, c.h, c.strip);
    // Picture and strip go through the same four checks; without a strip, its rectangle must be
    // all zeros.
    for (const auto& [got, want] : {std::pair{l.picture, c.picture}, std::pair{l.strip, c.hint}}) {
      EXPECT_EQ(want.x, got.x) << c.w << "x" << c.h;
      EXPECT_EQ(want.y, got.y) << c.w << "x" << c.h;
      EXPECT_EQ(want.w, got.w) << c.w << "x" << c.h;
      EXPECT_EQ(want.h, got.h) << c.w << "x" << c.h;
    }
  }
}

TEST(DefaultWindowSize, FitsCommonScreensWithRoomToSpare) {
  struct Case {
    int usableW, usableH, w, h;
  };
  // The height decides in several cases: 1050 is too low for 1440x1080, and 738 for 1024x768. The
  // last case has no room to spare, and the window takes the whole usable area.
  const Case cases[] = {{1920, 1050, 1024, 768}, {1366, 738, 800, 600}, {3840, 2100, 1440, 1080},
                        {1280, 1024, 1024, 768}, {640, 480, 640, 480}};
  for (const Case& c : cases) {
    int w = 0, h = 0;
    DefaultWindowSize(c.usableW, c.usableH, w, h);
    EXPECT_EQ(w, c.w) << c.usableW << "x" << c.usableH;
    EXPECT_EQ(h, c.h) << c.usableW << "x" << c.usableH;
  }
}

TEST(FramePacer, FramesFollowTheRefreshRateButNeverFewerThanThirty) {
  FramePacer pacer;
  pacer.SetRefreshRate(144);
  EXPECT_NEAR(std::chrono::duration<double>(pacer.FrameInterval()).count(), 1.0 / 144, 1e-6);
  // A rate of 0 must fall back to 60 frames a second, while 24 is raised to the floor of 30.
  pacer.SetRefreshRate(0);
  EXPECT_NEAR(std::chrono::duration<double>(pacer.FrameInterval()).count(), 1.0 / 60, 1e-6);
  pacer.SetRefreshRate(24);
  EXPECT_NEAR(std::chrono::duration<double>(pacer.FrameInterval()).count(), 1.0 / 30, 1e-6);

  const auto t0 = FramePacer::Clock::now();
  pacer.SetRefreshRate(60);
  // The order of these calls matters, as each answer depends on the ones before. The first frame
  // is due at once; the next is due after 1000 / 60 = 16.7 ms, so not at 16 but at 17.
  EXPECT_TRUE(pacer.FrameDue(t0));
  EXPECT_FALSE(pacer.FrameDue(t0 + milliseconds(16)));
  EXPECT_TRUE(pacer.FrameDue(t0 + milliseconds(17)));
  // Pumping keeps its own time: it is due at t0 although a frame was already granted at t0 + 17
  // ms, and then again 2 ms later.
  EXPECT_TRUE(pacer.PumpDue(t0));
  EXPECT_FALSE(pacer.PumpDue(t0 + milliseconds(1)));
  EXPECT_TRUE(pacer.PumpDue(t0 + milliseconds(2)));
}

TEST(FramePacer, CursorBlinksEvery266Milliseconds) {
  const auto t0 = FramePacer::Clock::now();
  // The blink is counted from the time given here: on from 0 to 265 ms, off from 266 to 531, on
  // again at 532.
  const FramePacer pacer(t0);
  EXPECT_TRUE(pacer.CursorOn(t0));
  EXPECT_TRUE(pacer.CursorOn(t0 + milliseconds(265)));
  EXPECT_FALSE(pacer.CursorOn(t0 + milliseconds(266)));
  EXPECT_FALSE(pacer.CursorOn(t0 + milliseconds(531)));
  EXPECT_TRUE(pacer.CursorOn(t0 + milliseconds(532)));
  // At 100 ms the cursor is in its first phase, with 266 - 100 = 166 ms left.
  EXPECT_EQ(pacer.UntilBlinkChange(t0 + milliseconds(100)), milliseconds(166));
}

}  // namespace
}  // namespace platform::window
