// F1 at a prompt of each program: a help window with the prompt's keys shows, the
// next key closes it, and the screen is as before, pixel for pixel; the run then
// goes on as if F1 had never been pressed.
#include <gtest/gtest.h>

#include <string>

#include "tests/prompt_help/run.h"

namespace prompt_help_test {
namespace {

struct Case {
  const char* name;
  Program program;
  std::string toPrompt;  // the keys that reach the prompt
  std::string after;     // the keys that end the run from there
  const char* title;     // in the help window (text screens)
};

const std::string kKwelGraph = "G0{Enter}510{Enter}100{Enter}-0.5{Enter}1.5{Enter}0.5{Enter}";
const std::string kPuxanGraph = "U0.01{Enter}100{Enter}5{Enter}-45{Enter}5{Enter}";
const std::string kZepinChart = "I0.5{Enter}50{Enter}1{Enter}3{Enter}10{Enter}";
// The keys after the kinds of kwel's RC low-pass up to the save question.
const std::string kKwelTyped =
    "23{Enter}3{Enter}2{Enter}1{Enter}G"
    "1{Enter}1{Enter}3{Enter}6{Enter}1{Enter}50{Enter}0{Enter}204.8{Enter}G"
    "1{Enter}1{Enter}2{Enter}10{Enter}G"
    "1{Enter}2{Enter}3{Enter}2{Enter}G";

const Case kCases[] = {
    {"KwelInputChoice", Program::Kwel, "", "DRCLOW{Enter}Q", "Input from keyboard or disk ?"},
    {"KwelFileNamePrompt", Program::Kwel, "D", "RCLOW{Enter}Q", "File:"},
    {"KwelNameBeingTyped", Program::Kwel, "DRC", "LOW{Enter}Q", "A file name"},
    {"KwelPicker", Program::Kwel, "D{Up}{Right}", "{Left}{Down}{Enter}Q", "Picking a file"},
    {"KwelMainMenu", Program::Kwel, "DRCLOW{Enter}", "Q", "Main menu"},
    {"KwelNumberField", Program::Kwel, "DRCLOW{Enter}G12", "{Bksp}{Bksp}" + kKwelGraph.substr(1) + "GDQ", "A number"},
    {"KwelGraphGoOn", Program::Kwel, "DRCLOW{Enter}" + kKwelGraph, "GDQ", nullptr},
    {"KwelGraphOffer", Program::Kwel, "DRCLOW{Enter}" + kKwelGraph + "G", "DQ", nullptr},
    {"KwelChangeMenu", Program::Kwel, "DRCLOW{Enter}C", "KNQ", "Change menu"},
    {"KwelSaveQuestion", Program::Kwel, "DRCLOW{Enter}CK", "NQ", "Save on the disk ?"},
    {"KwelKeepName", Program::Kwel, "DRCLOW{Enter}CKY", "Y{Enter}Q", "The name in use ?"},
    {"KwelElementNumber", Program::Kwel, "DRCLOW{Enter}CR", "{Esc}NQ", "Which element"},
    {"KwelKinds", Program::Kwel, "KR", "C{Enter}" + kKwelTyped + "NQ", "Used elements"},
    {"KwelTimeUnit", Program::Kwel, "KRC{Enter}", kKwelTyped + "NQ", "Time in ns"},
    {"KwelDigitField", Program::Kwel, "KRC{Enter}23{Enter}", kKwelTyped.substr(4) + "NQ",
     "A number typed digit by digit"},
    {"PuxanInputChoice", Program::Puxan, "", "DRCLOW{Enter}Q", "Input from keyboard or disku ?"},
    {"PuxanPicker", Program::Puxan, "D{Up}", "{Down}{Enter}Q", "Picking a file"},
    {"PuxanMainMenu", Program::Puxan, "DRCLOW{Enter}", "Q", "Main menu"},
    {"PuxanNumberField", Program::Puxan, "DRCLOW{Enter}U0.0", "1{Enter}" + kPuxanGraph.substr(12) + "GDQ", "A number"},
    {"PuxanGraphGoOn", Program::Puxan, "DRCLOW{Enter}" + kPuxanGraph, "GDQ", nullptr},
    {"PuxanGraphOffer", Program::Puxan, "DRCLOW{Enter}" + kPuxanGraph + "G", "DQ", nullptr},
    {"PuxanChangeMenu", Program::Puxan, "DRCLOW{Enter}C", "QQ", "Change menu"},
    {"PuxanElementNumber", Program::Puxan, "DRCLOW{Enter}CR", "{Esc}NQ", "Which element"},
    {"PuxanUnitChoice", Program::Puxan, "KRC{Enter}3{Enter}1{Enter}3{Enter}2{Enter}3{Enter}",
     "K1{Enter}G1{Enter}1{Enter}2{Enter}1{Enter}G1{Enter}2{Enter}3{Enter}159{Enter}G1{Enter}1{Enter}NQ",
     "Reference frequency"},
    {"ZepinInputChoice", Program::Zepin, "", "DRLCSER{Enter}Q", "Input from keybord or disk ?"},
    {"ZepinPicker", Program::Zepin, "D{Up}", "{Enter}Q", "Picking a file"},
    {"ZepinMainMenu", Program::Zepin, "DRLCSER{Enter}", "Q", "Main menu"},
    {"ZepinNumberField", Program::Zepin, "DRLCSER{Enter}I0.5", "{Enter}" + kZepinChart.substr(11) + "DQ", "A number"},
    {"ZepinChartOffer", Program::Zepin, "DRLCSER{Enter}" + kZepinChart, "DQ", nullptr},
    {"ZepinChangeMenu", Program::Zepin, "DRLCSER{Enter}C", "QQ", "Change menu"},
    {"ZepinSaveQuestion", Program::Zepin, "DRLCSER{Enter}CR1{Enter}1{Enter}2{Enter}0.1{Enter}", "NQ",
     "Save ... disk ?"},
};

class PromptHelp : public testing::TestWithParam<Case> {};

TEST_P(PromptHelp, ShowsTheKeysAndPutsTheScreenBack) {
  const Case& c = GetParam();
  const RunResult plain = RunScript(c.program, c.toPrompt + c.after, std::string(c.name) + "_plain");
  const RunResult helped =
      RunScript(c.program, c.toPrompt + "{snap before}{F1}{snap help}{Esc}{snap after}" + c.after, c.name);

  // The run reached its end, with and without the help.
  EXPECT_EQ(0, plain.status);
  EXPECT_EQ(plain.status, helped.status);
  for (const char* ext : {".txt", ".attr", ".png"}) {
    const std::string before = "before" + std::string(ext);
    if (!helped.files.count(before)) continue;
    // The screen after the help is the one before it, byte for byte.
    ASSERT_TRUE(helped.files.count("after" + std::string(ext))) << ext;
    EXPECT_EQ(helped.files.at(before), helped.files.at("after" + std::string(ext))) << ext;
  }
  ASSERT_TRUE(helped.files.count("before.png"));
  ASSERT_TRUE(helped.files.count("help.png"));
  EXPECT_NE(helped.files.at("before.png"), helped.files.at("help.png")) << "no help window was drawn";
  if (c.title != nullptr) {
    ASSERT_TRUE(helped.files.count("help.txt"));
    EXPECT_NE(std::string::npos, helped.files.at("help.txt").find(c.title)) << helped.files.at("help.txt");
    EXPECT_NE(std::string::npos, helped.files.at("help.txt").find("Any key closes this help."));
  } else {
    EXPECT_FALSE(helped.files.count("help.txt")) << "a graphics screen was expected";
  }

  // What the run left is what it leaves without F1: cells, cursor, colours, pixels, tones.
  EXPECT_EQ(plain.cells, helped.cells);
  EXPECT_EQ(plain.cursorColumn, helped.cursorColumn);
  EXPECT_EQ(plain.cursorRow, helped.cursorRow);
  EXPECT_EQ(plain.textAttr, helped.textAttr);
  EXPECT_EQ(plain.graphics, helped.graphics);
  EXPECT_EQ(plain.pixels, helped.pixels);
  EXPECT_EQ(plain.tones, helped.tones);
}

INSTANTIATE_TEST_SUITE_P(Prompts, PromptHelp, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The cursor and the text colour while the prompt waits after the help are those
// before it: the keys typed next land where they would have and look as they would.
TEST(PromptHelp, KeysTypedAfterTheHelpLandAsWithout) {
  const std::string typed = "12{snap typed}";
  const RunResult plain = RunScript(Program::Kwel, "DRCLOW{Enter}G" + typed, "typed_plain");
  const RunResult helped = RunScript(Program::Kwel, "DRCLOW{Enter}G1{F1}{Esc}2{snap typed}", "typed");
  EXPECT_EQ(plain.files.at("typed.txt"), helped.files.at("typed.txt"));
  EXPECT_EQ(plain.files.at("typed.attr"), helped.files.at("typed.attr"));
  EXPECT_EQ(plain.files.at("typed.png"), helped.files.at("typed.png"));
}

// The annotation editor takes every extended key as a move (F1 one to the right):
// there F1 shows no help.
TEST(PromptHelp, TheAnnotationEditorMovesOnF1) {
  const std::string graph = "DRCLOW{Enter}G0{Enter}510{Enter}100{Enter}-0.5{Enter}1.5{Enter}0.5{Enter}GT";
  const RunResult f1 = RunScript(Program::Kwel, graph + "A{F1}B{snap text}", "annotate_f1");
  const RunResult right = RunScript(Program::Kwel, graph + "A{Right}B{snap text}", "annotate_right");
  EXPECT_EQ(right.files.at("text.png"), f1.files.at("text.png"));
}

}  // namespace
}  // namespace prompt_help_test
