// Turning the bytes a terminal sends into the PC's key codes: printable characters
// and UTF-8 letters through the code page, control keys, the escape sequences of
// cursor, editing and function keys, and Alt with a letter (sent as an Esc prefix or
// with the eighth bit set) as the extended scan code.  Terminal replies that arrive
// on the same line (device attributes, graphics answers) are dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::terminal {

// One PC key: a character code, or code 0 and the scan code of an extended key.
struct PcKey {
  std::uint8_t code = 0;
  std::uint8_t scan = 0;
  friend bool operator==(const PcKey&, const PcKey&) = default;
};

// A sequence the terminal's own description names for a key.
struct KeySequence {
  std::string bytes;
  PcKey key;
};

// How long an Esc may wait for the rest of its sequence before it counts as the Esc
// key by itself.
inline constexpr int kLoneEscapeMs = 50;

// Decodes the whole keys at the front of `bytes` into `out` and returns how many
// bytes they took.  What is left is the start of a sequence or character that needs
// more bytes; the caller keeps it and, once kLoneEscapeMs have passed without more,
// calls again with `final` set: then an unfinished Esc sequence gives Esc (27) and
// its remaining bytes count as typed characters.  `terminalKeys` come first where
// they match.
std::size_t DecodeKeys(std::string_view bytes, bool final, std::span<const KeySequence> terminalKeys,
                       std::vector<PcKey>& out);

}  // namespace platform::terminal
