// The help of the prompts: while a prompt waits, F1 (an extended key, which the
// prompts otherwise pass over) shows a window with the keys that prompt takes and
// what they do; the next key closes it and the screen is as it was before, its
// cells, cursor and colours or its graphics pixels alike.  The texts are the
// program description's (HelpTexts), which --help lists too.
#pragma once

#include <string>

#include "console/console.h"

namespace console {

// The prompt whose keys F1 shows while this lives; the innermost one counts, and
// the one outside is back when it ends.
class PromptKeys {
 public:
  PromptKeys(Console& console, const PromptHelp& help) : console_(console), outer_(console.Prompt()) {
    console.SetPrompt(&help);
  }
  ~PromptKeys() { console_.SetPrompt(outer_); }
  PromptKeys(const PromptKeys&) = delete;
  PromptKeys& operator=(const PromptKeys&) = delete;

 private:
  Console& console_;
  const PromptHelp* outer_;
};

// Every prompt's keys as --help lists them, in UTF-8.
std::string KeysText(const HelpTexts& help);

}  // namespace console
