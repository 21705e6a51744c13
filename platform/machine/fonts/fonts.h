// Glyph data of the machine and of the programs.  One byte per scan line, the most
// significant bit the leftmost pixel, glyphs in code order.  The tables are made by
// tools/make_fonts from an openly licensed font and committed beside this header.
#pragma once

#include <cstdint>

namespace platform::fonts {

// The adapter's own text sets (code page 437), shown until a program loads its own.
extern const std::uint8_t kRom8x16[256 * 16];
extern const std::uint8_t kRom8x14[256 * 14];
// The adapter's 8x8 set used by graphics text: codes 0-127 always come from here;
// codes 128-255 come from the table the glyph vector points at, which starts as
// the upper half of this one.
extern const std::uint8_t kRom8x8[256 * 8];

// The programs' own text sets: codes 128-173 the Czech and Slovak letters of the
// Kamenicky arrangement, the rest as code page 437 (225 drawn as beta, 230 mu, 234 Omega).
extern const std::uint8_t kProgram8x16[256 * 16];
extern const std::uint8_t kProgram8x14[256 * 14];
// The programs' 8x8 glyphs for codes 128-173 (46 glyphs, 368 bytes), put in front of
// the previous table's codes 174-255 when graphics text needs them.
extern const std::uint8_t kProgram8x8Letters[46 * 8];

}  // namespace platform::fonts
