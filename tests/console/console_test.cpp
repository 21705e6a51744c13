/*
 * Checks the console's prompts, colours and screen writes by making a call and reading back cells,
 * cursor, tones or returned values. Several tests repeat a call under different program
 * descriptions, because wording, tones and cursor rules depend on the description. Keys come from
 * a script that a helper turns into machine options. The last tests follow nested prompt
 * declarations, which set the current help and the keys the machine expects.
 */
#include "console/console.h"

#include <gtest/gtest.h>

#include "console/banner_text.h"
#include "console/prompt_help.h"
#include "tests/console/programs.h"

namespace {

using console::Console;
using testing_files::Describe;
using testing_files::Program;

// A script that does not parse is reported, but the options are still returned: the ASSERT form
// cannot be used in a function that returns a value.
platform::MachineOptions Keys(const std::string& script) {
  platform::MachineOptions o;
  platform::KeyScriptError error;
  EXPECT_TRUE(platform::ParseKeyScript(script, o.script, error)) << error.Text();
  return o;
}

TEST(ClearRowsFrom, BlanksFromTheRowToTheEnd) {
  for (int row : {1, 25, 13}) {
    platform::Machine m;
    Console c(m, Describe(Program::Kwel));
    for (int r = 1; r <= 25; ++r) m.Text().Put(1, r, platform::Cell{'x', 0x1F});
    m.Text().GotoXY(7, 3);
    c.ClearRowsFrom(row, 12);
    int cleared = 0;
    for (int r = 1; r <= 25; ++r)
      for (int col = 1; col <= 80; ++col)
        if (m.Text().At(col, r).attr == 0x40) ++cleared;  // colour 12 mod 8 = 4, black foreground
    // Cells of the old colour 0x1F are not counted, so the sum is the cleared area: 2000 from row
    // 1, 1040 from row 13 and 80 from row 25.
    EXPECT_EQ((26 - row) * 80, cleared) << row;
    EXPECT_EQ(row > 1 ? 'x' : ' ', m.Text().At(1, 1).ch);
    EXPECT_EQ(7, m.Text().WhereX());
  }
}

TEST(FatalError, CentresTheMessageOnRow10AndHalts) {
  struct Case {
    Program program;
    int kind;
    const char* message;
  };
  const Case cases[] = {
      {Program::Kwel, 1, " Invalid graphic card. "},
      {Program::Kwel, 2, " Insufficient memory. Remove all residen programs! "},
      {Program::Zepin, 2, " Insufficient memory. Remove all resident programs! "},
  };
  for (const auto& k : cases) {
    platform::Machine m;
    Console c(m, Describe(k.program));
    try {
      c.FatalError(k.kind);
      FAIL() << "FatalError returned";
    } catch (const platform::ProgramHalt& halt) {
      EXPECT_EQ(0, halt.exitCode);
    }
    const std::string msg = k.message;
    // Half the length is rounded down: the message of 51 characters starts at 40 - 25 = 15, the
    // one of 52 at 14.
    const int col = 40 - static_cast<int>(msg.size()) / 2;
    std::string shown;
    for (int i = 0; i < static_cast<int>(msg.size()); ++i) shown += static_cast<char>(m.Text().At(col + i, 10).ch);
    EXPECT_EQ(msg, shown);
  }
  // " Invalid graphic card. " starts at column 29.
  EXPECT_EQ(29, 40 - static_cast<int>(std::string(" Invalid graphic card. ").size()) / 2);
}

TEST(MarkField, OnRow25ScrollsOnlyInKwel) {
  for (Program p : {Program::Kwel, Program::Puxan}) {
    platform::Machine m;
    Console c(m, Describe(p));
    m.Text().GotoXY(1, 25);
    m.Text().Write("last");
    m.Text().GotoXY(10, 25);
    c.MarkField();
    // Both programs record row 24 for a field marked on the bottom row, but of the two it is Kwel
    // that moves the text up to match.
    EXPECT_EQ(24, c.FieldRow());
    EXPECT_EQ(10, c.FieldColumn());
    if (p == Program::Kwel) {
      EXPECT_EQ('l', m.Text().At(1, 24).ch) << "the screen moved up a line";
      EXPECT_EQ(24, m.Text().WhereY());
      EXPECT_EQ(10, m.Text().WhereX());
    } else {
      EXPECT_EQ('l', m.Text().At(1, 25).ch) << "nothing scrolls";
    }
  }
}

TEST(GotoField, KwelKeepsTheFieldStartTheOthersMoveIt) {
  struct Case {
    Program program;
    int shift;
    int first, second;
  };
  // A shift of -3 lands on the marked column 20, and 3 lands six further, on 26. Where the field
  // start moves, the second call counts from 26 and lands on 32.
  const Case cases[] = {
      {Program::Kwel, -3, 20, 20}, {Program::Puxan, -3, 20, 20}, {Program::Kwel, 3, 26, 26},
      {Program::Puxan, 3, 26, 32}, {Program::Zepin, 3, 26, 32},
  };
  for (const auto& k : cases) {
    platform::Machine m;
    Console c(m, Describe(k.program));
    m.Text().GotoXY(20, 5);
    c.MarkField();
    c.GotoField(k.shift);
    EXPECT_EQ(k.first, m.Text().WhereX());
    c.GotoField(k.shift);
    EXPECT_EQ(k.second, m.Text().WhereX());
    EXPECT_EQ(5, m.Text().WhereY());
  }
}

TEST(AskChoice, TonePerProgramAndOnlyTheLetters) {
  struct Case {
    Program program;
    int hz;
  };
  for (const auto& k : {Case{Program::Kwel, 700}, Case{Program::Puxan, 550}, Case{Program::Zepin, 900}}) {
    platform::Machine m(Keys("xqy"));
    Console c(m, Describe(k.program));
    EXPECT_EQ('Y', c.AskChoice({}, "YNN"));
    // Two refused keys and one accepted give a single tone, so refused keys do not each add one.
    ASSERT_EQ(1u, m.Tones().size());
    EXPECT_EQ(k.hz, m.Tones()[0].hz);
    EXPECT_EQ(15, m.Tones()[0].ms);
  }
  platform::Machine m(Keys("n"));
  Console c(m, Describe(Program::Kwel));
  EXPECT_EQ('N', c.AskChoice({}, "YNN"));
  // An extended key arrives as 0 and then its scan code, which as a character is a
  // letter (Up 'H', PgDn 'Q', Home 'G', Del 'S'): the prompt ignores the whole key.
  platform::Machine arrows(Keys("{Up}{PgDn}{Home}{Del}k"));
  Console a(arrows, Describe(Program::Kwel));
  // The four scan codes are themselves allowed letters here, so a key that leaked through would
  // end the prompt with H before k is read.
  EXPECT_EQ('K', a.AskChoice({}, "HQGSK"));
  for (Program p : {Program::Kwel, Program::Puxan}) {
    platform::Machine m(Keys("{Home}{End}c"));
    Console c(m, Describe(p));
    EXPECT_EQ('O', c.AskGoOnCorrect()) << "Home's scan code is 'G'";
  }
}

TEST(AskGoOnCorrect, AnswersAndDeletesThePromptLine) {
  for (Program p : {Program::Kwel, Program::Zepin}) {
    platform::Machine m(Keys("xg"));
    Console c(m, Describe(p));
    m.Text().GotoXY(1, 5);
    m.Text().Write("below");
    m.Text().GotoXY(5, 4);
    EXPECT_EQ('P', c.AskGoOnCorrect());
    EXPECT_EQ('b', m.Text().At(1, 4).ch) << "the line below moved up";
    EXPECT_EQ(1, m.Text().WhereX());
    EXPECT_EQ(p == Program::Kwel ? 0u : 1u, m.Tones().size());
  }
  platform::Machine m(Keys("C"));
  Console c(m, Describe(Program::Kwel));
  EXPECT_EQ('O', c.AskGoOnCorrect());
}

TEST(AddUsedElement, StringStopsAtTenTheListGrows) {
  platform::Machine m;
  Console c(m, Describe(Program::Kwel));
  base::ShortString<10> used{};
  used.Set("ERCLMOTIDV");
  char order[12] = {};
  // Counts from one: 11 means the eleventh place, index 10, and the call leaves 12 behind. The
  // string already holds its ten letters, so X goes to the list and the screen alone.
  std::uint8_t next = 11;
  c.AddUsedElement('X', used, order, 12, next);
  EXPECT_EQ("ERCLMOTIDV", used.Str());
  EXPECT_EQ('X', order[10]);
  EXPECT_EQ(12, next);
  EXPECT_EQ('X', m.Text().At(1, 1).ch);
}

TEST(WriteMenuLine, CapitalsInWhite) {
  platform::Machine m;
  Console c(m, Describe(Program::Zepin));
  m.Text().GotoXY(18, 25);
  // From column 18 on, N is at 18, the first blank at 25, the slash at 26 and character 157 at 28;
  // x takes 29 and the comma 30.
  c.WriteMenuLine(std::string("Numeric / \x9D") + "x");
  c.EraseMenuComma();
  auto colour = [&](int col) { return m.Text().At(col, 25).attr & 0x0F; };
  EXPECT_EQ(15, colour(18));  // N
  EXPECT_EQ(7, colour(19));   // u
  EXPECT_EQ(7, colour(25));   // blank
  EXPECT_EQ(7, colour(26));   // '/'
  EXPECT_EQ(15, colour(28));  // character 157 in the admittance program
  EXPECT_EQ(' ', m.Text().At(30, 25).ch) << "the trailing comma is erased";
  EXPECT_EQ(15, m.Text().TextAttr() & 0x0F);
}

TEST(SetAdapterColours, MonochromeAndTheVgaMode) {
  platform::Machine m;
  struct Case {
    Program program;
    int driver, mode;
    int draw, colour, modeAfter;
  };
  // Drivers 5 and 7 yield 3 and 0, drivers 3 and 9 yield 2 and 1. With driver 9, mode 2 becomes 1
  // for Kwel and Puxan and stays 2 for Zepin.
  const Case cases[] = {
      {Program::Kwel, 5, 3, 3, 0, 3},  {Program::Kwel, 9, 2, 2, 1, 1}, {Program::Puxan, 9, 2, 2, 1, 1},
      {Program::Zepin, 9, 2, 2, 1, 2}, {Program::Kwel, 3, 1, 2, 1, 1}, {Program::Kwel, 7, 0, 3, 0, 0},
  };
  for (const auto& k : cases) {
    Console c(m, Describe(k.program));
    int mode = k.mode;
    // Neither 0 for draw nor 9 for colour is an expected result, so the call must have written
    // both.
    std::uint8_t draw = 0, colour = 9;
    c.SetAdapterColours(k.driver, mode, draw, colour);
    EXPECT_EQ(k.draw, draw);
    EXPECT_EQ(k.colour, colour);
    EXPECT_EQ(k.modeAfter, mode);
  }
}

TEST(FormatValueLabel, WidthSevenThreeDecimals) {
  platform::Machine m;
  Console c(m, Describe(Program::Kwel));
  // The number -1.250 has six characters, so a width of seven adds one blank; the other leading
  // blank and the one before V lie outside the number's field.
  EXPECT_EQ("  -1.250 V", c.FormatValueLabel(" ", -1.25, "V"));
}

TEST(Banner, LinesHaveTheirLengths) {
  EXPECT_EQ(55u, console::BannerLine(0).size());
  EXPECT_EQ(24u, console::BannerLine(1).size());
  EXPECT_EQ(7u, console::BannerLine(2).size());
}

}  // namespace

