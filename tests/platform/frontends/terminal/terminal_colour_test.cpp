/*
 * Checks, through literal expected values, how the terminal front-end turns PC colours 0 to 15
 * into escape sequences. The sequence tests append to a fresh or cleared string and compare it
 * whole, so a changed order of parameters fails as well as a wrong colour. The rest cover picking
 * a colour mode and mapping an RGB value back to a PC colour.
 */
#include "platform/frontends/terminal/terminal_colour.h"

#include <gtest/gtest.h>

namespace platform::terminal {
namespace {

TEST(TerminalColour, PcColoursSwapRedAndBlueForAnsi) {
  // PC: 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey,
  // then the bright ones; ANSI: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta,
  // 6 cyan, 7 white.
  const int ansi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(AnsiColour(pc), ansi[pc]) << "PC colour " << pc;
}

// Foregrounds start at 30 and backgrounds at 40, the bright ones at 90 and 100: 15 on 1 is ANSI 15
// on 4, so 97 and 44.
TEST(TerminalColour, SixteenColourSequencesUseTheBrightRanges) {
  struct Case {
    int fg, bg;
    const char* want;
  };
  const Case cases[] = {
      {0, 7, "\x1b[0;30;47m"},   {15, 1, "\x1b[0;97;44m"},  {1, 12, "\x1b[0;34;101m"},
      {6, 0, "\x1b[0;33;40m"},   {14, 4, "\x1b[0;93;41m"},  {9, 15, "\x1b[0;94;107m"},
  };
  for (const Case& c : cases) {
    std::string out;
    AppendColours(out, ColourMode::Ansi16, c.fg, c.bg);
    EXPECT_EQ(out, c.want) << c.fg << " on " << c.bg;
  }
}

TEST(TerminalColour, TrueColourGivesThePcPalette) {
  std::string out;
  AppendColours(out, ColourMode::TrueColour, 6, 9);
  EXPECT_EQ(out, "\x1b[0;38;2;170;85;0;48;2;85;85;255m");
}

TEST(TerminalColour, WithoutColoursDarkOnLightIsReverseVideo) {
  std::string out;
  AppendColours(out, ColourMode::Mono, 0, 7);
  EXPECT_EQ(out, "\x1b[0;7m");
  out.clear();
  AppendColours(out, ColourMode::Mono, 15, 0);
  EXPECT_EQ(out, "\x1b[0;1m");
  // AppendColours adds to the string, so without clearing the earlier sequence would still stand
  // in front.
  out.clear();
  AppendColours(out, ColourMode::Mono, 7, 0);
  EXPECT_EQ(out, "\x1b[0m");
}

// A true-colour name wins even over a count of 8; otherwise any of the tested non-zero counts
// gives Ansi16.
TEST(TerminalColour, ModeFromTheEnvironmentAndTheDescription) {
  EXPECT_EQ(ChooseColourMode("truecolor", 8), ColourMode::TrueColour);
  EXPECT_EQ(ChooseColourMode("24bit", 256), ColourMode::TrueColour);
  EXPECT_EQ(ChooseColourMode("", 256), ColourMode::Ansi16);
  EXPECT_EQ(ChooseColourMode(nullptr, 8), ColourMode::Ansi16);
  EXPECT_EQ(ChooseColourMode(nullptr, 0), ColourMode::Mono);
}

TEST(TerminalColour, NearestPcColour) {
  EXPECT_EQ(NearestPcColour(0xAA5500), 6);
  EXPECT_EQ(NearestPcColour(0xA05808), 6);
  EXPECT_EQ(NearestPcColour(0xF0F060), 14);
  EXPECT_EQ(NearestPcColour(0x101010), 0);
  // Kept apart from the background unless it is exactly that colour.
  EXPECT_EQ(NearestPcColour(0x101010, 0), 8);
  EXPECT_EQ(NearestPcColour(0x000000, 0), 0);
}

}  // namespace
}  // namespace platform::terminal
