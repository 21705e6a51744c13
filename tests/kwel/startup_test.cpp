#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/kwel/kwel_session.h"

namespace {

// The start-up screens, read through a scripted in-process session.
class KwelStartup : public ::testing::Test {
 protected:
  int Run(const std::string& keys, platform::GraphicsDevice::Adapter adapter = platform::GraphicsDevice::Adapter::Vga) {
    return session_.Run(keys, adapter);
  }
  std::string Row(int row) const { return session_.Row(row); }
  int Foreground(int col, int row) { return session_.Machine().Text().At(col, row).attr & 0x0F; }
  int Background(int col, int row) { return session_.Machine().Text().At(col, row).attr >> 4; }

  kwel_test::Session session_;
};

TEST_F(KwelStartup, BannerAndInputPrompt) {
  EXPECT_EQ(platform::kExitKeysRanOut, Run(""));
  EXPECT_EQ(std::string(80, '\xC4'), Row(1));
  EXPECT_EQ(0, Foreground(1, 1));
  EXPECT_EQ(7, Background(1, 1));
  EXPECT_EQ(std::string(24, ' ') + "\x11         K W E L        \x10", Row(3));
  EXPECT_EQ(15, Background(25, 3));
  EXPECT_EQ(7, Background(24, 3));
  EXPECT_EQ(std::string(13, ' ') + "-  dynamic response of electronic circuits -", Row(6));
  EXPECT_EQ(15, Foreground(14, 6));
  EXPECT_EQ(std::string(32, ' ') + "[V 3.3]", Row(7));
  EXPECT_EQ(2, Foreground(9, 8));
  EXPECT_EQ(67u, Row(10).size()) << "12 blanks and the 55-character line";
  EXPECT_EQ(14, Foreground(27, 11)) << "yellow on a colour screen";
  EXPECT_EQ(std::string(80, '\xC4'), Row(12));
  EXPECT_EQ(42u, Row(13).size()) << "7 characters from column 36";
  EXPECT_EQ("Input from keyboard or disk ?", Row(15));
  EXPECT_EQ(15, Foreground(1, 15));
  EXPECT_EQ(0, Background(1, 15));
  EXPECT_EQ(0, Background(1, 25));
  EXPECT_TRUE(session_.Machine().Text().UserFontShown()) << "the program's own set is loaded";
}

TEST_F(KwelStartup, KeyboardBranchMenuAndQuit) {
  // A two-node circuit of one voltage source, typed at the keyboard, then the menu.
  EXPECT_EQ(0, Run("xK{Enter}1" "2{Enter}2{Enter}1{Enter}2{Enter}G" "1{Enter}1{Enter}2{Enter}2{Enter}1{Enter}1{Enter}0{Enter}G"
                   "N{snap b}q"));
  // Quitting clears the screen; the menu itself was on the snapshot.
  std::string menu;
  std::ifstream b(session_.Dir() / "b.txt");
  for (int i = 0; i < 25; ++i) std::getline(b, menu);
  EXPECT_EQ(std::string(17, ' ') + "Numeric / Graphic / Change / List / Quit", menu);
  std::ifstream attr(session_.Dir() / "b.attr");
  std::string line;
  for (int i = 0; i < 25; ++i) std::getline(attr, line);
  EXPECT_EQ("0F", line.substr(17 * 2, 2));  // N
  EXPECT_EQ("07", line.substr(18 * 2, 2));  // u
  EXPECT_EQ("0F", line.substr(27 * 2, 2));  // G
  EXPECT_FALSE(session_.Machine().Text().UserFontShown()) << "the adapter's own set is back at the end";
  EXPECT_EQ('u', session_.Program().Record().LastDisplay);
  EXPECT_EQ('N', session_.Program().Record().GraphState);
  EXPECT_EQ("E", session_.Program().Record().UsedElements.Str());
  EXPECT_EQ(1, session_.Program().Record().SourceCount);
  EXPECT_EQ('A', session_.Program().Record().CurrentKind);
  EXPECT_EQ(2, session_.Program().Record().NodeCount);
}

// PgDn's scan code is the letter Q and Home's is G: at the menu they are ignored, so
// the program neither quits nor starts a graph and is still waiting for a key.
TEST_F(KwelStartup, ExtendedKeysAtTheMenuAreIgnored) {
  EXPECT_EQ(platform::kExitKeysRanOut,
            Run("xK{Enter}1" "2{Enter}2{Enter}1{Enter}2{Enter}G" "1{Enter}1{Enter}2{Enter}2{Enter}1{Enter}1{Enter}0{Enter}G"
                "N{PgDn}{Home}{Ins}{Del}"));
  EXPECT_FALSE(session_.Machine().Graphics().InGraphicsMode());
  EXPECT_EQ(std::string(17, ' ') + "Numeric / Graphic / Change / List / Quit",
            [&] {
              std::string row;
              for (int c = 1; c <= 80; ++c) row += static_cast<char>(session_.Machine().Text().At(c, 25).ch);
              while (!row.empty() && row.back() == ' ') row.pop_back();
              return row;
            }());
}

TEST_F(KwelStartup, RefusedAdaptersShowTheMessageAndExitZero) {
  using A = platform::GraphicsDevice::Adapter;
  for (A a : {A::Cga, A::Hercules, A::None}) {
    EXPECT_EQ(0, Run("K", a));
    EXPECT_EQ(std::string(28, ' ') + " Invalid graphic card.", Row(10));
    EXPECT_EQ("", Row(1));
  }
}

TEST_F(KwelStartup, MonochromeColours) {
  EXPECT_EQ(platform::kExitKeysRanOut, Run("", platform::GraphicsDevice::Adapter::EgaMono));
  EXPECT_EQ(10, Foreground(27, 11)) << "light green on a monochrome screen";
  EXPECT_EQ(3, session_.Program().Record().DrawColour);
  EXPECT_EQ(0, session_.Program().Record().ColourScreen);
  EXPECT_EQ(10, session_.Machine().Text().TextAttr() & 0x0F);
  EXPECT_EQ(14, session_.Machine().Text().CharHeight()) << "the 8x14 set on an EGA";
}

}  // namespace
