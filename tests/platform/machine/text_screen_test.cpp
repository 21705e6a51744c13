/*
 * Writes to an 80 by 25 text screen and checks the cells, cursor and attributes that result.
 * Positions count from 1, column first. Row reads a line back as a plain string, which is how the
 * tests see wrapping, scrolling and line operations. The last test checks the text and attribute
 * snapshots made from a screen.
 */
#include "platform/machine/text_screen.h"

#include <gtest/gtest.h>

#include "platform/machine/snapshot/snapshot.h"

namespace {

using platform::TextScreen;

// Trailing blanks are cut, so an empty row compares equal to an empty string.
std::string Row(const TextScreen& s, int row) {
  std::string out;
  for (int c = 1; c <= TextScreen::kColumns; ++c) out += static_cast<char>(s.At(c, row).ch);
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

TEST(TextScreen, WrapsPastColumn80AndScrollsPastRow25) {
  TextScreen s;
  s.GotoXY(79, 1);
  // a and b fill columns 79 and 80, and c wraps to row 2.
  s.Write("abc");
  EXPECT_EQ("ab", Row(s, 1).substr(78));
  EXPECT_EQ("c", Row(s, 2));
  EXPECT_EQ(2, s.WhereX());
  EXPECT_EQ(2, s.WhereY());

  s.TextBackground(1);
  s.GotoXY(1, 25);
  s.Write("bottom");
  s.Write(13);
  s.Write(10);
  EXPECT_EQ(25, s.WhereY());
  EXPECT_EQ("bottom", Row(s, 24));
  EXPECT_EQ("c", Row(s, 1));  // row 2 moved up
  // Background 1 in the high digit and the unchanged foreground 7 in the low one give 0x17.
  EXPECT_EQ(0x17, s.At(1, 25).attr) << "the new row is blank in the current attribute";
  s.GotoXY(80, 25);
  s.Write('x');
  EXPECT_EQ("x", Row(s, 24).substr(79));
  EXPECT_EQ(1, s.WhereX());
  EXPECT_EQ(25, s.WhereY());
}

TEST(TextScreen, ControlCodes) {
  TextScreen s;
  int bells = 0;
  s.SetBellHandler([&] { ++bells; });
  s.GotoXY(1, 3);
  s.Write(8);  // not past column 1
  EXPECT_EQ(1, s.WhereX());
  s.Write("ab");
  s.Write(8);
  s.Write('X');
  s.Write(7);
  EXPECT_EQ("aX", Row(s, 3));
  EXPECT_EQ(1, bells);
  s.Write(13);
  EXPECT_EQ(1, s.WhereX());
  s.Write(10);
  EXPECT_EQ(4, s.WhereY());
  EXPECT_EQ(1, s.WhereX());
}

TEST(TextScreen, GotoOutsideIsIgnoredAndLineOperations) {
  TextScreen s;
  s.GotoXY(5, 5);
  s.GotoXY(0, 3);
  s.GotoXY(81, 3);
  s.GotoXY(3, 26);
  EXPECT_EQ(5, s.WhereX());
  EXPECT_EQ(5, s.WhereY());
  for (int r = 1; r <= 4; ++r) {
    s.GotoXY(1, r);
    s.Write(std::string(1, static_cast<char>('0' + r)) + "line");
  }
  s.GotoXY(3, 2);
  s.ClrEol();
  EXPECT_EQ("2l", Row(s, 2));
  s.DelLine();
  EXPECT_EQ("3line", Row(s, 2));
  EXPECT_EQ("", Row(s, 25));
  s.InsLine();
  EXPECT_EQ("", Row(s, 2));
  EXPECT_EQ("3line", Row(s, 3));
  s.ClrScr();
  EXPECT_EQ(1, s.WhereX());
  EXPECT_EQ(1, s.WhereY());
}

TEST(TextScreen, CaptureTakesTextButNotCursorMoves) {
  TextScreen s;
  s.GotoXY(1, 10);
  s.BeginCapture();
  s.WriteLine("R1");
  s.GotoXY(4, 4);
  s.Write("x");
  const std::string captured = s.EndCapture();
  // Captured text does not reach the screen, so row 10 stays empty, while GotoXY still moves the
  // cursor to row 4.
  EXPECT_EQ("R1\r\nx", captured);
  EXPECT_EQ("", Row(s, 10));
  EXPECT_EQ(4, s.WhereY());
}

TEST(Snapshot, TextAndAttributes) {
  TextScreen s;
  s.TextColor(15);
  s.TextBackground(1);
  s.Write(std::string("\xE6\xEA ok", 5));  // mu, Omega
  const std::string text = platform::TextSnapshot(s);
  EXPECT_EQ(0u, text.find("µΩ ok\n"));
  const std::string attr = platform::AttrSnapshot(s);
  // Each cell gives two hex digits: five written cells of 1F, then an untouched one of 07.
  EXPECT_EQ("1F1F1F1F1F07", attr.substr(0, 12));
  // A row is 80 * 2 digits and a line end, 161 characters.
  EXPECT_EQ(25 * 161u, attr.size());
}

}  // namespace
