#include "platform/frontends/web/browser_keys.h"

#include "base/codepage.h"
#include "platform/machine/key_script.h"

namespace platform::web {

namespace {

struct NamedKey {
  std::string_view key;
  PcNamedKey name;
};

// KeyboardEvent.key names of the keys that type nothing.  The keypad with Num Lock
// off already arrives under the names of the cursor keys.
constexpr NamedKey kNamed[] = {
    {"Enter", PcNamedKey::Enter},   {"Escape", PcNamedKey::Escape},     {"Esc", PcNamedKey::Escape},
    {"Backspace", PcNamedKey::Backspace}, {"Tab", PcNamedKey::Tab},     {"F1", PcNamedKey::F1},
    {"F2", PcNamedKey::F2},         {"F3", PcNamedKey::F3},             {"F4", PcNamedKey::F4},
    {"F5", PcNamedKey::F5},         {"F6", PcNamedKey::F6},             {"F7", PcNamedKey::F7},
    {"F8", PcNamedKey::F8},         {"F9", PcNamedKey::F9},             {"F10", PcNamedKey::F10},
    {"F11", PcNamedKey::F11},       {"F12", PcNamedKey::F12},           {"Home", PcNamedKey::Home},
    {"ArrowUp", PcNamedKey::Up},    {"Up", PcNamedKey::Up},             {"PageUp", PcNamedKey::PageUp},
    {"ArrowLeft", PcNamedKey::Left}, {"Left", PcNamedKey::Left},        {"ArrowRight", PcNamedKey::Right},
    {"Right", PcNamedKey::Right},   {"End", PcNamedKey::End},           {"ArrowDown", PcNamedKey::Down},
    {"Down", PcNamedKey::Down},     {"PageDown", PcNamedKey::PageDown}, {"Insert", PcNamedKey::Insert},
    {"Delete", PcNamedKey::Delete}, {"Del", PcNamedKey::Delete},
};

// The character of a physical letter or digit-row key from its code name: 'a'..'z',
// '0'..'9', '-', '='; 0 for other keys.
char PhysicalChar(std::string_view code) {
  if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z')
    return static_cast<char>(code[3] - 'A' + 'a');
  if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9') return code[5];
  if (code == "Minus") return '-';
  if (code == "Equal") return '=';
  return 0;
}

// The one character a key types, or nothing when `key` is a name or several
// characters.  Malformed UTF-8 types nothing.
std::optional<char32_t> SingleCharacter(std::string_view key) {
  if (key.empty()) return std::nullopt;
  const auto* s = reinterpret_cast<const unsigned char*>(key.data());
  const std::size_t n = key.size();
  char32_t cp = s[0];
  std::size_t len = 1;
  if (cp >= 0xF0 && cp < 0xF8) {
    len = 4;
    cp &= 0x07;
  } else if (cp >= 0xE0 && cp < 0xF0) {
    len = 3;
    cp &= 0x0F;
  } else if (cp >= 0xC0 && cp < 0xE0) {
    len = 2;
    cp &= 0x1F;
  } else if (cp >= 0x80) {
    return std::nullopt;
  }
  if (n != len) return std::nullopt;
  for (std::size_t i = 1; i < len; ++i) {
    if ((s[i] & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (s[i] & 0x3F);
  }
  return cp;
}

char LowerAscii(char32_t c) {
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  return c < 128 ? static_cast<char>(c) : 0;
}

}  // namespace

std::optional<PcKey> TranslateBrowserKey(const BrowserKey& key) {
  // Windows reports the third-level shift as Ctrl and Alt together.
  const bool thirdLevel = key.altGraph;
  const bool alt = key.alt && !thirdLevel;
  const bool ctrl = key.ctrl && !thirdLevel;

  for (const NamedKey& k : kNamed)
    if (k.key == key.key) return NamedKeyCode(k.name, PcModifiers{key.shift, ctrl, alt});

  const std::optional<char32_t> typed = SingleCharacter(key.key);
  const char physical = PhysicalChar(key.code);
  if (alt && !ctrl) {
    // Alt with a letter or digit-row key whose text is the key's own character is the
    // Alt combination; other text (a layout's Option characters) is what counts.
    const bool ownChar = !typed || LowerAscii(*typed) == physical;
    if (physical != 0 && ownChar) {
      const std::uint8_t scanCode =
          physical >= 'a' && physical <= 'z' ? scan::AltLetter(physical) : AltDigitRowScan(physical);
      if (scanCode != 0) return PcKey{0, scanCode};
    }
    if (ownChar) return std::nullopt;
  } else if (ctrl && !alt) {
    const char letter = typed ? LowerAscii(*typed) : 0;
    if (letter >= 'a' && letter <= 'z') return PcKey{static_cast<std::uint8_t>(letter - 'a' + 1), 0};
    return std::nullopt;
  } else if (ctrl && alt) {
    return std::nullopt;
  }
  if (!typed || *typed < 32 || *typed == 127) return std::nullopt;
  const std::optional<std::uint8_t> code = base::UnicodeToCode(*typed);
  if (!code || *code == 0) return std::nullopt;
  return PcKey{*code, 0};
}

}  // namespace platform::web
