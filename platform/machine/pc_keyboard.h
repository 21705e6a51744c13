// The PC keyboard's codes for keys that type no character: Enter, Esc, Backspace,
// Tab, the function keys and the cursor block, with their Shift, Ctrl and Alt
// variants, and Alt with the keys of the digit row.  Every front-end that reads a
// real keyboard (the window, the web page) names the key it saw and takes the code
// from here, so all of them deliver the same codes.
#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// What the program reads for one key: a character, or 0 and a scan code.
struct PcKey {
  std::uint8_t code = 0;  // the character, or 0 for an extended key
  std::uint8_t scan = 0;  // the scan code of an extended key
  bool operator==(const PcKey&) const = default;
};

enum class PcNamedKey {
  Enter, Escape, Backspace, Tab,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Home, Up, PageUp, Left, Right, End, Down, PageDown, Insert, Delete,
};

struct PcModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// The code of a named key with the modifiers held; none where the PC gives no code
// for the combination (Ctrl with Up, Alt with Home, ...).
std::optional<PcKey> NamedKeyCode(PcNamedKey key, PcModifiers mods);

// The scan code of Alt with the digit-row key that types `c` ('1'..'9', '0', '-',
// '='); 0 for other characters.
std::uint8_t AltDigitRowScan(char c);

}  // namespace platform
