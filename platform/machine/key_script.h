// Key scripts: the keys a run types, written as UTF-8 text.  Every character stands
// for itself (mapped to the code page); line breaks are layout only; "{{" types "{".
// Tokens in braces name keys ({Enter}, {F1}, {Alt-M}, {Chr 65}, ...), comments
// ({# ...}), a key pressed while the program computes ({busy N}) and snapshots
// ({snap NAME}).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ScriptItem {
  enum class Kind { Key, Snap };
  Kind kind = Kind::Key;
  std::uint8_t code = 0;      // the character, or 0 for an extended key
  std::uint8_t scan = 0;      // the scan code of an extended key
  bool busy = false;          // found by a key test while the program computes
  int busyTests = 0;          // tests that find nothing before this key is found
  std::string snapName;       // Kind::Snap
};

struct KeyScriptError {
  int line = 0;
  int column = 0;
  std::string message;
  std::string Text() const;
};

// What a parse cost: the characters of the script it looked at to find where each
// key, token and line ends, counted so that a test can hold the parse to one look
// at each character, however long the lines.
struct KeyScriptCost {
  std::size_t charactersScanned = 0;
};

// Parses a script; on error returns false and fills `error`.
bool ParseKeyScript(std::string_view text, std::vector<ScriptItem>& items, KeyScriptError& error,
                    KeyScriptCost* cost = nullptr);

// Scan codes of the named extended keys.
namespace scan {
inline constexpr std::uint8_t kUp = 72, kDown = 80, kLeft = 75, kRight = 77, kPgUp = 73, kPgDn = 81,
                              kHome = 71, kEnd = 79, kIns = 82, kDel = 83, kF1 = 59;
// The scan code of Alt with a letter A-Z, 0 for other characters.
std::uint8_t AltLetter(char letter);
}  // namespace scan

}  // namespace platform
