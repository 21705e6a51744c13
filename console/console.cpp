#include "console/console.h"

#include <algorithm>
#include <cctype>

#include "console/prompt_help.h"
#include "platform/machine/graphics_device/graphics_device.h"
#include "base/number_format.h"

namespace console {

Console::Console(platform::Machine& machine, const ProgramDescription& program) : machine_(machine), program_(program) {
  machine_.SetExtendedKeyFilter(
      [this](std::uint8_t scan) { return -static_cast<int>(scan) == key::kF1 && ShowPromptHelp(); });
}

Console::~Console() { machine_.SetExtendedKeyFilter({}); }

void Console::ClearRowsFrom(int row, int background) {
  if (row < 1) row = 1;
  // The background fills the upper four bits of the attribute and the foreground stays 0: colour 9
  // becomes 1 and gives 16.
  const auto attr = static_cast<std::uint8_t>((background % 8) * 16);
  for (int r = row; r <= platform::TextScreen::kRows; ++r)
    for (int c = 1; c <= platform::TextScreen::kColumns; ++c) Screen().Put(c, r, platform::Cell{' ', attr});
}

void Console::Tone(int hz, int ms) {
  machine_.Sound(hz);
  machine_.Delay(ms);
  machine_.NoSound();
}

void Console::ErrorBeep() {
  if (!fieldHint_.empty()) machine_.ShowHint(fieldHint_);
  Tone(220, 150);
}

void Console::FatalError(int kind) {
  std::string message;
  if (kind == 1) {
    message = " Invalid graphic card. ";
  } else {
    message = program_.memoryMessage;
  }
  GotoXY(40 - static_cast<int>(message.size()) / 2, 10);
  Write(message);
  throw platform::ProgramHalt{0};
}

char Console::ReadUpperKey() {
  for (;;) {
    const std::uint8_t key = machine_.ReadKey();
    if (key != 0) return static_cast<char>(key >= 'a' && key <= 'z' ? key - 32 : key);
    machine_.ReadKey();  // the scan code of an extended key
  }
}

int Console::ReadKeyCode() {
  const std::uint8_t key = machine_.ReadKey();
  // Special keys arrive as a 0 followed by a second code, which is returned negated so that it
  // cannot be mistaken for a character: Up gives 0, 72 and returns -72.
  if (key != 0) return key;
  return -static_cast<int>(machine_.ReadKey());
}

void Console::MarkField() {
  fieldColumn_ = static_cast<std::uint8_t>(WhereX());
  fieldRow_ = static_cast<std::uint8_t>(WhereY());
  if (fieldRow_ == platform::TextScreen::kRows) {
    fieldRow_ = platform::TextScreen::kRows - 1;
    if (program_.fields.markScrollsLastRow) {
      Write(13);
      Write(10);
      GotoXY(fieldColumn_, fieldRow_);
    }
  }
}

void Console::GotoField(int shift) {
  if (!program_.fields.movesFieldStart) {
    GotoXY(fieldColumn_ + shift + 3, fieldRow_);
  } else {
    fieldColumn_ = static_cast<std::uint8_t>(fieldColumn_ + shift + 3);
    GotoXY(fieldColumn_, fieldRow_);
  }
}

void Console::MarkAndSkip(int n) {
  MarkField();
  if (!program_.fields.movesFieldStart) {
    GotoXY(fieldColumn_ + n, fieldRow_);
  } else {
    fieldColumn_ = static_cast<std::uint8_t>(fieldColumn_ + n);
    GotoXY(fieldColumn_, fieldRow_);
  }
}

void Console::WriteLineWrapped(std::string_view text) {
  constexpr int kLastColumn = platform::TextScreen::kColumns - 1;  // a full row would run into the next
  if (Screen().Capturing()) {
    WriteLine(text);
    return;
  }
  for (;;) {
    const std::size_t room = static_cast<std::size_t>(std::max(1, kLastColumn + 1 - WhereX()));
    if (text.size() <= room) {
      WriteLine(text);
      return;
    }
    std::size_t end = text.rfind(' ', room);
    std::size_t next = end + 1;
    if (end == std::string_view::npos || end == 0) end = next = room;  // one word longer than a row
    WriteLine(text.substr(0, end));
    Write("  ");
    text = text.substr(next);
  }
}

void Console::DrawRule(std::uint8_t ch) {
  for (int i = 0; i < platform::TextScreen::kColumns; ++i) Write(ch);
}

char Console::AskChoice(const PromptHelp& help, std::string_view letters) {
  const PromptKeys keys(*this, help, letters);
  Tone(program_.choiceToneHz, 15);
  for (;;) {
    const char key = ReadUpperKey();
    if (letters.find(key) != std::string_view::npos && key != 0) return key;
  }
}

char Console::AskGoOnCorrect() {
  Write("* * * Go on / Correct");
  char answer = 0;
  if (program_.goOnCorrectTone) {
    answer = AskChoice(program_.help.goOnCorrect, "GC");
  } else {
    const PromptKeys keys(*this, program_.help.goOnCorrect, "GC");
    do {
      answer = ReadUpperKey();
    } while (answer != 'G' && answer != 'C');
  }
  GotoXY(1, WhereY());
  DelLine();
  return answer == 'G' ? 'P' : 'O';
}

void Console::AddUsedElement(char letter, base::ShortString<10>& used, char* order, int capacity,
                             std::uint8_t& nextFree) {
  Write(static_cast<std::uint8_t>(letter));
  used.Append(letter);
  if (nextFree >= 1 && nextFree <= capacity) order[nextFree - 1] = letter;
  if (nextFree < 255) ++nextFree;
}

void Console::WriteMenuLine(std::string_view text) {
  for (char c : text) {
    const auto ch = static_cast<std::uint8_t>(c);
    const bool capital = (ch >= 'A' && ch <= 'Z') || (program_.extraCapital >= 0 && ch == program_.extraCapital);
    TextColor(capital ? 15 : 7);
    Write(ch);
    TextColor(7);
  }
  Write(", ");
  TextColor(15);
}

void Console::EraseMenuComma() {
  // Two steps back reach the comma, and the blank overwrites it, leaving the cursor one column
  // after it.
  Write(8);
  Write(8);
  Write(' ');
}

std::string Console::FormatValueLabel(std::string_view prefix, double value, std::string_view suffix) const {
  std::string out(prefix);
  out += base::FormatFixed(value, 7, 3);
  out += ' ';
  out += suffix;
  return out;
}

void Console::SetAdapterColours(int driver, int& mode, std::uint8_t& drawColour, std::uint8_t& colourScreen) const {
  using G = platform::GraphicsDevice;
  if (driver == G::kDriverEgaMono || driver == G::kDriverHercules) {
    drawColour = 3;
    colourScreen = 0;
  } else {
    drawColour = 2;
    colourScreen = 1;
  }
  if (program_.vgaMediumMode && driver == G::kDriverVga) mode = G::kModeVgaMedium;
}

}  // namespace console
