#include "console/banner.h"

#include "console/banner_text.h"
#include "console/prompt_help.h"

namespace console {

namespace {
constexpr std::uint8_t kRuleChar = 196;
constexpr std::uint8_t kUpTriangle = 30, kDownTriangle = 31, kLeftTriangle = 17, kRightTriangle = 16;
constexpr int kBoxColumn = 25;
}  // namespace

void WriteBanner(Console& c, const BannerLayout& layout, std::uint8_t colourScreen) {
  const int inner = static_cast<int>(layout.title.size());
  c.TextBackground(7);
  c.ClrScr();
  c.TextColor(0);
  c.DrawRule(kRuleChar);

  c.TextBackground(15);
  c.GotoXY(kBoxColumn, 2);
  c.Write(' ');
  for (int i = 0; i < inner; ++i) c.Write(kUpTriangle);
  c.Write(' ');
  c.GotoXY(kBoxColumn, 3);
  c.Write(kLeftTriangle);
  c.Write(layout.title);
  c.Write(kRightTriangle);
  c.Write(' ');
  c.GotoXY(kBoxColumn, 4);
  c.Write(' ');
  for (int i = 0; i < inner; ++i) c.Write(kDownTriangle);
  c.Write(' ');

  c.TextBackground(7);
  c.TextColor(15);
  c.GotoXY(layout.subtitleColumn, 6);
  c.WriteLine(layout.subtitle);
  c.WriteLine(std::string(32, ' ') + layout.version);
  c.TextColor(2);
  c.GotoXY(layout.creditColumn, c.WhereY());
  c.WriteLine(std::string(static_cast<std::size_t>(layout.creditBlanks), ' ') + CreditLine());
  c.WriteLine();
  c.WriteLine(std::string(12, ' ') + BannerLine(0));
  c.TextColor(colourScreen == 1 ? 14 : 10);
  c.GotoXY(layout.middleLineColumn, c.WhereY());
  c.WriteLine(BannerLine(1));
  c.TextColor(0);
  c.DrawRule(kRuleChar);
  c.GotoXY(36, c.WhereY());
  c.WriteLine(BannerLine(2));

  c.TextColor(15);
  c.TextBackground(0);
  c.ClearRowsFrom(c.WhereY(), 0);
  c.WriteLine();
  c.Write(layout.inputQuestion);
  if (colourScreen == 0) c.TextColor(10);
}

char WaitForKey(Console& console, const PromptHelp& help, std::string_view keys) {
  const PromptKeys prompt(console, help, keys);
  for (;;) {
    const char key = console.ReadUpperKey();
    if (key != 0 && keys.find(key) != std::string_view::npos) return key;
  }
}

char ReadInputSource(Console& c) {
  const char key = WaitForKey(c, c.Description().help.inputChoice, "KD");
  c.GotoXY(1, c.WhereY());
  c.DelLine();
  c.Write(13);
  return key;
}

}  // namespace console
