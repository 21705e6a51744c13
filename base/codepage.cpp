// The programs' code page: PC pictures for 1-31 and 127, the Kamenicky (KEYBCS2)
// Czech and Slovak letters for 128-173, code page 437 for 174-255 (225 as beta).
#include "base/codepage.h"

#include <array>

namespace base {
namespace {

// Codes 0-31: 0 is a blank, 1-31 the pictures of code page 437.
constexpr char32_t kLow[32] = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
};

// Codes 128-255.
constexpr char32_t kHigh[128] = {
    // 128-143: Kamenicky
    U'\u010C', U'\u00FC', U'\u00E9', U'\u010F', U'\u00E4', U'\u010E', U'\u0164', U'\u010D',  // Č ü é ď ä Ď Ť č
    U'\u011B', U'\u011A', U'\u0139', U'\u00CD', U'\u013E', U'\u013A', U'\u00C4', U'\u00C1',  // ě Ě Ĺ Í ľ ĺ Ä Á
    // 144-159
    U'\u00C9', U'\u017E', U'\u017D', U'\u00F4', U'\u00F6', U'\u00D3', U'\u016F', U'\u00DA',  // É ž Ž ô ö Ó ů Ú
    U'\u00FD', U'\u00D6', U'\u00DC', U'\u0160', U'\u013D', U'\u00DD', U'\u0158', U'\u0165',  // ý Ö Ü Š Ľ Ý Ř ť
    // 160-175 (174 and 175 are the same in both code pages)
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u0148', U'\u0147', U'\u016E', U'\u00D4',  // á í ó ú ň Ň Ů Ô
    U'\u0161', U'\u0159', U'\u0155', U'\u0154', U'\u00BC', U'\u00A7', U'\u00AB', U'\u00BB',  // š ř ŕ Ŕ ¼ § « »
    // 176-191: code page 437 from here on
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',
    // 192-207
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    // 208-223
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',
    // 224-239: α β Γ π Σ σ µ τ Φ Θ Ω δ ∞ φ ε ∩
    U'\u03B1', U'\u03B2', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',
    // 240-255: ≡ ± ≥ ≤ ⌠ ⌡ ÷ ≈ ° ∙ · √ ⁿ ² ■ no-break space
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0',
};

// Extra reverse mappings for lookalikes that are unambiguous.
struct Alias {
  char32_t ch;
  std::uint8_t code;
};
constexpr Alias kAliases[] = {
    {U'\u03BC', 230},  // Greek small mu for the micro sign
    {U'\u2126', 234},  // ohm sign for Greek capital omega
    {U'\u00DF', 225},  // sharp s, the glyph code page 437 has at 225
};

}  // namespace

char32_t CodeToUnicode(std::uint8_t code) {
  if (code < 32) return kLow[code];
  if (code < 127) return static_cast<char32_t>(code);
  if (code == 127) return U'\u2302';
  return kHigh[code - 128];
}

std::optional<std::uint8_t> UnicodeToCode(char32_t ch) {
  if (ch >= 32 && ch < 127) return static_cast<std::uint8_t>(ch);
  if (ch < 0x80 || ch == 0xA0) return std::nullopt;  // controls, DEL; no-break space
  if (ch == U'\u2302') return 127;
  for (int i = 0; i < 128; ++i) {
    if (kHigh[i] == ch) return static_cast<std::uint8_t>(128 + i);
  }
  for (const Alias& a : kAliases) {
    if (a.ch == ch) return a.code;
  }
  return std::nullopt;
}

void AppendUtf8(std::string& out, std::uint8_t code) {
  const char32_t c = CodeToUnicode(code);
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string CodesToUtf8(const std::string& codes) {
  std::string out;
  out.reserve(codes.size() * 3);
  for (char c : codes) AppendUtf8(out, static_cast<std::uint8_t>(c));
  return out;
}

}  // namespace base
