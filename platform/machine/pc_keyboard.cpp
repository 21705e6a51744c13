/*
 * Turns a named key and its held modifiers into the pair of codes a program reads. Keys with a
 * character code are answered by a switch, the rest by a linear search through a table with one
 * scan code per modifier, and the Alt digit row by arithmetic on the character. No state is kept
 * between calls.
 */
#include "platform/machine/pc_keyboard.h"

namespace platform {

namespace {

// Scan codes of keys that type nothing, with their Shift, Ctrl and Alt variants
// (0 where the PC gives no code for the combination).
struct ExtendedKey {
  PcNamedKey key;
  std::uint8_t plain, shift, ctrl, alt;
};

constexpr ExtendedKey kExtended[] = {
    {PcNamedKey::F1, 59, 84, 94, 104},     {PcNamedKey::F2, 60, 85, 95, 105},
    {PcNamedKey::F3, 61, 86, 96, 106},     {PcNamedKey::F4, 62, 87, 97, 107},
    {PcNamedKey::F5, 63, 88, 98, 108},     {PcNamedKey::F6, 64, 89, 99, 109},
    {PcNamedKey::F7, 65, 90, 100, 110},    {PcNamedKey::F8, 66, 91, 101, 111},
    {PcNamedKey::F9, 67, 92, 102, 112},    {PcNamedKey::F10, 68, 93, 103, 113},
    {PcNamedKey::F11, 133, 135, 137, 139}, {PcNamedKey::F12, 134, 136, 138, 140},
    {PcNamedKey::Home, 71, 71, 119, 0},    {PcNamedKey::Up, 72, 72, 0, 0},
    {PcNamedKey::PageUp, 73, 73, 132, 0},  {PcNamedKey::Left, 75, 75, 115, 0},
    {PcNamedKey::Right, 77, 77, 116, 0},   {PcNamedKey::End, 79, 79, 117, 0},
    {PcNamedKey::Down, 80, 80, 0, 0},      {PcNamedKey::PageDown, 81, 81, 118, 0},
    {PcNamedKey::Insert, 82, 82, 0, 0},    {PcNamedKey::Delete, 83, 83, 0, 0},
};

}  // namespace

std::optional<PcKey> NamedKeyCode(PcNamedKey key, PcModifiers mods) {
  switch (key) {
    case PcNamedKey::Enter:
      return PcKey{static_cast<std::uint8_t>(mods.ctrl ? 10 : 13), 0};
    case PcNamedKey::Escape:
      return PcKey{27, 0};
    case PcNamedKey::Backspace:
      return PcKey{static_cast<std::uint8_t>(mods.ctrl ? 127 : 8), 0};
    case PcNamedKey::Tab:
      return mods.shift ? PcKey{0, 15} : PcKey{9, 0};
    default:
      break;
  }
  for (const ExtendedKey& k : kExtended) {
    if (k.key != key) continue;
    // Alt outranks Ctrl and Ctrl outranks Shift, so one column decides however many are held:
    // Ctrl+Shift+F1 gives 94. Alt+Home finds 0 and yields no key, never the pair 0, 0.
    const std::uint8_t scan = mods.alt ? k.alt : mods.ctrl ? k.ctrl : mods.shift ? k.shift : k.plain;
    if (scan == 0) return std::nullopt;
    return PcKey{0, scan};
  }
  return std::nullopt;
}

std::uint8_t AltDigitRowScan(char c) {
  // '1' to '9' run from 120 to 128, so '3' gives 122; '0' follows '9' here and has to be tested
  // apart.
  if (c >= '1' && c <= '9') return static_cast<std::uint8_t>(120 + (c - '1'));
  if (c == '0') return 129;
  if (c == '-') return 130;
  if (c == '=') return 131;
  return 0;
}

}  // namespace platform
