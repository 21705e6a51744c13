/*
 * Turns SDL key presses and typed text into the codes handed to the sink. KeyDown sends the named
 * keys and Ctrl with a letter at once, parks Alt with a letter or digit-row key, and leaves plain
 * characters to TextInput. A parked key is settled by the text that follows, by the next key press
 * or by Flush, so the caller has to call Flush once its waiting events are used up.
 */
#include "platform/frontends/window/keymap.h"

#include <cctype>

#include "base/codepage.h"
#include "platform/machine/key_script.h"
#include "platform/machine/pc_keyboard.h"

namespace platform::window {

namespace {

// The keys that type nothing, by the name the shared PC keyboard table knows them.
struct NamedKey {
  SDL_Keycode key;
  PcNamedKey name;
};

constexpr NamedKey kNamed[] = {
    {SDLK_RETURN, PcNamedKey::Enter},   {SDLK_KP_ENTER, PcNamedKey::Enter}, {SDLK_ESCAPE, PcNamedKey::Escape},
    {SDLK_BACKSPACE, PcNamedKey::Backspace}, {SDLK_TAB, PcNamedKey::Tab},   {SDLK_F1, PcNamedKey::F1},
    {SDLK_F2, PcNamedKey::F2},          {SDLK_F3, PcNamedKey::F3},          {SDLK_F4, PcNamedKey::F4},
    {SDLK_F5, PcNamedKey::F5},          {SDLK_F6, PcNamedKey::F6},          {SDLK_F7, PcNamedKey::F7},
    {SDLK_F8, PcNamedKey::F8},          {SDLK_F9, PcNamedKey::F9},          {SDLK_F10, PcNamedKey::F10},
    {SDLK_F11, PcNamedKey::F11},        {SDLK_F12, PcNamedKey::F12},        {SDLK_HOME, PcNamedKey::Home},
    {SDLK_UP, PcNamedKey::Up},          {SDLK_PAGEUP, PcNamedKey::PageUp},  {SDLK_LEFT, PcNamedKey::Left},
    {SDLK_RIGHT, PcNamedKey::Right},    {SDLK_END, PcNamedKey::End},        {SDLK_DOWN, PcNamedKey::Down},
    {SDLK_PAGEDOWN, PcNamedKey::PageDown}, {SDLK_INSERT, PcNamedKey::Insert}, {SDLK_DELETE, PcNamedKey::Delete},
};

// The keypad with Num Lock off acts as the cursor keys.
struct KeypadKey {
  SDL_Keycode key;
  SDL_Keycode acts;
};
constexpr KeypadKey kKeypad[] = {
    {SDLK_KP_7, SDLK_HOME}, {SDLK_KP_8, SDLK_UP},     {SDLK_KP_9, SDLK_PAGEUP}, {SDLK_KP_4, SDLK_LEFT},
    {SDLK_KP_6, SDLK_RIGHT}, {SDLK_KP_1, SDLK_END},   {SDLK_KP_2, SDLK_DOWN},   {SDLK_KP_3, SDLK_PAGEDOWN},
    {SDLK_KP_0, SDLK_INSERT}, {SDLK_KP_PERIOD, SDLK_DELETE},
};

// Goes by the key's position, so Alt with a digit works on layouts whose top row types something
// else. SDL numbers the keys 1 to 9 and then 0 in sequence: the 0 key lies 9 places after the 1
// key and gives kChars[9], '0'.
char DigitRowChar(SDL_Scancode scancode) {
  static constexpr char kChars[] = "1234567890";
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0) return kChars[scancode - SDL_SCANCODE_1];
  if (scancode == SDL_SCANCODE_MINUS) return '-';
  if (scancode == SDL_SCANCODE_EQUALS) return '=';
  return 0;
}

// Decodes one UTF-8 sequence at s; returns its length (0 at the end, 1 for a
// malformed byte, which then stands for no character).
int DecodeUtf8(const unsigned char* s, char32_t& out) {
  out = 0;
  if (s[0] == 0) return 0;
  int len = 1;
  char32_t cp = s[0];
  if (cp >= 0xF0 && cp < 0xF8) {
    len = 4;
    cp &= 0x07;
  } else if (cp >= 0xE0) {
    len = 3;
    cp &= 0x0F;
  } else if (cp >= 0xC0) {
    len = 2;
    cp &= 0x1F;
  } else if (cp >= 0x80) {
    return 1;
  }
  for (int i = 1; i < len; ++i) {
    if ((s[i] & 0xC0) != 0x80) return i;  // truncated: skip what was read
    cp = (cp << 6) | (s[i] & 0x3F);
  }
  out = cp;
  return len;
}

}  // namespace

