// The colour of the next curve drawn over a kept graph: colour screens step through
// the colours 2..15 (16 becomes 2 again), monochrome screens keep theirs.
#pragma once

#include <cstdint>

namespace graphics {

inline constexpr int kFirstCurveColour = 2;
inline constexpr int kCurveColourLimit = 16;

inline void NextCurveColour(std::uint8_t& drawColour, std::uint8_t colourScreen) {
  if (colourScreen != 1) return;
  ++drawColour;
  if (drawColour >= kCurveColourLimit) drawColour = kFirstCurveColour;
}

}  // namespace graphics
