// Screen and keyboard routines of the text screens: blanking the lower screen, tones,
// the fatal start-up messages, key reading, the remembered entry field, rules, choice
// prompts, the go-on-or-correct question, the used-kinds list and menu lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "console/program_description.h"
#include "platform/machine/machine.h"
#include "base/short_string.h"

namespace console {

// Key codes returned by ReadKeyCode.
namespace key {
inline constexpr int kEnter = 13, kEsc = 27, kBackspace = 8, kUp = -72, kDown = -80, kLeft = -75, kRight = -77,
                     kPgDown = -81, kAltM = -50, kAltO = -24, kF1 = -59;
}

class Console {
 public:
  // The console takes F1 from the machine's keys while a prompt with help waits
  // (ShowPromptHelp).
  Console(platform::Machine& machine, const ProgramDescription& program);
  ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  platform::Machine& Machine() { return machine_; }
  platform::TextScreen& Screen() { return machine_.Text(); }
  // What the routines need to know of the program they serve.
  const ProgramDescription& Description() const { return program_; }

  // Blanks every cell from column 1 of `row` to the end of the screen with the
  // background colour (mod 8) and a black foreground; the cursor stays.
  void ClearRowsFrom(int row, int background);
  void Tone(int hz, int ms);
  // The error tone; inside a field with a hint (field_hint.h) the hint is published
  // for the front-ends that show it beside the screen.
  void ErrorBeep();
  // " Invalid graphic card. " (kind 1) or the memory message (kind 2) at row 10,
  // then the end of the program with exit code 0.
  [[noreturn]] void FatalError(int kind);

  // Waits for an ordinary key and returns it upper-cased.  An extended key (a 0 and
  // its scan code) is read whole and ignored, so that its scan code is never taken
  // for a letter at a single-key prompt or in a typed name.
  char ReadUpperKey();
  // Waits for a key: the character code, or minus the scan code of an extended key.
  int ReadKeyCode();
  // Tells the machine what the next keys answer (a hint for key generators).  A
  // prompt with F1 help names its keys through PromptKeys (prompt_help.h) instead,
  // once for both.
  void Expect(const platform::InputHint& hint) { machine_.Expect(hint); }
  void ExpectKeys(std::string_view codes, std::string_view scanCodes = {}) {
    machine_.Expect(platform::InputHint::OneOf(codes, scanCodes));
  }

  // The keys of the prompt that waits now (prompt_help.h) and the line of what its
  // field takes (field_hint.h), for the help window.
  const PromptHelp* Prompt() const { return prompt_; }
  void SetPrompt(const PromptHelp* help) { prompt_ = help; }
  const std::string& FieldHintText() const { return fieldHint_; }
  void SetFieldHintText(std::string text) { fieldHint_ = std::move(text); }
  // Draws the help window of the waiting prompt over the screen, waits for any key
  // and puts the screen back as it was; false (nothing shown) without a prompt's
  // help.  F1 calls it wherever the program reads a key while a prompt with help
  // waits.
  bool ShowPromptHelp();

  void MarkField();
  void GotoField(int shift);
  void MarkAndSkip(int n);
  int FieldColumn() const { return fieldColumn_; }
  int FieldRow() const { return fieldRow_; }
  void SetFieldColumn(int column) { fieldColumn_ = static_cast<std::uint8_t>(column); }
  void SetFieldRow(int row) { fieldRow_ = static_cast<std::uint8_t>(row); }

  void DrawRule(std::uint8_t ch);
  // Sounds the program's short tone, then waits for one of the letters (a letter
  // repeated allows only two) and returns it upper-cased; F1 shows `help`.
  char AskChoice(const PromptHelp& help, std::string_view letters);
  // "* * * Go on / Correct": 'P' for G, 'O' for C; the prompt line is deleted.
  char AskGoOnCorrect();
  // Writes the letter, appends it to the used-kinds string (cut at 10) and stores it
  // at the next free place of the kind list (`order` holds `capacity` entries, the
  // place counted from 1), then advances the count.
  void AddUsedElement(char letter, base::ShortString<10>& used, char* order, int capacity,
                      std::uint8_t& nextFree);
  void WriteMenuLine(std::string_view text);
  // Erases the ", " that WriteMenuLine leaves after the last choice.
  void EraseMenuComma();
  std::string FormatValueLabel(std::string_view prefix, double value, std::string_view suffix) const;
  // The drawing colours of the adapter found; a program with vgaMediumMode runs a VGA
  // in 640x350.
  void SetAdapterColours(int driver, int& mode, std::uint8_t& drawColour, std::uint8_t& colourScreen) const;

  // Writing at the cursor.
  void Write(std::string_view text) { Screen().Write(text); }
  void Write(std::uint8_t ch) { Screen().Write(ch); }
  void WriteLine(std::string_view text = {}) { Screen().WriteLine(text); }
  // Writes `text` and a line end.  On the screen a text that would pass column 79 is
  // broken at its last blank that fits and goes on two columns in on the next row,
  // so no number or word is split between rows; captured text (a listing file) is
  // written as it is.
  void WriteLineWrapped(std::string_view text);
  void TextColor(int c) { Screen().TextColor(c); }
  void TextBackground(int c) { Screen().TextBackground(c); }
  void GotoXY(int x, int y) { Screen().GotoXY(x, y); }
  int WhereX() const { return machine_.Text().WhereX(); }
  int WhereY() const { return machine_.Text().WhereY(); }
  void ClrScr() { Screen().ClrScr(); }
  void ClrEol() { Screen().ClrEol(); }
  void DelLine() { Screen().DelLine(); }

 private:
  platform::Machine& machine_;
  const ProgramDescription& program_;
  std::uint8_t fieldColumn_ = 1;
  std::uint8_t fieldRow_ = 1;
  const PromptHelp* prompt_ = nullptr;
  std::string fieldHint_;
};

}  // namespace console
