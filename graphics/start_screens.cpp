/*
 * Runs the start-up in its required order: the check finds the driver and mode that the colours
 * depend on, and StartGraphics makes the buffers that the final switch saves into.
 */
#include "graphics/start_screens.h"

namespace graphics {

void StartScreens(Display& display, std::uint8_t& drawColour, std::uint8_t& colourScreen) {
  console::Console& c = display.Console();
  display.CheckAdapter();
  c.SetAdapterColours(display.Driver(), display.Mode(), drawColour, colourScreen);
  c.TextBackground(7);
  c.TextColor(0);
  display.StartGraphics();
  display.SwitchScreen('A');
}

}  // namespace graphics
