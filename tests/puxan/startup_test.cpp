// The start-up screens, the input choice and the ways the program ends.
#include <cstring>
#include <fstream>
#include <memory>

#include "tests/support/port_outside.h"
#include "tests/puxan/puxan_session.h"
#include "tests/support/arrow_message.h"

namespace {

using puxan_test::RcAtMenu;
using puxan_test::Session;

// Both helpers take one-based columns and rows and split the attribute byte: 0x7E, for instance,
// gives foreground 14 and background 7.
int Foreground(Session& s, int col, int row) { return s.Machine().Text().At(col, row).attr & 0x0F; }
int Background(Session& s, int col, int row) { return s.Machine().Text().At(col, row).attr >> 4; }

TEST(Startup, BannerAndInputQuestion) {
  Session s;
  // The status means the script ended while the program was still waiting for a key, so the start
  // screen stands for the checks below.
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run("x"));
  EXPECT_EQ(std::string(80, '\xC4'), s.Row(1));
  EXPECT_EQ(std::string(24, ' ') + " " + std::string(23, '\x1E'), s.Row(2));
  EXPECT_EQ(std::string(24, ' ') + "\x11       P U X A N       \x10", s.Row(3));
  EXPECT_EQ(std::string(24, ' ') + " " + std::string(23, '\x1F'), s.Row(4));
  EXPECT_EQ(15, Background(s, 25, 3));
  // Row 3's text ends at column 49 (24 blanks, then 25 characters), so only the attribute can show
  // that the box reaches column 50.
  EXPECT_EQ(15, Background(s, 50, 3)) << "the box ends with a blank after the right triangle";
  EXPECT_EQ(7, Background(s, 51, 3));
  EXPECT_EQ(std::string(9, ' ') + " - amplitude response of linear elektronic circuits -", s.Row(6));
  // Nine blanks and the string's own leading one put the first dash in column 11.
  EXPECT_EQ(15, Foreground(s, 11, 6));
  EXPECT_EQ(std::string(32, ' ') + "[V 3.2]", s.Row(7));
  EXPECT_EQ(std::string(7, ' '), s.Row(8).substr(0, 7)) << "the credit starts at column 8";
  EXPECT_NE(' ', s.Row(8)[7]);
  EXPECT_EQ(2, Foreground(s, 8, 8));
  EXPECT_EQ(67u, s.Row(10).size()) << "12 blanks and the 55-character line";
  EXPECT_EQ(50u, s.Row(11).size()) << "the 24-character line from column 27";
  EXPECT_EQ(14, Foreground(s, 27, 11));
  EXPECT_EQ(std::string(80, '\xC4'), s.Row(12));
  EXPECT_EQ(42u, s.Row(13).size());
  EXPECT_EQ("Input from keyboard or disku ?", s.Row(15));
  EXPECT_EQ(0, Background(s, 1, 15));
  EXPECT_TRUE(s.Machine().Text().UserFontShown());
  EXPECT_EQ(0, s.Machine().Tones().size()) << "a key outside K and D is ignored silently";
}

TEST(Startup, MonochromeScreenGreenLineAndText) {
  Session s;
  // With no keys the run stops at the input question; the line that is colour 14 in the test above
  // must be 10 here.
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run("", platform::GraphicsDevice::Adapter::EgaMono));
  EXPECT_EQ(10, Foreground(s, 27, 11));
  EXPECT_EQ(3, s.Rec().DrawColour);
  EXPECT_EQ(0, s.Rec().ColourScreen);
}

TEST(Startup, DiskInputWithoutCircuitFilesEnds) {
  Session s;
  // The session's folder starts empty; status 0, not kExitKeysRanOut, shows that the program ended
  // by itself.
  EXPECT_EQ(0, s.Run("D"));
  EXPECT_FALSE(s.Machine().Text().UserFontShown()) << "the standard set is selected again";
}

// A refused file's message with a port node 255: broken between words over two
// rows, each within 79 columns, the number whole.
TEST(Startup, ARefusedFileIsShownWhole) {
  Session s;
  // The first run saves a valid circuit and quits. The second uses the same Session, hence the
  // same folder, and finds the altered file there.
  ASSERT_EQ(0, s.Run(puxan_test::RcLowPass("1", "159.155", "0.001", "1000") + "YABCDEFGH{Enter}Q"));
  const std::string file = s.ReadFile("ABCDEFGH.PUX");
  ASSERT_EQ(sizeof(ac_record::AcCircuitRecord), file.size());
  ac_test::WriteWithPortOutside(s.Dir() / "ABCDEFGH.PUX", file);
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run("Dabcdefgh{Enter}"));
  EXPECT_TRUE(test_support::ShowsArrowMessage(s.Machine().Text(), 2, ac_test::kPortOutsideMessage));
}

TEST(Startup, MenuLineAndQuit) {
  Session s;
  // The snapshot is taken before q because quitting clears the screen; its index 24 is screen row
  // 25.
  EXPECT_EQ(0, s.Run(RcAtMenu() + "{snap menu}q"));
  const auto menu = s.Snapshot("menu");
  ASSERT_EQ(25u, menu.size());
  EXPECT_EQ(std::string(11, ' ') + "Numeric / U graph / P graph / Change / List / Quit", menu[24]);
  EXPECT_EQ("", s.Row(1)) << "the screen is cleared at the end";
  EXPECT_FALSE(s.Machine().Text().UserFontShown());
  // The script's only N answers the save question, so these two values hold with no analysis run.
  EXPECT_EQ('N', s.Rec().LastMode);
  EXPECT_EQ('B', s.Rec().LastGraph);
}

TEST(Startup, QuitFromAnyState) {
  // After a numeric result, after a graph, after a change.
  const std::string ways[] = {"N1{Enter}Q", "U1{Enter}100{Enter}0{Enter}-40{Enter}10{Enter}GDQ", "CQQ"};
  for (const std::string& way : ways) {
    // A new Session for each way keeps one run's files and screen state out of the next.
    Session s;
    EXPECT_EQ(0, s.Run(RcAtMenu() + way)) << way;
    EXPECT_FALSE(s.Machine().Text().UserFontShown()) << way;
  }
}

}  // namespace