namespace {

std::string HintKeys(const platform::InputHint& hint) {
  return std::string(reinterpret_cast<const char*>(hint.keys.data()));
}

TEST(PromptKeys, OneDeclarationGivesTheHelpAndTheHint) {
  platform::Machine m;
  Console c(m, Describe(Program::Puxan));
  const console::PromptHelp outer{"Outer", "A\tfirst\n"};
  const console::PromptHelp inner{"Inner", "Y\tyes\nN\tno\n"};
  {
    // The help is held by address, so it has to outlive the declaration; leaving the scope brings
    // back the help that was current before.
    const console::PromptKeys first(c, outer, "AB");
    EXPECT_EQ(&outer, c.Prompt());
    EXPECT_EQ(platform::InputHint::Kind::Keys, m.Expected().kind);
    EXPECT_EQ("AB", HintKeys(m.Expected()));
    {
      const console::PromptKeys second(c, inner, "YN", "\x48");
      EXPECT_EQ(&inner, c.Prompt());
      EXPECT_EQ("YN", HintKeys(m.Expected()));
      EXPECT_EQ(0x48, m.Expected().scans[0]);
    }
    EXPECT_EQ(&outer, c.Prompt());
    // Read again after the inner prompt: the outer one names its keys once more.
    first.Expect();
    EXPECT_EQ("AB", HintKeys(m.Expected()));
  }
  EXPECT_EQ(nullptr, c.Prompt());
}

TEST(PromptKeys, AChoiceNamesItsLettersAndItsHelp) {
  platform::Machine m(Keys("n"));
  Console c(m, Describe(Program::Zepin));
  const console::PromptHelp help{"Choice", "Y\tyes\nN\tno\n"};
  EXPECT_EQ('N', c.AskChoice(help, "YNN"));
  // The key hint outlasts the call, while the help is taken back when the call ends.
  EXPECT_EQ("YNN", HintKeys(m.Expected()));
  EXPECT_EQ(nullptr, c.Prompt());
}

}  // namespace
