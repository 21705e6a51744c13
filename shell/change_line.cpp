/*
 * Writes the Change menu's line and waits for one of its keys; callers pass both functions the
 * kind letters and commands.
 */
#include "shell/change_line.h"

#include <string>

#include "console/prompt_help.h"

namespace shell {

void WriteChangeLine(console::Console& c, std::string_view kinds, std::string_view commands,
                     std::string_view plainLead) {
  c.Write(" Change: ");
  // Each letter is a menu choice of its own, so kinds "RC" makes two calls.
  for (const char kind : kinds) c.WriteMenuLine(std::string(1, kind));
  if (!plainLead.empty()) {
    c.TextColor(7);
    c.Write(plainLead);
  }
  c.WriteMenuLine(commands);
  c.EraseMenuComma();
}

char ReadChangeKey(console::Console& c, std::string_view commands, std::string_view kinds) {
  // Kept in scope for the whole wait, since its keys and help belong to this prompt.
  const console::PromptKeys keys(c, c.Description().help.changeMenu, std::string(commands) + std::string(kinds));
  for (;;) {
    const char key = c.ReadUpperKey();
    // Zero, like a key found in neither list, is dropped and the wait goes on.
    if (key == 0) continue;
    if (commands.find(key) != std::string_view::npos || kinds.find(key) != std::string_view::npos) return key;
  }
}

}  // namespace shell
