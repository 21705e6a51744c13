/*
 * Drives the graph annotator with scripted keys and checks the cursor position and the pixels it
 * leaves. A GraphSession supplies the screen and the key script, and the annotator works on that
 * session's display. Scripts that should return normally end in Esc, since running out of keys
 * throws out of AnnotateGraph. Positions lie on a grid of cells 8 pixels wide and 10 high, which
 * the expected numbers follow.
 */
#include "graphics/annotate.h"

#include <gtest/gtest.h>

#include "tests/graphics/graph_session.h"

namespace {

using testing_files::Program;
using graphics::GraphAnnotator;
using testing_files::GraphSession;

std::string Repeat(const std::string& key, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += key;
  return s;
}

// Positions one step outside the area show the wrapping. Past the right edge the cursor goes to
// the left edge one row down, so (637, 153) becomes (101, 163); past the left edge it goes to the
// right edge one row up. Rows wrap between top and bottom as well, so (637, 303) ends at (101, 3).
// Zepin's area starts at x = 253 and reaches down to y = 333.
TEST(PlaceCursor, WrapsIntoTheAllowedArea) {
  struct Case {
    Program program;
    int x, y, wantX, wantY;
  };
  const Case cases[] = {
      {Program::Kwel, 637, 153, 101, 163}, {Program::Kwel, 637, 303, 101, 3},  {Program::Kwel, 93, 153, 629, 143},
      {Program::Kwel, 93, 3, 629, 303},    {Program::Kwel, 101, -7, 101, 303}, {Program::Kwel, 101, 313, 101, 3},
      {Program::Kwel, 629, 303, 629, 303}, {Program::Puxan, 93, 3, 629, 303},  {Program::Zepin, 245, 3, 629, 333},
      {Program::Zepin, 637, 333, 253, 3},  {Program::Zepin, 253, 343, 253, 3}, {Program::Zepin, 101, 153, 629, 143},
  };
  for (const auto& k : cases) {
    GraphSession s(k.program, "");
    GraphAnnotator a(s.display);
    a.SetPosition(k.x, k.y);
    a.PlaceCursor();
    EXPECT_EQ(k.wantX, a.X()) << k.x << "," << k.y;
    EXPECT_EQ(k.wantY, a.Y()) << k.x << "," << k.y;
    EXPECT_FALSE(s.Empty(a.X(), a.Y(), a.X() + 7, a.Y() + 7));  // the cursor is drawn
  }
}

// The 67th letter stands at 101 + 66 * 8 = 629. The step after it leads to 637, outside the area,
// so the cursor ends at the start of the next row.
TEST(AnnotateGraph, SixtySevenCharactersFillOneLine) {
  // From the start (357, 153) 32 steps left reach x = 101.
  GraphSession s(Program::Kwel, Repeat("{Left}", 32) + Repeat("A", 67) + "{Esc}");
  GraphAnnotator a(s.display);
  a.AnnotateGraph();
  EXPECT_EQ(101, a.X());
  EXPECT_EQ(163, a.Y());
  EXPECT_FALSE(s.Empty(101, 153, 108, 160));  // the first letter
  EXPECT_FALSE(s.Empty(629, 153, 636, 160));  // the 67th letter, at the right edge
  EXPECT_TRUE(s.Empty(101, 163, 109, 173));   // Esc took the cursor away
  // Letters are drawn in the status-line colour of a colour screen.
  bool colour6 = false;
  // One pixel of colour 6 in the letter's cell is enough, as a glyph does not fill its cell.
  for (int y = 153; y < 161; ++y)
    for (int x = 101; x < 109; ++x) colour6 |= s.G().GetPixel(x, y) == 6;
  EXPECT_TRUE(colour6);
}

// X moves the cursor from 101 to 109 and Left brings it back onto the letter. Backspace then steps
// to 93, which wraps to x = 629 one row up.
TEST(AnnotateGraph, BackspaceAtTheLeftEdgeErasesAndGoesUp) {
  GraphSession s(Program::Kwel, Repeat("{Left}", 32) + "X{Left}{Bksp}{Esc}");
  GraphAnnotator a(s.display);
  a.AnnotateGraph();
  EXPECT_EQ(629, a.X());
  EXPECT_EQ(143, a.Y());
  EXPECT_TRUE(s.Empty(101, 153, 109, 163));  // the X is gone
  EXPECT_TRUE(s.Empty(629, 143, 637, 153));
}

TEST(AnnotateGraph, UpAndDownWrapAtTopAndBottom) {
  struct Case {
    Program program;
    std::string keys;
    int wantY;
  };
  // From y = 153, 15 steps up reach 3 and the 16th wraps. Downwards Kwel wraps on the 16th step,
  // after 303, and Zepin on the 19th, after 333.
  const Case cases[] = {
      {Program::Kwel, Repeat("{Up}", 16), 303},   {Program::Zepin, Repeat("{Up}", 16), 333},
      {Program::Kwel, Repeat("{Down}", 16), 3},   {Program::Zepin, Repeat("{Down}", 19), 3},
      {Program::Kwel, "{Right}{Home}", 153},
  };
  for (const auto& k : cases) {
    GraphSession s(k.program, k.keys + "{Esc}");
    GraphAnnotator a(s.display);
    a.AnnotateGraph();
    EXPECT_EQ(k.wantY, a.Y()) << k.keys;
  }
  // Right and Home each add 8 and Left takes 8 away, which leaves one step to the right.
  GraphSession s(Program::Kwel, "{Right}{Home}{Left}{Esc}");
  GraphAnnotator a(s.display);
  a.AnnotateGraph();
  EXPECT_EQ(357 + 8, a.X());  // any other extended key moves right
}

TEST(AnnotateGraph, AltKeysWriteMicroAndOhm) {
  for (const char* key : {"{Alt-M}", "{Alt-O}"}) {
    GraphSession s(Program::Kwel, std::string(key) + "{Esc}");
    GraphAnnotator a(s.display);
    a.AnnotateGraph();
    GraphSession ref(Program::Kwel, "");
    ref.G().SetColor(6);
    ref.G().SetTextJustify(0, 2);
    // Index 5 of the key name is its letter, M or O, which selects the expected character. The
    // reference draws it directly at the start position, with that point as its top left corner.
    ref.G().OutTextXY(357, 153, std::string(1, static_cast<char>(key[5] == 'M' ? 230 : 234)));
    for (int y = 153; y < 163; ++y)
      for (int x = 357; x < 366; ++x) ASSERT_EQ(ref.G().GetPixel(x, y), s.G().GetPixel(x, y)) << key << x << "," << y;
  }
}

TEST(AnnotateGraph, EnterAndControlKeysDoNothing) {
  GraphSession s(Program::Kwel, "{Enter}{Tab}{Esc}");
  GraphAnnotator a(s.display);
  a.AnnotateGraph();
  EXPECT_EQ(357, a.X());
  EXPECT_EQ(153, a.Y());
  EXPECT_TRUE(s.Empty(357, 153, 365, 163));
}

// An empty script makes the key wait throw while the help is still on the screen, so its pixels
// can be checked before the clearing that follows Esc.
TEST(AnnotateGraph, HelpTexts) {
  {
    GraphSession s(Program::Kwel, "");
    GraphAnnotator a(s.display);
    EXPECT_THROW(a.AnnotateGraph(), platform::KeysExhausted);
    const int maxY = s.G().GetMaxY();
    EXPECT_FALSE(s.Empty(0, maxY - 12, 639, maxY));
  }
  {
    GraphSession s(Program::Zepin, "");
    GraphAnnotator a(s.display);
    EXPECT_THROW(a.AnnotateGraph(), platform::KeysExhausted);
    EXPECT_FALSE(s.Empty(3, 270, 100, 322));
  }
  GraphSession s(Program::Zepin, "{Esc}");
  GraphAnnotator a(s.display);
  a.AnnotateGraph();
  EXPECT_TRUE(s.Empty(1, 260, 150, 325));  // the help area is cleared at the end
}

}  // namespace
