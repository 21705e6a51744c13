#include "platform/machine/key_script.h"

#include <gtest/gtest.h>

namespace {

using platform::ParseKeyScript;
using platform::ScriptItem;

std::vector<ScriptItem> Parse(const std::string& text) {
  std::vector<ScriptItem> items;
  platform::KeyScriptError error;
  EXPECT_TRUE(ParseKeyScript(text, items, error)) << error.Text();
  return items;
}

TEST(KeyScript, CharactersTokensAndLayout) {
  const auto items = Parse("K{Enter}\n  {{x}{# a comment}{Up}{F10}{Alt-M}{Alt-O}{Chr 7}µΩř");
  struct Want {
    std::uint8_t code, scan;
  };
  const Want want[] = {{'K', 0}, {13, 0}, {' ', 0}, {' ', 0}, {'{', 0}, {'x', 0}, {'}', 0}, {0, 72},
                       {0, 68},  {0, 50}, {0, 24},  {7, 0},   {230, 0}, {234, 0}, {169, 0}};
  ASSERT_EQ(std::size(want), items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(want[i].code, items[i].code) << i;
    EXPECT_EQ(want[i].scan, items[i].scan) << i;
  }
}

TEST(KeyScript, BusyAndSnap) {
  const auto items = Parse("{snap a}{busy 3}x{busy}y");
  ASSERT_EQ(3u, items.size());
  EXPECT_EQ(ScriptItem::Kind::Snap, items[0].kind);
  EXPECT_EQ("a", items[0].snapName);
  EXPECT_TRUE(items[1].busy);
  EXPECT_EQ(3, items[1].busyTests);
  EXPECT_TRUE(items[2].busy);
  EXPECT_EQ(0, items[2].busyTests);
}

// The parse looks at each character of a script a bounded number of times however
// its keys are laid out: a one-line script of many tokens costs what the same keys
// on lines of their own cost, and gives the same keys.  (Looking from each brace to
// the line's end made a long line cost the square of its length.)
TEST(KeyScript, ParseCostGrowsWithTheLengthNotItsSquare) {
  constexpr int kKeys = 20000;
  const std::string tokens[] = {"{Enter}", "{Chr 65}", "x", "{# note}", "{busy 2}y", "{{", "µ", "{snap s}"};
  std::string oneLine, manyLines;
  for (int i = 0; i < kKeys; ++i) {
    const std::string& t = tokens[static_cast<std::size_t>(i) % std::size(tokens)];
    oneLine += t;
    manyLines += t + "\n";
  }
  for (const std::string* text : {&oneLine, &manyLines}) {
    std::vector<ScriptItem> items;
    platform::KeyScriptError error;
    platform::KeyScriptCost cost;
    ASSERT_TRUE(ParseKeyScript(*text, items, error, &cost)) << error.Text();
    EXPECT_LE(cost.charactersScanned, 2 * text->size()) << (text == &oneLine ? "one line" : "many lines");
  }
  // An unclosed brace at the start of a long line is found without a second pass.
  std::vector<ScriptItem> items;
  platform::KeyScriptError error;
  platform::KeyScriptCost cost;
  const std::string unclosed = "{Enter" + std::string(100000, 'x');
  EXPECT_FALSE(ParseKeyScript(unclosed, items, error, &cost));
  EXPECT_LE(cost.charactersScanned, 2 * unclosed.size());
  EXPECT_EQ(Parse(oneLine).size(), Parse(manyLines).size());
}

TEST(KeyScript, ErrorsNameLineAndColumn) {
  struct Case {
    const char* text;
    int line, column;
  };
  const Case cases[] = {
      {"ab\ncd€", 2, 3},       // a character the code page lacks
      {"{Nope}", 1, 1},        // unknown token
      {"x\n {Chr 300}", 2, 2}, // code out of range
      {"{Enter", 1, 1},        // unclosed
      {"{snap ../x}", 1, 1},   // a path
      {"a{busy 2}", 1, 10},    // busy without a key
  };
  for (const auto& c : cases) {
    std::vector<ScriptItem> items;
    platform::KeyScriptError error;
    EXPECT_FALSE(ParseKeyScript(c.text, items, error)) << c.text;
    EXPECT_EQ(c.line, error.line) << c.text;
    EXPECT_EQ(c.column, error.column) << c.text;
  }
}

}  // namespace
