// The colour of the next curve drawn over a kept graph: colour screens step through
// the colours 2..15 (16 becomes 2 again), passing over the colours a curve would not
// be seen in; monochrome screens keep theirs.
#pragma once

#include <cstdint>

namespace graphics {

inline constexpr int kFirstCurveColour = 2;
inline constexpr int kCurveColourLimit = 16;

// The colours of a program's graph that a curve must not take: the colour value
// that shows as the background, and the grid's (-1: none).
struct HiddenColours {
  int background = -1;
  int grid = -1;
};

inline void NextCurveColour(std::uint8_t& drawColour, std::uint8_t colourScreen, HiddenColours hidden = {}) {
  if (colourScreen != 1) return;
  do {
    ++drawColour;
    if (drawColour >= kCurveColourLimit) drawColour = kFirstCurveColour;
  } while (drawColour == hidden.background || drawColour == hidden.grid);
}

}  // namespace graphics
