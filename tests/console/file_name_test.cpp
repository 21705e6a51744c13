#include "console/file_name.h"

#include <gtest/gtest.h>

#include "console/file_picker.h"
#include "tests/console/session.h"

namespace {

using console::EditFileName;
using testing_files::Program;
using testing_files::Session;

TEST(EditFileName, EndsAfterEightCharactersOrOnPointOrEnter) {
  struct Case {
    std::uint8_t first;
    const char* keys;
    const char* name;
  };
  const Case cases[] = {
      {'A', "BCDEFGH", "ABCDEFGH.KWE"},       // the eighth letter ends it, no Enter
      {'a', "b.", "AB.KWE"},                  // point ends it, letters upper-cased
      {0, "{Enter}.x{Enter}", "X.KWE"},       // Enter and point on an empty name are ignored
      {'N', "e/t\\*:? {Tab}{Enter}", "NET.KWE"},  // excluded characters are ignored
      {'A', "B{Bksp}C{Enter}", "AC.KWE"},
      {0, "{Bksp}q{Enter}", "Q.KWE"},
      {'N', "{Home}{Del}{Left}{F1}{Alt-M}{Enter}", "N.KWE"},  // extended keys are ignored whole
  };
  for (const auto& k : cases) {
    Session s(Program::Kwel, std::string(k.keys) + "Z");
    s.machine.Text().GotoXY(7, 2);
    s.machine.Text().Write("stale text on the line");
    s.machine.Text().GotoXY(7, 2);
    EXPECT_EQ(k.name, EditFileName(s.con, "KWE", k.first)) << k.keys;
    // The typed text is shown from the start with the rest of the line cleared.
    const std::string shown = std::string(k.name).substr(0, std::string(k.name).find('.'));
    EXPECT_EQ(std::string(6, ' ') + shown, s.Row(2)) << k.keys;
    EXPECT_EQ('Z', s.machine.ReadKey()) << k.keys;  // nothing read past the end
  }
}

TEST(IsNameCharacter, ExcludedSet) {
  for (int c = 0; c < 256; ++c) {
    const bool excluded = c <= 32 || c == 127 || std::string_view("\"*+,/:;<=>?\\^|.").find(static_cast<char>(c)) !=
                                                    std::string_view::npos;
    EXPECT_EQ(!excluded, console::IsNameCharacter(static_cast<std::uint8_t>(c))) << c;
  }
}

TEST(AskFileName, IgnoresBlankExcludedAndPgDownAsFirstKey) {
  struct Case {
    Program program;
    const char* prompt;
  };
  for (const auto& k : {Case{Program::Kwel, "File: "}, Case{Program::Puxan, "Name of the file : "},
                        Case{Program::Zepin, "Name of the file: "}}) {
    Session s(k.program, " /{PgDn}{Up}{Enter}{Esc}d7{Enter}");
    console::FilePicker picker(s.con);
    std::string name;
    s.machine.Text().GotoXY(1, 4);
    picker.AskFileName(name, "PUX");
    EXPECT_EQ("D7.PUX", name);
    EXPECT_EQ(std::string(k.prompt) + "D7", s.Row(4));
  }
}

}  // namespace
