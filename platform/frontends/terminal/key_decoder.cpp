#include "platform/frontends/terminal/key_decoder.h"

#include <algorithm>

#include "base/codepage.h"
#include "platform/machine/key_script.h"

namespace platform::terminal {

namespace {

constexpr char kEsc = '\x1b';
constexpr std::uint8_t kShiftTab = 15;
constexpr std::uint8_t kF11 = 133;
constexpr std::uint8_t kF12 = 134;

PcKey Extended(std::uint8_t scanCode) { return PcKey{0, scanCode}; }
PcKey Function(int n) { return Extended(static_cast<std::uint8_t>(scan::kF1 + n - 1)); }

bool IsLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

PcKey AltOf(unsigned char letter) {
  const char upper = static_cast<char>(letter >= 'a' ? letter - 'a' + 'A' : letter);
  return Extended(scan::AltLetter(upper));
}

// The result of decoding one key: the bytes it took, 0 when more bytes are needed.
struct Step {
  std::size_t length = 0;
};
constexpr Step kNeedMore{0};

// An Esc sequence cut short once no more bytes are coming: Alt with the letter that
// follows, else Esc by itself.
Step LoneEscape(std::string_view s, std::vector<PcKey>& out) {
  if (s.size() >= 2 && IsLetter(static_cast<unsigned char>(s[1]))) {
    out.push_back(AltOf(static_cast<unsigned char>(s[1])));
    return Step{2};
  }
  out.push_back(PcKey{27, 0});
  return Step{1};
}

// Keys ending in '~': ESC [ n ~.
bool TildeKey(int n, PcKey& key) {
  switch (n) {
    case 1: case 7: key = Extended(scan::kHome); return true;
    case 2: key = Extended(scan::kIns); return true;
    case 3: key = Extended(scan::kDel); return true;
    case 4: case 8: key = Extended(scan::kEnd); return true;
    case 5: key = Extended(scan::kPgUp); return true;
    case 6: key = Extended(scan::kPgDn); return true;
    case 23: key = Extended(kF11); return true;
    case 24: key = Extended(kF12); return true;
    default: break;
  }
  if (n >= 11 && n <= 15) {
    key = Function(n - 10);
    return true;
  }
  if (n >= 17 && n <= 21) {
    key = Function(n - 11);
    return true;
  }
  return false;
}

// Keys named by a final letter (after ESC [ or ESC O); modifiers are not told apart.
bool LetterKey(char final, PcKey& key) {
  switch (final) {
    case 'A': key = Extended(scan::kUp); return true;
    case 'B': key = Extended(scan::kDown); return true;
    case 'C': key = Extended(scan::kRight); return true;
    case 'D': key = Extended(scan::kLeft); return true;
    case 'H': key = Extended(scan::kHome); return true;
    case 'F': key = Extended(scan::kEnd); return true;
    case 'P': key = Function(1); return true;
    case 'Q': key = Function(2); return true;
    case 'R': key = Function(3); return true;
    case 'S': key = Function(4); return true;
    case 'Z': key = Extended(kShiftTab); return true;
    default: return false;
  }
}

// ESC [ ...: parameters, intermediates and a final byte.
Step DecodeCsi(std::string_view s, bool final, std::vector<PcKey>& out) {
  // The Linux console's F1-F5: ESC [ [ A..E.
  if (s.size() >= 3 && s[2] == '[') {
    if (s.size() < 4) return final ? LoneEscape(s, out) : kNeedMore;
    if (s[3] >= 'A' && s[3] <= 'E') out.push_back(Function(s[3] - 'A' + 1));
    return Step{4};
  }
  std::size_t j = 2;
  while (j < s.size() && s[j] >= 0x30 && s[j] <= 0x3F) ++j;
  const std::size_t paramsEnd = j;
  while (j < s.size() && s[j] >= 0x20 && s[j] <= 0x2F) ++j;
  if (j >= s.size()) return final ? LoneEscape(s, out) : kNeedMore;
  const char last = s[j];
  if (last < 0x40 || last > 0x7E) return LoneEscape(s, out);  // not a sequence after all
  const Step whole{j + 1};

  const std::string_view params = s.substr(2, paramsEnd - 2);
  if (!params.empty() && params[0] >= '<' && params[0] <= '?') return whole;  // a terminal's reply
  // The first parameter, held at 9999 (no key) however many digits follow.
  int first = -1;
  for (std::size_t k = 0; k < params.size() && params[k] >= '0' && params[k] <= '9'; ++k)
    first = std::min(9999, (first < 0 ? 0 : first * 10) + (params[k] - '0'));

  PcKey key;
  if (last == '~') {
    if (TildeKey(first, key)) out.push_back(key);
  } else if (last == 'R' && first > 1) {
    // a cursor position report, not F3
  } else if (LetterKey(last, key)) {
    out.push_back(key);
  }
  return whole;
}

// ESC O x: cursor keys, F1-F4 and the keypad in application mode.
Step DecodeSs3(std::string_view s, bool final, std::vector<PcKey>& out) {
  if (s.size() < 3) return final ? LoneEscape(s, out) : kNeedMore;
  const char c = s[2];
  PcKey key;
  if (c == 'M') {
    out.push_back(PcKey{13, 0});
  } else if (c >= 'j' && c <= 'y') {
    static constexpr char kKeypad[] = "*+,-./0123456789";
    out.push_back(PcKey{static_cast<std::uint8_t>(kKeypad[c - 'j']), 0});
  } else if (LetterKey(c, key)) {
    out.push_back(key);
  }
  return Step{3};
}

// ESC _ ... ESC \ (an application program command, as graphics replies come).
Step DecodeString(std::string_view s, bool final) {
  for (std::size_t j = 2; j < s.size(); ++j) {
    if (s[j] == '\x07') return Step{j + 1};
    if (s[j] == kEsc && j + 1 < s.size() && s[j + 1] == '\\') return Step{j + 2};
  }
  return final ? Step{s.size()} : kNeedMore;
}

Step DecodeEscape(std::string_view s, bool final, std::vector<PcKey>& out) {
  if (s.size() < 2) return final ? LoneEscape(s, out) : kNeedMore;
  const unsigned char c = static_cast<unsigned char>(s[1]);
  if (c == '[') return DecodeCsi(s, final, out);
  if (c == 'O') return DecodeSs3(s, final, out);
  if (c == '_') return DecodeString(s, final);
  if (IsLetter(c)) {
    out.push_back(AltOf(c));
    return Step{2};
  }
  out.push_back(PcKey{27, 0});
  return Step{1};
}

// A byte with the eighth bit set that does not start a UTF-8 character: Meta.
Step DecodeMeta(unsigned char b, std::vector<PcKey>& out) {
  const unsigned char low = b & 0x7F;
  if (IsLetter(low)) out.push_back(AltOf(low));
  return Step{1};
}

Step DecodeUtf8(std::string_view s, bool final, std::vector<PcKey>& out) {
  const unsigned char lead = static_cast<unsigned char>(s[0]);
  std::size_t length = 0;
  char32_t cp = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07;
  } else {
    return DecodeMeta(lead, out);
  }
  for (std::size_t k = 1; k < length; ++k) {
    if (k >= s.size()) return final ? DecodeMeta(lead, out) : kNeedMore;
    const unsigned char next = static_cast<unsigned char>(s[k]);
    if ((next & 0xC0) != 0x80) return DecodeMeta(lead, out);
    cp = (cp << 6) | (next & 0x3F);
  }
  if (const auto code = base::UnicodeToCode(cp); code && *code != 0) out.push_back(PcKey{*code, 0});
  return Step{length};
}

Step DecodeOne(std::string_view s, bool final, std::span<const KeySequence> terminalKeys,
               std::vector<PcKey>& out) {
  const KeySequence* match = nullptr;
  bool longerPossible = false;
  for (const KeySequence& k : terminalKeys) {
    if (k.bytes.empty()) continue;
    if (s.starts_with(k.bytes)) {
      if (match == nullptr || k.bytes.size() > match->bytes.size()) match = &k;
    } else if (k.bytes.size() > s.size() && std::string_view(k.bytes).starts_with(s)) {
      longerPossible = true;
    }
  }
  if (longerPossible && !final) return kNeedMore;
  if (match != nullptr) {
    out.push_back(match->key);
    return Step{match->bytes.size()};
  }

  const unsigned char b = static_cast<unsigned char>(s[0]);
  if (b == 0x1B) return DecodeEscape(s, final, out);
  if (b >= 0x80) return DecodeUtf8(s, final, out);
  if (b == 0) return Step{1};  // Ctrl-Space: nothing the PC would deliver as a plain code
  if (b == '\n') {
    out.push_back(PcKey{13, 0});
  } else if (b == 0x7F) {
    out.push_back(PcKey{8, 0});  // the Backspace key of most terminals
  } else {
    out.push_back(PcKey{b, 0});
  }
  return Step{1};
}

}  // namespace

std::size_t DecodeKeys(std::string_view bytes, bool final, std::span<const KeySequence> terminalKeys,
                       std::vector<PcKey>& out) {
  std::size_t used = 0;
  while (used < bytes.size()) {
    const Step step = DecodeOne(bytes.substr(used), final, terminalKeys, out);
    if (step.length == 0) break;
    used += step.length;
  }
  return used;
}

}  // namespace platform::terminal