void KeyTranslator::KeyDown(const SDL_Keysym& key) {
  // A parked Alt key goes out first, so the keys arrive in the order they were pressed.
  Flush();
  const Uint16 mod = key.mod;
  const bool shift = (mod & KMOD_SHIFT) != 0;
  const bool ctrl = (mod & KMOD_CTRL) != 0;
  // Alt together with KMOD_MODE (AltGr) does not count as Alt: such a key types a third-level
  // character.
  const bool alt = (mod & KMOD_ALT) != 0 && (mod & KMOD_MODE) == 0;

  SDL_Keycode sym = key.sym;
  if ((mod & KMOD_NUM) == 0) {
    for (const KeypadKey& k : kKeypad)
      if (k.key == sym) sym = k.acts;
  }

  for (const NamedKey& k : kNamed) {
    if (k.key != sym) continue;
    // A modifier combination without a code sends nothing, yet the key is used up here.
    if (const std::optional<PcKey> pc = NamedKeyCode(k.name, PcModifiers{shift, ctrl, alt})) Emit(pc->code, pc->scan);
    return;
  }

  const bool letter = sym >= SDLK_a && sym <= SDLK_z;
  if (alt && !ctrl) {
    if (letter) {
      pendingChar_ = static_cast<char>(sym);
      pendingAltScan_ = scan::AltLetter(pendingChar_);
    } else if (const std::uint8_t digitScan = AltDigitRowScan(DigitRowChar(key.scancode)); digitScan != 0) {
      pendingChar_ = DigitRowChar(key.scancode);
      pendingAltScan_ = digitScan;
    }
    return;
  }
  // Ctrl-A gives 1, Ctrl-C gives 3 and Ctrl-Z gives 26.
  if (ctrl && !alt && letter) Emit(static_cast<std::uint8_t>(sym - SDLK_a + 1));
  // Everything else types text, which arrives as a text-input event.
}

void KeyTranslator::TextInput(const char* utf8) {
  const auto* s = reinterpret_cast<const unsigned char*>(utf8);
  if (pendingAltScan_ != 0) {
    char32_t cp = 0;
    const int len = DecodeUtf8(s, cp);
    // The text must be that one ASCII character with nothing after it; tolower lets a Q typed with
    // Shift or Caps Lock match the parked q.
    const bool ownChar = len > 0 && s[len] == 0 && cp < 128 &&
                         std::tolower(static_cast<int>(cp)) == static_cast<unsigned char>(pendingChar_);
    if (ownChar) {
      Flush();
      return;
    }
    pendingAltScan_ = 0;  // a third-level character: the text is the key
  }
  for (;;) {
    char32_t cp = 0;
    const int len = DecodeUtf8(s, cp);
    if (len == 0) break;
    s += len;
    // This also drops malformed bytes, which decode to 0.
    if (cp < 32 || cp == 127) continue;
    // Code 0 is held back because it marks an extended key.
    if (const std::optional<std::uint8_t> code = base::UnicodeToCode(cp); code && *code != 0) Emit(*code);
  }
}

void KeyTranslator::Flush() {
  if (pendingAltScan_ == 0) return;
  const std::uint8_t scanCode = pendingAltScan_;
  pendingAltScan_ = 0;
  Emit(0, scanCode);
}

}  // namespace platform::window
