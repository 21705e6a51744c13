// Reading the graphics screen in tests: whether a text stands at a place as the
// 8x8 font draws it, and the colours found in a pixel column.
#pragma once

#include <string>

#include "platform/machine/graphics_device/graphics_device.h"

namespace kwel_test {

// True when the box of `text`, drawn at (x, y) with the justification, shows
// exactly the text's pixels in `colour` and no other pixel of that colour.  With
// `compared` only the box of the first `compared` characters is looked at.
inline bool ShowsText(const platform::GraphicsDevice& g, const std::string& text, int x, int y, int horizontal,
                      int vertical, int colour, std::size_t compared = std::string::npos) {
  using G = platform::GraphicsDevice;
  G ref(G::Adapter::Vga);
  int driver = G::kDriverVga;
  int mode = g.GetMaxY() >= 480 - 1 ? G::kModeVgaHigh : G::kModeVgaMedium;  // a reference of the same height
  ref.InitGraph(driver, mode);
  ref.SetUpperGlyphTable(g.UpperGlyphTable());
  ref.SetColor(colour);
  ref.SetTextJustify(horizontal, vertical);
  ref.OutTextXY(x, y, text);
  const int fullWidth = ref.TextWidth(text);
  const int w = compared < text.size() ? ref.TextWidth(text.substr(0, compared)) : fullWidth;
  const int h = ref.TextHeight(text);
  const int left = horizontal == G::kLeftText ? x : horizontal == G::kCenterText ? x - fullWidth / 2 : x - fullWidth;
  const int top = vertical == G::kTopText ? y : vertical == G::kCenterText ? y - h / 2 : y - h;
  bool any = false;
  for (int py = top; py < top + h; ++py) {
    for (int px = left; px < left + w; ++px) {
      const bool want = ref.GetPixel(px, py) == colour;
      any = any || want;
      if (want != (g.GetPixel(px, py) == colour)) return false;
    }
  }
  return any;
}

}  // namespace kwel_test
