// The programs' code page and Unicode.  Codes 0 and 32 are blanks, 1-31 and 127 the
// PC pictures (smiley ... triangle, house), 128-173 the Czech/Slovak letters of the
// Kamenicky arrangement, 174-255 code page 437 with 225 as beta.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace base {

// The Unicode code point shown for a code (0 gives U+0020).
char32_t CodeToUnicode(std::uint8_t code);
// The code of a Unicode character typed or scripted, if the code page has it.
// Control characters 1-31 are not looked up here (they are keys, not glyphs).
std::optional<std::uint8_t> UnicodeToCode(char32_t ch);
// Appends the UTF-8 form of one code.
void AppendUtf8(std::string& out, std::uint8_t code);
// The UTF-8 form of a string of codes.
std::string CodesToUtf8(const std::string& codes);

}  // namespace base
