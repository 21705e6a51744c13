/*
 * Checks the change line cell by cell on a text screen, and the key read that answers it. The
 * parameterised test builds the expected text and a parallel string of colours from its case, then
 * compares both with row 5 of the machine's screen. The key test feeds a scripted keyboard and
 * checks the returned letter, the keys the machine was told to expect, and that no prompt is left
 * on the console.
 */
#include "shell/change_line.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/machine/key_script.h"
#include "tests/console/programs.h"

namespace {

using testing_files::Describe;
using testing_files::Program;

platform::MachineOptions Keys(const std::string& script) {
  platform::MachineOptions o;
  platform::KeyScriptError error;
  // A script that does not parse fails the test here but does not stop it; the options are still
  // returned.
  EXPECT_TRUE(platform::ParseKeyScript(script, o.script, error)) << error.Text();
  return o;
}

struct LineCase {
  Program program;
  std::string kinds, commands, lead;
};

class ChangeLine : public ::testing::TestWithParam<LineCase> {};

// The row reads " Change: ", each kind and the commands as menu choices (capitals
// white, the rest light grey), the lead in light grey, and no comma after the last.
TEST_P(ChangeLine, WritesKindsLeadAndCommands) {
  const LineCase& k = GetParam();
  platform::Machine m;
  console::Console c(m, Describe(k.program));
  c.GotoXY(1, 5);
  shell::WriteChangeLine(c, k.kinds, k.commands, k.lead);

  std::string text = " Change: ";
  // One colour letter for each column of the text, so both strings must grow together; '?' marks a
  // column whose colour is not compared.
  std::string colours(text.size(), '?');
  auto choice = [&](const std::string& s) {
    for (char ch : s) {
      text += ch;
      colours += (ch >= 'A' && ch <= 'Z') ? 'W' : 'g';
    }
    text += ", ";
    colours += "gg";
  };
  for (char kind : k.kinds) choice(std::string(1, kind));
  // The lead stands between kinds and commands and is no choice: "T" before "erm. resistance"
  // gives "Term. resistance" with a grey capital.
  text += k.lead;
  colours += std::string(k.lead.size(), 'g');
  choice(k.commands);
  // Each choice ends in ", ", so the last comma is at size() - 2. It is overwritten, not removed,
  // which keeps the columns in step.
  text.replace(text.size() - 2, 1, " ");  // the last comma erased
  colours[colours.size() - 2] = '?';

  for (std::size_t i = 0; i < text.size(); ++i) {
    const platform::Cell cell = m.Text().At(static_cast<int>(i) + 1, 5);
    EXPECT_EQ(text[i], static_cast<char>(cell.ch)) << "column " << i + 1;
    if (colours[i] != '?') {
      // Only the low four bits, the foreground, are compared: 15 is white, 7 light grey.
      EXPECT_EQ(colours[i] == 'W' ? 15 : 7, cell.attr & 0x0F) << "column " << i + 1;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, ChangeLine,
                         ::testing::Values(LineCase{Program::Kwel, "ERC", "Nodes, File;", ""},
                                           LineCase{Program::Puxan, "RCL", "tErminate, Nodes, File, Quit;", ""},
                                           LineCase{Program::Zepin, "RC", "erm. resistance, Nodes, File;", "T"},
                                           LineCase{Program::Zepin, "", "erm. resistance, Nodes, File;", "T"}),
                         [](const ::testing::TestParamInfo<LineCase>& info) {
                           return "Case" + std::to_string(info.index);
                         });

TEST(ChangeKey, TakesACommandOrAKindAndNamesThemAsTheKeys) {
  struct Case {
    std::string keys;
    std::string commands, kinds;
    char answer;
  };
  // In "x1r" the first two keys are in neither list and are passed over; the small r then answers
  // as 'R'.
  for (const Case& k : {Case{"x1r", "ENFQ", "RC", 'R'}, Case{"lq", "ENFQ", "RC", 'Q'}, Case{"zu", "NUFSK", "ERC", 'U'}}) {
    platform::Machine m(Keys(k.keys));
    console::Console c(m, Describe(Program::Puxan));
    EXPECT_EQ(k.answer, shell::ReadChangeKey(c, k.commands, k.kinds)) << k.keys;
    EXPECT_EQ(k.commands + k.kinds, std::string(reinterpret_cast<const char*>(m.Expected().keys.data())));
    EXPECT_EQ(nullptr, c.Prompt());
  }
}

}  // namespace
