// The code page and the glyph tables of the platform.
#include <gtest/gtest.h>
#include <iconv.h>

#include <bit>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/codepage.h"
#include "platform/machine/fonts/fonts.h"

namespace {

using base::CodeToUnicode;
using base::UnicodeToCode;
namespace fonts = platform::fonts;

// Code page 437 as the C library's converter knows it: an independent table to
// compare the programs' code page and the ROM sets with.  Codes below 32 and 127
// come out as control characters there.
char32_t Cp437(int code) {
  static const std::vector<char32_t> table = [] {
    std::vector<char32_t> t(256, 0);
    iconv_t cd = iconv_open("UTF-32LE", "IBM437");
    if (cd == reinterpret_cast<iconv_t>(-1)) return t;
    for (int c = 0; c < 256; ++c) {
      char in = static_cast<char>(c);
      unsigned char out[4] = {};
      char* ip = &in;
      char* op = reinterpret_cast<char*>(out);
      std::size_t inLeft = 1, outLeft = 4;
      if (iconv(cd, &ip, &inLeft, &op, &outLeft) != static_cast<std::size_t>(-1) && outLeft == 0) {
        t[c] = static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
      }
    }
    iconv_close(cd);
    return t;
  }();
  return table[static_cast<std::size_t>(code)];
}

// The accented letters of the Czech and Slovak alphabets.
const std::u32string kCzechSlovak = U"ÁÄČĎÉĚÍĹĽŇÓÔŔŘŠŤÚŮÝŽáäčďéěíĺľňóôŕřšťúůýž";

// ---------------------------------------------------------------------------
// Code page

TEST(CodePage, TheConverterKnowsCodePage437) {
  ASSERT_EQ(U'Ç', Cp437(128)) << "the C library's IBM437 converter is missing";
  ASSERT_EQ(U'■', Cp437(254));
}

// Codes 128-173: every Czech and Slovak accented letter exactly once; the letters
// that code page 437 has there stay in their places (ü, é, ä, Ä, É, ô, ö, Ö, Ü, á,
// í, ó, ú); every code is a letter, but for the two signs at its end.
TEST(CodePage, CzechAndSlovakLettersAt128To173) {
  std::map<char32_t, int> at;
  for (int c = 128; c < 174; ++c) at[CodeToUnicode(static_cast<std::uint8_t>(c))] = c;
  EXPECT_EQ(at.size(), 46u) << "46 different characters";
  for (char32_t letter : kCzechSlovak) EXPECT_TRUE(at.count(letter)) << static_cast<unsigned>(letter);
  int kept = 0;
  for (int c = 128; c < 174; ++c) {
    const char32_t dos = Cp437(c);
    const bool alphabet = kCzechSlovak.find(dos) != std::u32string::npos || dos == U'ü' || dos == U'Ü' ||
                          dos == U'ö' || dos == U'Ö';
    if (alphabet) {
      EXPECT_EQ(dos, CodeToUnicode(static_cast<std::uint8_t>(c))) << "code " << c;
      ++kept;
    }
  }
  EXPECT_EQ(kept, 13);
  EXPECT_EQ(CodeToUnicode(172), U'¼');
  EXPECT_EQ(CodeToUnicode(173), U'§');
}

TEST(CodePage, NamedCodes) {
  EXPECT_EQ(CodeToUnicode(128), U'Č');
  EXPECT_EQ(CodeToUnicode(169), U'ř');
  EXPECT_EQ(CodeToUnicode(157), U'Ý');
  EXPECT_EQ(CodeToUnicode(230), U'\u00B5');  // micro sign
  EXPECT_EQ(CodeToUnicode(234), U'\u03A9');  // Omega
  EXPECT_EQ(CodeToUnicode(225), U'\u03B2');  // beta
  EXPECT_EQ(CodeToUnicode(16), U'\u25BA');
  EXPECT_EQ(CodeToUnicode(17), U'\u25C4');
  EXPECT_EQ(CodeToUnicode(176), U'\u2591');
  EXPECT_EQ(CodeToUnicode(179), U'\u2502');
  EXPECT_EQ(CodeToUnicode(196), U'\u2500');
  EXPECT_EQ(CodeToUnicode(186), U'\u2551');
  EXPECT_EQ(CodeToUnicode(174), U'«');
  EXPECT_EQ(CodeToUnicode(175), U'»');
  EXPECT_EQ(CodeToUnicode(219), U'\u2588');
  EXPECT_EQ(CodeToUnicode(254), U'\u25A0');
  EXPECT_EQ(CodeToUnicode(127), U'\u2302');
  EXPECT_EQ(CodeToUnicode(1), U'\u263A');
  EXPECT_EQ(CodeToUnicode(31), U'\u25BC');
  EXPECT_EQ(CodeToUnicode(0), U' ');
  EXPECT_EQ(CodeToUnicode(32), U' ');
  EXPECT_EQ(CodeToUnicode(65), U'A');
}

// Codes 1-31 are pictures, not controls: each a different printable character.
TEST(CodePage, LowCodesArePictures) {
  std::map<char32_t, int> seen;
  for (int c = 1; c < 32; ++c) {
    const char32_t u = CodeToUnicode(static_cast<std::uint8_t>(c));
    EXPECT_GE(u, 0xA0u) << c;
    EXPECT_TRUE(seen.emplace(u, c).second) << c;
  }
  EXPECT_EQ(CodeToUnicode(30), U'▲');
  EXPECT_EQ(CodeToUnicode(31), U'▼');
}

// Codes 32-126 are ASCII; 174-255 code page 437, but 225 drawn as beta.
TEST(CodePage, AsciiAndTheUpperHalfOfCodePage437) {
  for (int c = 32; c < 127; ++c) EXPECT_EQ(CodeToUnicode(static_cast<std::uint8_t>(c)), static_cast<char32_t>(c)) << c;
  for (int c = 174; c < 256; ++c) {
    const char32_t want = c == 225 ? U'β' : Cp437(c);
    EXPECT_EQ(CodeToUnicode(static_cast<std::uint8_t>(c)), want) << c;
  }
}

TEST(CodePage, RoundTripsEveryUniqueCode) {
  std::map<char32_t, int> uses;
  for (int c = 1; c < 256; ++c) ++uses[CodeToUnicode(static_cast<std::uint8_t>(c))];
  int checked = 0;
  for (int c = 1; c < 256; ++c) {
    const char32_t u = CodeToUnicode(static_cast<std::uint8_t>(c));
    if (uses[u] != 1 || c < 32 || u == U'\u00A0') continue;
    const auto back = UnicodeToCode(u);
    ASSERT_TRUE(back.has_value()) << "code " << c;
    EXPECT_EQ(*back, c);
    ++checked;
  }
  EXPECT_EQ(checked, 254 - 32);  // 32..254 but 173, whose section sign 21 shares
  // The only Unicode shared by two codes 1..255 is the section sign (21 and 173).
  for (const auto& [u, n] : uses) {
    if (n > 1) {
      EXPECT_EQ(u, U'§');
    }
  }
  EXPECT_EQ(UnicodeToCode(U'§'), std::optional<std::uint8_t>(173));
}

TEST(CodePage, ControlsAndPicturesAreNotLookedUp) {
  for (char32_t u = 0; u < 32; ++u) EXPECT_FALSE(UnicodeToCode(u).has_value()) << static_cast<unsigned>(u);
  EXPECT_FALSE(UnicodeToCode(0x7F).has_value());
  EXPECT_FALSE(UnicodeToCode(U'☺').has_value());
  EXPECT_FALSE(UnicodeToCode(U'►').has_value());
  EXPECT_FALSE(UnicodeToCode(U'\u00A0').has_value());
  EXPECT_FALSE(UnicodeToCode(U'€').has_value());
  EXPECT_FALSE(UnicodeToCode(U'Ç').has_value());  // code page 437 128, not in the programs' set
}

TEST(CodePage, Lookalikes) {
  EXPECT_EQ(UnicodeToCode(U'\u00B5'), std::optional<std::uint8_t>(230));
  EXPECT_EQ(UnicodeToCode(U'\u03BC'), std::optional<std::uint8_t>(230));
  EXPECT_EQ(UnicodeToCode(U'\u03A9'), std::optional<std::uint8_t>(234));
  EXPECT_EQ(UnicodeToCode(U'\u2126'), std::optional<std::uint8_t>(234));
  EXPECT_EQ(UnicodeToCode(U'\u03B2'), std::optional<std::uint8_t>(225));
  EXPECT_EQ(UnicodeToCode(U'\u00DF'), std::optional<std::uint8_t>(225));
  EXPECT_EQ(UnicodeToCode(U'\u2302'), std::optional<std::uint8_t>(127));
  EXPECT_EQ(UnicodeToCode(U' '), std::optional<std::uint8_t>(32));
  EXPECT_EQ(UnicodeToCode(U'~'), std::optional<std::uint8_t>(126));
}

TEST(CodePage, Utf8) {
  EXPECT_EQ(base::CodesToUtf8("k\xEA \xE6s"), "kΩ µs");
  EXPECT_EQ(base::CodesToUtf8(std::string("\x80\xA9\x9D\x00\x10\x11\x7F\xE1", 8)), "ČřÝ ►◄⌂β");
  std::string out = "x";
  base::AppendUtf8(out, 179);
  EXPECT_EQ(out, "x│");
  EXPECT_EQ(base::CodesToUtf8(""), "");
}

// ---------------------------------------------------------------------------
// Glyph tables

struct Table {
  const char* name;
  const std::uint8_t* data;
  int height;
};

const Table kRomSets[] = {{"rom8x16", fonts::kRom8x16, 16},
                          {"rom8x14", fonts::kRom8x14, 14},
                          {"rom8x8", fonts::kRom8x8, 8}};
const Table kProgramSets[] = {{"program8x16", fonts::kProgram8x16, 16},
                              {"program8x14", fonts::kProgram8x14, 14}};

std::vector<std::uint8_t> Glyph(const Table& t, int code) {
  return std::vector<std::uint8_t>(t.data + code * t.height, t.data + (code + 1) * t.height);
}

// The 8x8 form of a code as the programs show it in graphics mode.
std::vector<std::uint8_t> Program8(int code) {
  if (code >= 128 && code < 174) {
    const std::uint8_t* g = fonts::kProgram8x8Letters + (code - 128) * 8;
    return std::vector<std::uint8_t>(g, g + 8);
  }
  return Glyph(kRomSets[2], code);
}

int Pixels(const std::vector<std::uint8_t>& g) {
  int n = 0;
  for (std::uint8_t b : g) n += std::popcount(b);
  return n;
}

bool Blank(int code) { return code == 0 || code == 32 || code == 255; }

TEST(Fonts, EveryPrintableCodeHasPixelsAndBlanksHaveNone) {
  std::vector<Table> all(std::begin(kRomSets), std::end(kRomSets));
  all.insert(all.end(), std::begin(kProgramSets), std::end(kProgramSets));
  for (const Table& t : all) {
    for (int c = 0; c < 256; ++c) {
      if (Blank(c)) {
        EXPECT_EQ(Pixels(Glyph(t, c)), 0) << t.name << " code " << c;
      } else {
        EXPECT_GT(Pixels(Glyph(t, c)), 0) << t.name << " code " << c;
      }
    }
  }
  for (int c = 128; c < 174; ++c) EXPECT_GT(Pixels(Program8(c)), 0) << "8x8 letter " << c;
}

TEST(Fonts, ProgramSetsDifferFromRomExactlyWhereTheLettersDiffer) {
  for (int i = 0; i < 2; ++i) {
    const Table& rom = kRomSets[i];
    const Table& prog = kProgramSets[i];
    for (int c = 0; c < 256; ++c) {
      const bool differs = c >= 128 && c < 174 && CodeToUnicode(static_cast<std::uint8_t>(c)) != Cp437(c);
      EXPECT_EQ(Glyph(rom, c) != Glyph(prog, c), differs) << prog.name << " code " << c;
    }
  }
  for (int c = 128; c < 174; ++c) {
    const bool differs = CodeToUnicode(static_cast<std::uint8_t>(c)) != Cp437(c);
    EXPECT_EQ(Glyph(kRomSets[2], c) != Program8(c), differs) << "8x8 code " << c;
  }
}

TEST(Fonts, GlyphsOfOneSetAreDistinct) {
  // Codes with different characters must look different (the blanks aside).
  std::vector<Table> all(std::begin(kProgramSets), std::end(kProgramSets));
  for (const Table& t : all) {
    std::map<std::vector<std::uint8_t>, int> seen;
    for (int c = 1; c < 255; ++c) {
      if (c == 32 || c == 21) continue;  // 21 and 173 are both the section sign
      auto [it, fresh] = seen.emplace(Glyph(t, c), c);
      EXPECT_TRUE(fresh) << t.name << " codes " << it->second << " and " << c << " look alike";
    }
  }
  std::map<std::vector<std::uint8_t>, int> seen;
  for (int c = 1; c < 255; ++c) {
    if (c == 32 || c == 21) continue;
    auto [it, fresh] = seen.emplace(Program8(c), c);
    EXPECT_TRUE(fresh) << "8x8 codes " << it->second << " and " << c << " look alike";
  }
}

TEST(Fonts, LineDrawingTouchesTheCellEdges) {
  for (const Table& t : kRomSets) {
    const auto vertical = Glyph(t, 179);
    EXPECT_NE(vertical.front(), 0) << t.name;
    EXPECT_EQ(vertical.front(), vertical.back()) << t.name;
    for (std::uint8_t row : vertical) EXPECT_EQ(row, vertical.front()) << t.name;

    const auto horizontal = Glyph(t, 196);
    int full_rows = 0;
    for (std::uint8_t row : horizontal) {
      if (row == 0xFF) {
        ++full_rows;
      } else {
        EXPECT_EQ(row, 0) << t.name;
      }
    }
    EXPECT_EQ(full_rows, 1) << t.name;

    const auto dv = Glyph(t, 186);
    EXPECT_EQ(std::popcount(dv.front()), 2) << t.name;
    for (std::uint8_t row : dv) EXPECT_EQ(row, dv.front()) << t.name;
    const auto dh = Glyph(t, 205);
    int full = 0;
    for (std::uint8_t row : dh) full += row == 0xFF;
    EXPECT_EQ(full, 2) << t.name;

    // Every line-drawing glyph joins its neighbours: a line leaving at the bottom
    // enters at the top of 179 in the same columns, one leaving at the right edge
    // meets the left edge of 196 in the same rows, and so on.
    const std::uint8_t single_cols = vertical.front();
    const std::uint8_t double_cols = dv.front();
    for (int c = 179; c <= 218; ++c) {
      const auto g = Glyph(t, c);
      const std::uint8_t top = g.front();
      const std::uint8_t bottom = g.back();
      EXPECT_TRUE(top == 0 || top == single_cols || top == double_cols) << t.name << " " << c;
      EXPECT_TRUE(bottom == 0 || bottom == single_cols || bottom == double_cols) << t.name << " " << c;
      for (int y = 0; y < t.height; ++y) {
        const bool left = (g[y] & 0x80) != 0;
        const bool right = (g[y] & 0x01) != 0;
        const bool single_row = (horizontal[y] & 0x80) != 0;
        const bool double_row = (dh[y] & 0x80) != 0;
        if (left || right) {
          EXPECT_TRUE(single_row || double_row) << t.name << " " << c << " row " << y;
        }
      }
    }
  }
}

TEST(Fonts, BoxDrawingIsTheSameInProgramSets) {
  for (int i = 0; i < 2; ++i) {
    for (int c = 176; c <= 223; ++c) {
      EXPECT_EQ(Glyph(kRomSets[i], c), Glyph(kProgramSets[i], c)) << c;
    }
  }
}

TEST(Fonts, ShadesAndBlocks) {
  for (const Table& t : kRomSets) {
    const int cell = 8 * t.height;
    EXPECT_EQ(Pixels(Glyph(t, 176)) * 4, cell) << t.name;
    EXPECT_EQ(Pixels(Glyph(t, 177)) * 2, cell) << t.name;
    EXPECT_EQ(Pixels(Glyph(t, 178)) * 4, cell * 3) << t.name;
    EXPECT_EQ(Pixels(Glyph(t, 219)), cell) << t.name;
    EXPECT_EQ(Pixels(Glyph(t, 220)) * 2, cell) << t.name;
    EXPECT_EQ(Pixels(Glyph(t, 223)) * 2, cell) << t.name;
    EXPECT_EQ(Glyph(t, 220).back(), 0xFF) << t.name;
    EXPECT_EQ(Glyph(t, 223).front(), 0xFF) << t.name;
  }
}

TEST(Fonts, TrianglesPointRightAndLeft) {
  std::vector<Table> all(std::begin(kRomSets), std::end(kRomSets));
  for (const Table& t : all) {
    auto column_weights = [&](int code) {
      std::vector<int> w(8, 0);
      for (std::uint8_t row : Glyph(t, code)) {
        for (int x = 0; x < 8; ++x) w[x] += (row >> (7 - x)) & 1;
      }
      return w;
    };
    const auto right = column_weights(16);
    const auto left = column_weights(17);
    EXPECT_GT(right[0], right[5]) << t.name;  // broad on the left, pointing right
    EXPECT_LT(left[0], left[5]) << t.name;
  }
}

TEST(Fonts, BetaAndUnitSigns) {
  // 225 is beta in every set; µ and Ω are not the plain letters u and O.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Glyph(kRomSets[i], 225), Glyph(kProgramSets[i], 225));
    EXPECT_NE(Glyph(kProgramSets[i], 230), Glyph(kProgramSets[i], 'u'));
    EXPECT_NE(Glyph(kProgramSets[i], 234), Glyph(kProgramSets[i], 'O'));
    // µ has a descender: pixels in the last quarter of the cell.
    const auto mu = Glyph(kProgramSets[i], 230);
    EXPECT_NE(mu[kProgramSets[i].height * 3 / 4 + 1], 0);
  }
  EXPECT_NE(Program8(230), Program8('u'));
  EXPECT_NE(Program8(234), Program8('O'));
}

}  // namespace
