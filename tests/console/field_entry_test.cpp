#include "console/field_entry.h"

#include <gtest/gtest.h>

#include "tests/console/session.h"

namespace {

using console::FieldEntry;
using testing_files::Program;
using testing_files::Session;

TEST(ReadSmallInt, BoundsAreExcludedAndBadLinesTypedAgain) {
  // 1 and 51 lie on the bounds, the empty line, abc and 300 are no acceptable
  // numbers: five error tones, then 2 is taken.
  Session s(Program::Kwel, "1{Enter}51{Enter}{Enter}abc{Enter}300{Enter}2{Enter}50{Enter}");
  s.machine.Text().GotoXY(10, 5);
  FieldEntry f(s.con);
  EXPECT_EQ(2, f.ReadSmallInt(1, 51));
  EXPECT_EQ(5, s.ErrorTones());
  EXPECT_EQ("2", s.Cells(10, 5, 4).substr(0, 1));
  EXPECT_EQ("   ", s.Cells(11, 5, 3));  // the rejected texts were cleared
  s.machine.Text().GotoXY(10, 7);
  EXPECT_EQ(50, f.ReadSmallInt(1, 51));
  EXPECT_EQ(5, s.ErrorTones());
}

TEST(LineFields, CursorPlaceAfterTheFieldPerProgram) {
  // KWEL: six columns right of the field start; PUXAN/ZEPIN: three after an
  // integer and five after a real, and the field start moves there.
  struct Case {
    Program program;
    bool real;
    int column;
  };
  const Case cases[] = {{Program::Kwel, false, 16}, {Program::Kwel, true, 16}, {Program::Puxan, false, 13},
                        {Program::Puxan, true, 15}, {Program::Zepin, false, 13}, {Program::Zepin, true, 15}};
  for (const auto& k : cases) {
    Session s(k.program, "7{Enter}");
    s.machine.Text().GotoXY(10, 4);
    FieldEntry f(s.con);
    if (k.real) {
      EXPECT_DOUBLE_EQ(7.0, f.ReadRealOpen(0, 10));
    } else {
      EXPECT_EQ(7, f.ReadSmallInt(0, 10));
    }
    EXPECT_EQ(k.column, s.machine.Text().WhereX());
    EXPECT_EQ(4, s.machine.Text().WhereY());
    EXPECT_EQ(k.program == Program::Kwel ? 10 : k.column, s.con.FieldColumn());
  }
}

// A rejected entry of 127 characters wraps over the rows below its field; it is
// cleared whole, wherever the field lies: at the top, and on the last rows, where
// its echo scrolls the screen.  The value typed next stands after the prompt, the
// row above the prompt is still above it, and nothing else is left.
TEST(LineFields, ARejectedLongEntryIsClearedWhole) {
  for (Program program : {Program::Kwel, Program::Puxan, Program::Zepin})
    for (bool integer : {false, true})
      for (int row : {3, 24, 25})
        for (int column : {9, 60}) {
          const std::string where = std::to_string(static_cast<int>(program)) + (integer ? " int" : " real") +
                                    " at " + std::to_string(column) + ", " + std::to_string(row);
          Session s(program, std::string(127, '9') + "{Enter}3{Enter}");
          s.machine.Text().GotoXY(1, row - 1);
          s.machine.Text().Write("above");
          s.machine.Text().GotoXY(column - 8, row);
          s.machine.Text().Write("Value : ");
          FieldEntry f(s.con);
          EXPECT_EQ(3.0, integer ? static_cast<double>(f.ReadSmallInt(0, 10)) : f.ReadRealOpen(0, 10)) << where;
          EXPECT_EQ(1, s.ErrorTones()) << where;
          const std::string prompt = std::string(static_cast<std::size_t>(column - 9), ' ') + "Value : 3";
          int at = 0;
          for (int r = 1; r <= 25; ++r)
            if (s.Row(r) == prompt) at = r;
          if (at == 0) {
            ADD_FAILURE() << where << ": no row reads " << prompt;
            continue;
          }
          EXPECT_EQ(at, s.machine.Text().WhereY()) << where << ": the cursor after the field";
          for (int r = 1; r <= 25; ++r) {
            if (r == at) continue;
            EXPECT_EQ(r == at - 1 ? "above" : "", s.Row(r)) << where << ": row " << r;
          }
        }
}

TEST(RealFields, OpenAndHalfOpenBounds) {
  struct Case {
    bool halfOpen;
    const char* text;
    bool accepted;
    double value;
  };
  const Case cases[] = {
      {false, "0", false, 0},       {true, "0", true, 0},          {false, "10", false, 0},
      {true, "10", false, 0},       {false, "2.2E-9", true, 2.2e-9}, {false, "  5", true, 5},
      {false, "-1", false, 0},      {true, "9.999", true, 9.999},  {false, "1,5", false, 0},
      {false, "{Esc}", false, 0},
  };
  for (const auto& k : cases) {
    // A rejected text is followed by 3, which is accepted.
    Session s(Program::Kwel, std::string(k.text) + "{Enter}3{Enter}");
    s.machine.Text().GotoXY(5, 3);
    FieldEntry f(s.con);
    const double v = k.halfOpen ? f.ReadRealHalfOpen(0, 10) : f.ReadRealOpen(0, 10);
    EXPECT_EQ(k.accepted ? 0 : 1, s.ErrorTones()) << k.text;
    EXPECT_DOUBLE_EQ(k.accepted ? k.value : 3.0, v) << k.text;
  }
}

TEST(ReadRealTidy, ShowsTheTidiedTextAndRejectsEmbeddedBlanks) {
  Session s(Program::Puxan, "1 e-3{Enter}1e-3{Enter}");
  s.machine.Text().GotoXY(20, 6);
  s.machine.Text().Write("old text here");
  s.machine.Text().GotoXY(20, 6);
  FieldEntry f(s.con);
  EXPECT_DOUBLE_EQ(1e-3, f.ReadRealTidy(0, 1));
  EXPECT_EQ(1, s.ErrorTones());
  EXPECT_EQ(std::string(19, ' ') + "1E-3", s.Row(6));
  EXPECT_EQ(24, s.machine.Text().WhereX());
  EXPECT_EQ(6, s.machine.Text().WhereY());
}

TEST(ReadDigitKey, HighToneForOtherKeysAndEscReturned) {
  // The scan codes of Alt-B and Alt-N are 48 and 49, the codes of '0' and '1':
  // neither may be taken for a digit.
  Session s(Program::Kwel, "a{Up}{Alt-B}{Alt-N}5{Bksp}{Esc}");
  FieldEntry f(s.con);
  EXPECT_EQ('5', f.ReadDigitKey());
  // 'a', and one tone for each extended key.
  EXPECT_EQ(4, s.TonesOf(2000, 30));
  EXPECT_EQ(8, f.ReadDigitKey());
  EXPECT_EQ(4, s.TonesOf(2000, 30));
  EXPECT_EQ(27, f.ReadDigitKey());
  EXPECT_EQ(5, s.TonesOf(2000, 30));
}

TEST(ReadNumberField, ResultsOfTheKeyLists) {
  struct Case {
    const char* keys;
    int digits;
    int result;
    std::string echo;
  };
  const Case cases[] = {
      {"{Enter}", 2, -2, ""},       {"7{Enter}", 2, 7, "7"},     {"123", 2, 123, "123"},
      {"12{Bksp}5{Enter}", 2, 15, "15"}, {"{Esc}", 2, -1, ""},    {"4{Esc}", 2, -1, "4"},
      {"12", 1, 12, "12"},          {"1{Bksp}{Bksp}3{Enter}", 2, 3, "3"},
  };
  for (const auto& k : cases) {
    // A key after the field that must not be consumed when the field ends itself.
    Session s(Program::Kwel, std::string(k.keys) + "9");
    s.machine.Text().GotoXY(30, 2);
    FieldEntry f(s.con);
    EXPECT_EQ(k.result, f.ReadNumberField(k.digits)) << k.keys;
    EXPECT_EQ(k.echo, s.Row(2).substr(std::min<std::size_t>(29, s.Row(2).size()))) << k.keys;
    EXPECT_EQ('9', s.machine.ReadKey()) << k.keys;
  }
}

// A node pair typed at column 7 of row 3, starting from the nodes a and b.
TEST(ReadNodePair, TypedPairs) {
  struct Case {
    const char* what;
    Program program;
    const char* keys;
    std::uint8_t a, b;  // held before the entry
    int maximum;
    std::uint8_t wantA, wantB;
    int errorTones;
    const char* row;
    int endColumn;  // 0: not checked
  };
  const Case cases[] = {
      // 0 and 6 are outside 1..5, Esc too; the pair ends at column 20.
      {"out of range", Program::Kwel, "0{Enter}3{Enter}6{Enter}{Esc}4{Enter}", 1, 1, 5, 3, 4, 3, "      3  -  4", 20},
      // Equal nodes: KWEL types the pair again from column 10 (the first node typed
      // stays in column 7); PUXAN and ZEPIN from the pair's own first column.
      {"equal, kwel", Program::Kwel, "3{Enter}3{Enter}1{Enter}2{Enter}", 1, 1, 5, 1, 2, 1, "      3  1  -  2", 0},
      {"equal, puxan", Program::Puxan, "3{Enter}3{Enter}1{Enter}2{Enter}", 1, 1, 5, 1, 2, 1, "      1  -  2", 0},
      {"equal, zepin", Program::Zepin, "3{Enter}3{Enter}1{Enter}2{Enter}", 1, 1, 5, 1, 2, 1, "      1  -  2", 0},
      // Enter keeps the nodes held before.
      {"enter, kwel", Program::Kwel, "{Enter}{Enter}", 2, 4, 5, 2, 4, 0, "      2  -  4", 20},
      {"enter, puxan", Program::Puxan, "{Enter}{Enter}", 2, 4, 5, 2, 4, 0, "      2  -   4", 17},
      // 3 and 3 restart the pair; Enter on both then brings back 2 and 4, the nodes
      // held before the entry began, not the 3 typed in the first attempt.
      {"enter after a restart, kwel", Program::Kwel, "3{Enter}3{Enter}{Enter}{Enter}", 2, 4, 5, 2, 4, 1,
       "      3  2  -  4", 0},
      {"enter after a restart, puxan", Program::Puxan, "3{Enter}3{Enter}{Enter}{Enter}", 2, 4, 5, 2, 4, 1,
       "      2  -   4", 0},
      {"enter after a restart, zepin", Program::Zepin, "3{Enter}3{Enter}{Enter}{Enter}", 2, 4, 5, 2, 4, 1,
       "      2  -   4", 0},
      // Enter cannot keep a node beyond the maximum (the node count was typed again
      // lower): it is refused as 6 is above, and the node is typed.
      {"enter beyond the maximum, kwel", Program::Kwel, "{Enter}2{Enter}{Enter}", 7, 1, 3, 2, 1, 1, "      2  -  1",
       20},
      {"enter beyond the maximum, puxan", Program::Puxan, "{Enter}{Enter}3{Enter}", 2, 7, 3, 2, 3, 1, "      2  -  3",
       0},
      // The bound is the caller's: with 2 inductors a mutual inductance refuses 3.
      {"caller's bound", Program::Kwel, "3{Enter}1{Enter}2{Enter}", 1, 1, 2, 1, 2, 1, "      1  -  2", 0},
  };
  for (const Case& k : cases) {
    Session s(k.program, k.keys);
    s.machine.Text().GotoXY(7, 3);
    FieldEntry f(s.con);
    std::uint8_t a = k.a, b = k.b;
    f.ReadNodePair(a, b, k.maximum);
    EXPECT_EQ(k.wantA, a) << k.what;
    EXPECT_EQ(k.wantB, b) << k.what;
    EXPECT_EQ(k.errorTones, s.ErrorTones()) << k.what;
    EXPECT_EQ(k.row, s.Row(3)) << k.what;
    if (k.endColumn != 0) {
      EXPECT_EQ(k.endColumn, s.machine.Text().WhereX()) << k.what;
      if (k.program == Program::Kwel) {
        EXPECT_EQ(k.endColumn, s.con.FieldColumn()) << k.what;
      }
    }
  }
}

TEST(ReadNodePair, AcRejectedNodeIsBlankedWithFiveBlanks) {
  Session s(Program::Puxan, "9{Enter}2{Enter}5{Enter}");
  s.machine.Text().GotoXY(7, 3);
  s.machine.Text().Write("xxxxxxxxxx");  // columns 7..16 hold old text
  s.machine.Text().GotoXY(7, 3);
  FieldEntry f(s.con);
  std::uint8_t a = 1, b = 1;
  f.ReadNodePair(a, b, 5);
  EXPECT_EQ(2, a);
  EXPECT_EQ(5, b);
  EXPECT_EQ(1, s.ErrorTones());
  // Five blanks over the rejected 9 and four of the x; the rest of the line stays.
  EXPECT_EQ("2  -  5xxx", s.Cells(7, 3, 10));
  EXPECT_EQ(16, s.machine.Text().WhereX());
}

TEST(ReadNodePair, AcOnTheLastRowMovesUpFirst) {
  Session s(Program::Zepin, "1{Enter}2{Enter}");
  s.machine.Text().GotoXY(1, 25);
  s.machine.Text().Write("Input: ");
  FieldEntry f(s.con);
  std::uint8_t a = 0, b = 0;
  f.ReadNodePair(a, b, 3);
  EXPECT_EQ("Input: 1  -  2", s.Row(24));
  EXPECT_EQ(24, s.machine.Text().WhereY());
}

}  // namespace
