// The start-up screen of the chart program, the input choice and its ends.
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "tests/support/port_outside.h"
#include "tests/support/arrow_message.h"
#include "tests/zepin/program_session.h"

namespace zepin_test {
namespace {

using Adapter = platform::GraphicsDevice::Adapter;

TEST(Startup, BannerRowByRow) {
  ProgramSession s;
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run("x"));
  EXPECT_EQ(s.Row(1), std::string(80, '\xC4'));
  EXPECT_EQ(s.Foreground(1, 1), 0);
  EXPECT_EQ(s.Background(1, 1), 7);
  EXPECT_EQ(s.Row(2), std::string(25, ' ') + std::string(21, '\x1E'));
  EXPECT_EQ(s.Row(3), std::string(24, ' ') + "\x11      Z E P I N      \x10");
  EXPECT_EQ(s.Row(4), std::string(25, ' ') + std::string(21, '\x1F'));
  for (int row = 2; row <= 4; ++row) {
    EXPECT_EQ(s.Background(25, row), 15) << row;
    // The rows of triangles end with a blank at column 47, the title row, one wider,
    // with the blank after its right triangle at column 48.
    const int last = row == 3 ? 48 : 47;
    EXPECT_EQ(s.Background(last, row), 15) << "the box ends with a blank, row " << row;
    EXPECT_EQ(s.Background(last + 1, row), 7) << row;
    EXPECT_EQ(s.Foreground(30, row), 0) << row;
  }
  EXPECT_EQ(s.Row(6), std::string(13, ' ') + " - admittance response of electronic circuits -");
  EXPECT_EQ(s.Foreground(16, 6), 15);
  EXPECT_EQ(s.Background(16, 6), 7);
  EXPECT_EQ(s.Row(7), std::string(32, ' ') + "[V 3.2]");
  EXPECT_EQ(s.Row(8).substr(0, 7), std::string(7, ' ')) << "the credit starts at column 8";
  EXPECT_NE(s.Row(8)[7], ' ');
  EXPECT_EQ(s.Foreground(8, 8), 2);
  EXPECT_EQ(s.Row(9), "");
  EXPECT_EQ(s.Row(10).size(), 67u) << "12 blanks and the 55-character line";
  EXPECT_EQ(s.Row(10).substr(0, 12), std::string(12, ' '));
  EXPECT_EQ(s.Row(11).size(), 49u) << "the 24-character line from column 26";
  EXPECT_EQ(s.Row(11).substr(0, 25), std::string(25, ' '));
  EXPECT_NE(s.Row(11)[25], ' ');
  EXPECT_EQ(s.Foreground(26, 11), 14);
  EXPECT_EQ(s.Row(12), std::string(80, '\xC4'));
  EXPECT_EQ(s.Foreground(1, 12), 0);
  EXPECT_EQ(s.Row(13).size(), 42u) << "the 7-character line from column 36";
  EXPECT_EQ(s.Row(15), "Input from keybord or disk ?");
  EXPECT_EQ(s.Foreground(1, 15), 15);
  EXPECT_EQ(s.Background(1, 15), 0);
  EXPECT_TRUE(s.Machine().Text().UserFontShown());
  EXPECT_TRUE(s.Machine().Tones().empty()) << "a key outside K and D is ignored silently";
}

TEST(Startup, MonochromeScreenGreenLine) {
  ProgramSession s;
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run("", Adapter::EgaMono));
  EXPECT_EQ(s.Foreground(26, 11), 10);
  EXPECT_EQ(s.Rec().DrawColour, 3);
  EXPECT_EQ(s.Rec().ColourScreen, 0);
}

TEST(Startup, DiskInputWithoutCircuitFilesEnds) {
  ProgramSession s(false);
  EXPECT_EQ(0, s.Run("D"));
  EXPECT_FALSE(s.Machine().Text().UserFontShown()) << "the standard set is selected again";
}

// A refused file's message with a port node 255: broken between words over two
// rows, each within 79 columns, the number whole.
TEST(Startup, ARefusedFileIsShownWhole) {
  ProgramSession s;
  std::ifstream in(s.Dir() / "RLCSER.PUX", std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(sizeof(ac_record::AcCircuitRecord), file.size());
  ac_test::WriteWithPortOutside(s.Dir() / "ABCDEFGH.PUX", file);
  EXPECT_EQ(platform::kExitKeysRanOut, s.Run("Dabcdefgh{Enter}"));
  EXPECT_TRUE(test_support::ShowsArrowMessage(s.Machine().Text(), 2, ac_test::kPortOutsideMessage));
}

TEST(Startup, MenuLineAndQuit) {
  ProgramSession s;
  ac_record::AcCircuitRecord file{};
  std::ifstream(s.Dir() / "RLCSER.PUX", std::ios::binary).read(reinterpret_cast<char*>(&file), sizeof file);
  EXPECT_EQ(0, s.Run(LoadSeriesRlc() + "{snap menu}Q"));
  const auto menu = s.Snapshot("menu");
  ASSERT_EQ(menu.size(), 25u);
  EXPECT_EQ(menu[24], std::string(9, ' ') + "Input admittance / Output admittance / Change / List / Quit");
  EXPECT_EQ(s.Row(1), "") << "the screen is cleared at the end";
  EXPECT_FALSE(s.Machine().Text().UserFontShown());
  // The load puts back LastGraph (no chart yet) but takes LastMode from the file
  // (the example was saved from the Change menu after its chart).
  EXPECT_EQ(s.Rec().LastMode, file.LastMode);
  EXPECT_EQ(s.Rec().LastGraph, 'B');
  EXPECT_TRUE(s.Rec().PictureFileName.Str().empty());
}

}  // namespace
}  // namespace zepin_test
