// The start-up banner every program shows on its text screen: a rule, the title box
// with the program's spaced name between two triangles, the subtitle, the version,
// the credit and the three banner lines, a second rule, then the lower screen
// blanked and the question whether the circuit comes from the keyboard or the disk.
// The programs differ only in the texts and places given here.
#pragma once

#include <cstdint>
#include <string>

#include "console/console.h"

namespace console {

struct BannerLayout {
  // Row 3 of the box between the two triangles (the box is as wide as this text).
  std::string title;
  int subtitleColumn = 1;
  std::string subtitle;  // row 6, white on light grey
  std::string version;   // row 7 after 32 blanks, such as "[V 3.3]"
  // Where the credit on row 8 starts: blanks written from `creditColumn` first.
  int creditColumn = 1;
  int creditBlanks = 8;
  // Where the 24-character banner line of row 11 starts.
  int middleLineColumn = 27;
  std::string inputQuestion;  // on the row after the blanked lower screen
};

// Writes the banner; `colourScreen` picks the colour of the middle banner line and
// whether the question is followed by light green text (monochrome screens).  The
// cursor is left after the question.
void WriteBanner(Console& console, const BannerLayout& layout, std::uint8_t colourScreen);

// Reads upper-cased keys until one of `keys` comes, and returns it; other keys are
// ignored without a sound (the menus' and the input question's way of reading).
// F1 shows `help`.
char WaitForKey(Console& console, const PromptHelp& help, std::string_view keys);

// The answer to the banner's input question: waits for K (keyboard) or D (disk),
// then takes the question's line away and returns the key.
char ReadInputSource(Console& console);

}  // namespace console
