// Long runs of a circuit without nonlinear devices: the screen is presented while
// they go on, Esc ends them, and any other key waits for the next prompt.
#include "kwel_session.h"

namespace {

using kwel_test::RcLowPass;
using kwel_test::Session;

// The RC low-pass, not saved, at the main menu.
std::string AtMainMenu() { return RcLowPass() + "N"; }

// The RC low-pass's curve colour in the plot area, the grid excluded.
int CurvePixels(const Session& s) {
  int n = 0;
  for (int x = 100; x <= 610; ++x)
    for (int y = 9; y <= 311; ++y) n += s.Pixel(x, y) == 2;
  return n;
}

TEST(LongLinearRun, EscEndsANumericRunAtAFarTime) {
  Session s;
  // 1E19 µs in steps of at most 1 µs would never end; the Esc found by the 41st
  // key test ends it, with no table, and the main menu waits for the next key.
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run(AtMainMenu() + "N1E19{Enter}{busy 40}{Esc}"));
  EXPECT_TRUE(s.Program().State().engine.StopRequested());
  EXPECT_EQ(0, s.FindRow("Voltage refer to node"));
  EXPECT_EQ(25, s.FindRow("Numeric / Graphic / Change / List / Quit"));
}

TEST(LongLinearRun, EscEndsTheRunUpToAFarGraphWindow) {
  Session s;
  // The window starts at 2E7 µs: the Esc ends the run up to it, no curve is drawn,
  // and the picture question takes the next key.
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run(AtMainMenu() + "G2E7{Enter}3E7{Enter}1E6{Enter}-1{Enter}2{Enter}0.5{Enter}G" +
                                                 "{busy 40}{Esc}D"));
  EXPECT_TRUE(s.Program().State().engine.StopRequested());
  EXPECT_EQ('G', s.Rec().LastDisplay);
  EXPECT_EQ(0, CurvePixels(s));
}

TEST(LongLinearRun, AnotherKeyWaitsForTheNextPrompt) {
  Session s;
  // Q does not end the run; the Esc after it does, and the main menu then takes
  // the Q and quits.
  EXPECT_EQ(0, s.Run(AtMainMenu() + "N1E19{Enter}{busy 5}Q{busy 5}{Esc}"));
  EXPECT_EQ('Q', s.Rec().LastKey);
  EXPECT_EQ(0, s.FindRow("Voltage refer to node"));
}

TEST(LongLinearRun, AnotherKeyLetsTheRunEnd) {
  Session s;
  // The snapshot is taken when the main menu waits after the run, before it takes Q.
  EXPECT_EQ(0, s.Run(AtMainMenu() + "N3000{Enter}{snap table}{busy 5}Q"));
  const std::vector<std::string> table = s.Snapshot("table");
  ASSERT_GE(table.size(), 4u);
  EXPECT_EQ("    Voltage refer to node 3 at t =   3.000 ms", table[3].substr(0, 45));
  EXPECT_EQ('Q', s.Rec().LastKey);
}

// A front-end that notes how often it was given the chance to present the screen
// while the waiting line of a numeric run was on it.
class WaitingLineWatch : public platform::Frontend {
 public:
  std::string Name() const override { return "watch"; }
  void WaitForKey(platform::Machine&) override { throw platform::KeysExhausted{}; }
  void Poll(platform::Machine& m) override {
    std::string row;
    for (int c = 1; c <= 80; ++c) row += static_cast<char>(m.Text().At(c, 1).ch);
    if (row.find("s - please wait]") != std::string::npos) ++pollsWhileWaiting;
  }
  int pollsWhileWaiting = 0;
};

TEST(LongLinearRun, TheScreenIsPresentedWhileItRuns) {
  Session s;
  WaitingLineWatch watch;
  // 5000 µs in steps of 1 µs: 5000 points, a key test every 32 of them.
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run(AtMainMenu() + "N5000{Enter}", platform::GraphicsDevice::Adapter::Vga, &watch));
  EXPECT_EQ(4, s.FindRow("    Voltage refer to node 3 at t =   5.000 ms"));
  EXPECT_GE(watch.pollsWhileWaiting, 5000 / transient::Engine::PointsPerEscapeTest - 1);
}

}  // namespace
