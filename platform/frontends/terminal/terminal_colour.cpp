/*
 * Translates PC colours into the terminal's colour sequences for three levels of ability, and maps
 * RGB values back to the nearest PC colour. ChooseColourMode picks the level that AppendColours
 * then takes as its mode; RGB values come from PaletteColour, so both directions use one palette.
 */
#include "platform/frontends/terminal/terminal_colour.h"

#include <cstring>

#include "platform/machine/snapshot/screen_image.h"

namespace platform::terminal {

namespace {

// The weights add up to 1000 and the sum is not divided, so results run to 255000 and serve only
// for comparison.
int Luma(std::uint32_t rgb) {
  return static_cast<int>(((rgb >> 16) & 0xFF) * 299 + ((rgb >> 8) & 0xFF) * 587 + (rgb & 0xFF) * 114);
}

void AppendNumber(std::string& out, int n) { out += std::to_string(n); }

void AppendRgb(std::string& out, std::uint32_t rgb) {
  AppendNumber(out, static_cast<int>((rgb >> 16) & 0xFF));
  out += ';';
  AppendNumber(out, static_cast<int>((rgb >> 8) & 0xFF));
  out += ';';
  AppendNumber(out, static_cast<int>(rgb & 0xFF));
}

}  // namespace

ColourMode ChooseColourMode(const char* colorterm, int terminalColours) {
  if (colorterm != nullptr && (std::strcmp(colorterm, "truecolor") == 0 || std::strcmp(colorterm, "24bit") == 0))
    return ColourMode::TrueColour;
  // Any count below 8, including zero or a negative one, gives Mono.
  return terminalColours >= 8 ? ColourMode::Ansi16 : ColourMode::Mono;
}

int AnsiColour(int pcColour) {
  const int c = pcColour & 0x0F;
  // Green and intensity keep their places: 1 becomes 4, and 14 becomes 11.
  return (c & 0x0A) | ((c & 0x01) << 2) | ((c & 0x04) >> 2);
}

void AppendColours(std::string& out, ColourMode mode, int fg, int bg) {
  fg &= 0x0F;
  bg &= 0x0F;
  // The leading 0 resets bold and reverse left by an earlier call; the sequence stays open for the
  // parameters added below.
  out += "\x1b[0";
  switch (mode) {
    case ColourMode::TrueColour:
      out += ";38;2;";
      AppendRgb(out, PaletteColour(fg));
      out += ";48;2;";
      AppendRgb(out, PaletteColour(bg));
      break;
    case ColourMode::Ansi16: {
      const int f = AnsiColour(fg);
      const int b = AnsiColour(bg);
      out += ';';
      // Colours 8 to 15 use the bright range, so 11 gives 93.
      AppendNumber(out, f < 8 ? 30 + f : 90 + f - 8);
      out += ';';
      AppendNumber(out, b < 8 ? 40 + b : 100 + b - 8);
      break;
    }
    case ColourMode::Mono: {
      // Light on dark is the terminal's normal; dark on light is reverse video.
      const bool reverse = Luma(PaletteColour(bg)) > Luma(PaletteColour(fg));
      // Equal brightness does not reverse. Bold is added only for bright colours that are not
      // reversed, such as 15 on 1.
      if (reverse) out += ";7";
      else if (fg >= 8) out += ";1";
      break;
    }
  }
  out += 'm';
}

int NearestPcColour(std::uint32_t rgb, int avoid) {
  int best = -1;
  long bestDistance = 0;
  for (int i = 0; i < 16; ++i) {
    const std::uint32_t p = PaletteColour(i);
    // Tested before avoid, so an exact match wins even when it is the colour to avoid.
    if (p == rgb) return i;
    if (i == avoid) continue;
    const long dr = static_cast<long>((rgb >> 16) & 0xFF) - static_cast<long>((p >> 16) & 0xFF);
    const long dg = static_cast<long>((rgb >> 8) & 0xFF) - static_cast<long>((p >> 8) & 0xFF);
    const long db = static_cast<long>(rgb & 0xFF) - static_cast<long>(p & 0xFF);
    const long d = dr * dr + dg * dg + db * db;
    // The strict comparison leaves ties with the lower number.
    if (best < 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace platform::terminal
