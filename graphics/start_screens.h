// The start-up every program makes of its two screens: the adapter check (anything
// but EGA, EGA monochrome and VGA ends the program), the drawing colours for the
// adapter, black on light grey for the banner, the graphics start with the
// screen-image buffers, and back to the text screen.
#pragma once

#include <cstdint>

#include "graphics/display.h"

namespace graphics {

// `drawColour` and `colourScreen` are the circuit record's adapter colours.
void StartScreens(Display& display, std::uint8_t& drawColour, std::uint8_t& colourScreen);

}  // namespace graphics
