// The help of the prompts: while a prompt waits, F1 (an extended key, which the
// prompts otherwise pass over) shows a window with the keys that prompt takes and
// what they do; the next key closes it and the screen is as it was before, its
// cells, cursor and colours or its graphics pixels alike.  The texts are the
// program description's (HelpTexts), which --help lists too.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "platform/machine/input_hint.h"

namespace console {

// A prompt's keys, declared once: while this lives, F1 shows `help` (the innermost
// prompt counts, the one outside is back when it ends), and the machine is told the
// keys the prompt takes (a hint for key generators).
class PromptKeys {
 public:
  PromptKeys(Console& console, const PromptHelp& help, const platform::InputHint& hint)
      : console_(console), outer_(console.Prompt()), hint_(hint) {
    console.SetPrompt(&help);
    Expect();
  }
  // A prompt that takes one of the keys `codes` or the extended keys `scanCodes`.
  PromptKeys(Console& console, const PromptHelp& help, std::string_view codes, std::string_view scanCodes = {})
      : PromptKeys(console, help, platform::InputHint::OneOf(codes, scanCodes)) {}
  ~PromptKeys() { console_.SetPrompt(outer_); }
  PromptKeys(const PromptKeys&) = delete;
  PromptKeys& operator=(const PromptKeys&) = delete;

  // Tells the machine the prompt's keys again, where the prompt reads once more
  // after a routine inside it has named others.
  void Expect() const { console_.Expect(hint_); }

 private:
  Console& console_;
  const PromptHelp* outer_;
  platform::InputHint hint_;
};

// Every prompt's keys as --help lists them, in UTF-8.
std::string KeysText(const HelpTexts& help);

}  // namespace console
