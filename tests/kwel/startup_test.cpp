#include <gtest/gtest.h>

#include <algorithm>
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

// What the user reads at start-up: the fixed texts at their places, the banner
// lines readable (unscrambled) at their lengths, and the prompt below them.
TEST_F(KwelStartup, BannerAndInputPrompt) {
  EXPECT_EQ(platform::kExitKeysRanOut, Run(""));
  struct Text {
    int row, column;
    std::string text;
    int foreground, background;
  };
  const Text fixed[] = {
      {3, 35, "K W E L", 0, 15},
      {6, 14, "-  dynamic response of electronic circuits -", 15, 7},
      {7, 33, "[V 3.3]", 15, 7},
      {15, 1, "Input from keyboard or disk ?", 15, 0},
  };
  for (const Text& t : fixed) {
    EXPECT_EQ(t.column - 1, static_cast<int>(Row(t.row).find(t.text))) << t.text;
    EXPECT_EQ(t.foreground, Foreground(t.column, t.row)) << t.text;
    EXPECT_EQ(t.background, Background(t.column, t.row)) << t.text;
  }
  // The title sits in a white box framed by the triangles pointing at it.
  const std::string top = Row(2), title = Row(3), bottom = Row(4);
  EXPECT_EQ(std::string(24, '\x1E'), top.substr(25, 24));
  EXPECT_EQ(std::string(24, '\x1F'), bottom.substr(25, 24));
  EXPECT_EQ('\x11', title[24]);
  EXPECT_EQ('\x10', title.back());
  EXPECT_LT(title.find('\x11'), title.find("K W E L"));
  for (int col = 25; col <= 50; ++col) EXPECT_EQ(15, Background(col, 3)) << col;
  EXPECT_EQ(7, Background(24, 3));

  // Rules of line characters across the whole screen above and below the banner lines.
  for (int row : {1, 12}) EXPECT_EQ(std::string(80, '\xC4'), Row(row)) << row;

  // The credit line and the three banner lines are plain text: printable, of
  // their lengths, at their columns.
  const auto printable = [](const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= ' ' && c <= '~'; });
  };
  const struct { int row, column; std::size_t length; int foreground; } lines[] = {
      {10, 13, 55, 2}, {11, 27, 24, 14}, {13, 36, 7, 0}};
  for (const auto& l : lines) {
    const std::string text = Row(l.row).substr(static_cast<std::size_t>(l.column - 1));
    EXPECT_EQ(std::string(static_cast<std::size_t>(l.column - 1), ' '), Row(l.row).substr(0, l.column - 1)) << l.row;
    EXPECT_EQ(l.length, text.size()) << l.row;
    EXPECT_TRUE(printable(text)) << l.row << ": " << text;
    EXPECT_NE(' ', text.front()) << l.row;
    EXPECT_EQ(l.foreground, Foreground(l.column, l.row)) << l.row;
  }
  const std::string credit = Row(8);
  ASSERT_GT(credit.size(), 9u);
  EXPECT_EQ(std::string(8, ' '), credit.substr(0, 8));
  EXPECT_TRUE(printable(credit)) << credit;
  EXPECT_EQ(2, Foreground(9, 8));
  EXPECT_EQ("", Row(9));

  EXPECT_EQ(0, Background(1, 25)) << "below the prompt the screen is black";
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
