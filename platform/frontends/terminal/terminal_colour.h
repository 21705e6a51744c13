// The PC's 16 colours on a terminal.  The PC numbers its colours blue = 1, green = 2,
// red = 4 (bits blue, green, red, intensity); ANSI numbers them red = 1, green = 2,
// blue = 4, so the blue and red bits trade places.  A terminal that declares 24-bit
// colour gets the PC palette exactly; others get their own 16 colours, and one
// without colours gets bold and reverse video.
#pragma once

#include <cstdint>
#include <string>

namespace platform::terminal {

enum class ColourMode { TrueColour, Ansi16, Mono };

// From $COLORTERM ("truecolor" or "24bit" mean 24-bit colour) and the number of
// colours the terminal's description gives.
ColourMode ChooseColourMode(const char* colorterm, int terminalColours);

// The ANSI colour number (0..15) of PC colour 0..15.
int AnsiColour(int pcColour);

// Appends the sequence that sets PC colours fg on bg (attributes reset first).
void AppendColours(std::string& out, ColourMode mode, int fg, int bg);

// The PC colour nearest to 0xRRGGBB; `avoid` (-1 for none) is not chosen unless the
// colour is exactly it.
int NearestPcColour(std::uint32_t rgb, int avoid = -1);

}  // namespace platform::terminal
