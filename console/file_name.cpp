/*
 * Reads a file name key by key, redrawing the field from its start after each key it takes, and
 * adds the extension at the end. Excluded drops unusable keys but lets Backspace, Enter and the
 * point through for editing; IsNameCharacter refuses those too.
 */
#include "console/file_name.h"

#include <string_view>

#include "console/prompt_help.h"

namespace console {

namespace {

// Characters that never go into a name: control codes other than Backspace and
// Enter, the blank, the characters DOS reserves (wildcards, separators, path and
// drive marks) and Delete.
bool Excluded(std::uint8_t code) {
  if (code <= 7 || (code >= 9 && code <= 12) || (code >= 14 && code <= 32) || code == 127) return true;
  constexpr std::string_view kReserved = "\"*+,/:;<=>?\\^|";
  return kReserved.find(static_cast<char>(code)) != std::string_view::npos;
}

}  // namespace

bool IsNameCharacter(std::uint8_t code) { return !Excluded(code) && code != 8 && code != 13 && code != '.'; }

std::string EditFileName(Console& console, std::string_view extension, std::uint8_t firstKey, bool escapable) {
  const int column = console.WhereX();
  const int row = console.WhereY();
  std::string text;
  // Only the case of the first key is put right here; the caller has to refuse unusable ones, as
  // AskFileName does through IsNameCharacter.
  if (firstKey != 0) text.push_back(static_cast<char>(firstKey >= 'a' && firstKey <= 'z' ? firstKey - 32 : firstKey));
  const auto show = [&] {
    console.GotoXY(column, row);
    console.Write(text);
    console.ClrEol();
  };
  show();
  const PromptKeys keys(console, console.Description().help.nameEntry, platform::InputHint::FileName());
  while (text.size() < 8) {
    const auto key = static_cast<std::uint8_t>(console.ReadUpperKey());
    // Esc is code 27, which Excluded drops, so it must be tested first; without escapable it is
    // simply ignored.
    if (key == key::kEsc && escapable) return {};
    if (Excluded(key)) continue;
    bool done = false;
    if (key == 8) {
      if (!text.empty()) text.pop_back();
    } else if (key == 13 || key == '.') {
      done = !text.empty();
    } else {
      text.push_back(static_cast<char>(key));
    }
    show();
    if (done) break;
  }
  text.push_back('.');
  text.append(extension);
  return text;
}

}  // namespace console
