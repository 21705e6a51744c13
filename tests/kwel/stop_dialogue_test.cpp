// The stop dialogue of a nonlinear run and the waiting line of the numeric command.
#include "graphics_check.h"
#include "kwel_session.h"

namespace {

using G = platform::GraphicsDevice;
using kwel_test::Nodes;
using kwel_test::Session;
using kwel_test::ShowsText;

// A half-wave rectifier in ms: a 10 V sine of 20 ms behind 10 Ω, a diode to
// node 2, 1 kΩ and 100 µF to the reference node 3.
std::string Rectifier() {
  return "KRCD{Enter}3" + Nodes(3, 3, 1, 2) + "1{Enter}1{Enter}3{Enter}5{Enter}10{Enter}10{Enter}0{Enter}20{Enter}G" +
         "1{Enter}2{Enter}3{Enter}1{Enter}G" + "1{Enter}2{Enter}3{Enter}100{Enter}G" + "1{Enter}1{Enter}2{Enter}GN";
}

TEST(StopDialogue, DigitsSetANewToleranceAndTheRunGoesOn) {
  struct Case {
    const char* keys;
    double tolerance;
  };
  for (const Case& c : {Case{"5{Enter}", 0.005}, Case{"05", 0.005}, Case{"42", 0.042}}) {
    Session s;
    EXPECT_EQ(platform::kExitKeysRanOut, s.Run(Rectifier() + "N30{Enter}{busy 20}" + c.keys));
    EXPECT_NEAR(c.tolerance, s.Program().State().engine.IterationTolerance(), 1e-12) << c.keys;
    EXPECT_EQ("    Voltage refer to node 3 at t =  30.000 ms", s.Row(4)) << "the table follows";
    // The status line was put back to the waiting message afterwards.
    EXPECT_TRUE(ShowsText(s.Machine().Graphics(), "< hit any key to break >", 347, 342, G::kCenterText,
                          G::kCenterText, 6));
  }
}

TEST(StopDialogue, EnterStopsTheRunWithoutATable) {
  Session s;
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run(Rectifier() + "N30{Enter}{busy 20}{Enter}"));
  EXPECT_TRUE(s.Program().State().engine.StopRequested());
  EXPECT_EQ(0, s.FindRow("Voltage refer to node"));
}

TEST(StopDialogue, ShowsTheToleranceAndEchoesTheDigits) {
  Session s;
  // Keys run out in the dialogue, after the first digit.
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run(Rectifier() + "N30{Enter}{busy 20}7"));
  const G& g = s.Machine().Graphics();
  EXPECT_TRUE(g.InGraphicsMode()) << "the numeric command shows the dialogue on the graphics screen";
  // The digits are echoed in the blanks at the end of the message.
  const std::string message = "Change max. iteration difference from  1 mV to (max. 99 mV):   ";
  EXPECT_TRUE(ShowsText(g, message, 347, 342, G::kCenterText, G::kCenterText, 6, message.size() - 3));
  EXPECT_TRUE(ShowsText(g, "7", 583, 342, G::kCenterText, G::kCenterText, 6));
}

TEST(StopDialogue, TheGraphGoesOnInItsColour) {
  Session s;
  EXPECT_EQ(platform::kExitKeysRanOut,
            s.Run(Rectifier() + "G0{Enter}60{Enter}10{Enter}-12{Enter}12{Enter}4{Enter}G{busy 300}9{Enter}"));
  EXPECT_NEAR(0.009, s.Program().State().engine.IterationTolerance(), 1e-12);
  EXPECT_EQ(610, static_cast<int>(s.Rec().PlotColumn)) << "the whole window was drawn";
  int late = 0;
  for (int y = 9; y <= 311; ++y) late += s.Pixel(605, y) == 2;
  EXPECT_GT(late, 0) << "the curve after the dialogue is still drawn in colour 2";
}

TEST(StopDialogue, EnterDuringTheRunUpToTheWindowEndsTheGraphAtOnce) {
  Session s;
  // The window starts at 30 ms: Enter in the dialogue of the run up to it is the
  // only answer needed; the next key already answers the picture question.
  EXPECT_EQ(0, s.Run(Rectifier() + "G30{Enter}60{Enter}10{Enter}-12{Enter}12{Enter}4{Enter}G{busy 20}{Enter}DQ"));
  EXPECT_EQ('G', s.Rec().LastDisplay);
  EXPECT_NE(610, static_cast<int>(s.Rec().PlotColumn)) << "no curve is drawn after the stop";
}

TEST(StopDialogue, AKeptGraphSurvivesTheDialogueOfANumericRun) {
  Session s;
  EXPECT_EQ(platform::kExitKeysRanOut,
            s.Run(Rectifier() + "G0{Enter}60{Enter}10{Enter}-12{Enter}12{Enter}4{Enter}GD" + "CKN" +
                  "N30{Enter}{busy 20}5{Enter}" + "G"));
  int old = 0;
  for (int x = 100; x <= 610; ++x)
    for (int y = 9; y <= 311; ++y) old += s.Pixel(x, y) == 2;
  EXPECT_GT(old, 500) << "the old curves come back with the question";
  EXPECT_TRUE(ShowsText(s.Machine().Graphics(), "* *  To clear old graph ?  * *", 347, 342, G::kCenterText,
                        G::kCenterText, 6));
}

TEST(WaitingLine, ShowsTheTargetTimeInTheFormattersUnit) {
  Session s;
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run("K"));
  kwel::Session& state = s.Program().State();
  state.console.ClrScr();
  state.Rec().TimeUnit = 'n';
  state.Rec().LastKey = 'N';
  state.stopDialogue.AdvanceStarted(1500.0);
  EXPECT_EQ(std::string(16, ' ') + "[time t <  1.500 \xE6s - please wait]", s.Row(1));
}

}  // namespace
