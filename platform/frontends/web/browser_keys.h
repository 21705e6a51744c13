// The keyboard of the web page: a browser's key press (its `key` and `code` names
// and the modifiers held) turned into the codes a PC keyboard delivers, by the same
// table the window uses.  The key's own text decides what a character key types, so
// the user's keyboard layout counts; characters the programs' code page lacks are
// dropped.
#pragma once

#include <optional>
#include <string_view>

#include "platform/machine/pc_keyboard.h"

namespace platform::web {

struct BrowserKey {
  std::string_view key;   // KeyboardEvent.key: "a", "µ", "Enter", "F1", "ArrowUp", ...
  std::string_view code;  // KeyboardEvent.code: "KeyA", "Digit1", "Numpad7", ...
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool altGraph = false;  // the third-level shift: its text is the key
};

// The PC key for a key press; none for a key that gives the programs nothing
// (a lone modifier, Alt with a key that has no Alt code, a character outside the
// code page).
std::optional<PcKey> TranslateBrowserKey(const BrowserKey& key);

}  // namespace platform::web
