/*
 * Paints the machine's screen into an RGB image. Each renderer first resizes the image, which also
 * sets it to black, so one image can be reused from call to call. Text goes from cell to glyph to
 * eight pixels per glyph byte, graphics from stored pixel to shown colour, and both end in the
 * same palette.
 */
#include "platform/machine/snapshot/screen_image.h"

#include <algorithm>

#include "platform/machine/fonts/fonts.h"
#include "platform/machine/graphics_device/graphics_device.h"
#include "platform/machine/machine.h"
#include "platform/machine/text_screen.h"

namespace platform {

std::uint32_t PaletteColour(int index) {
  static constexpr std::uint32_t kColours[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                                 0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                                 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  // The mask keeps the lookup inside the table: index 17 gives entry 1.
  return kColours[index & 15];
}

void RenderText(const TextScreen& text, RgbImage& out) {
  const int h = text.CharHeight();
  out.Resize(TextScreen::kColumns * 8, TextScreen::kRows * h);
  const std::uint8_t* glyphs = text.ShownGlyphs();
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int col = 1; col <= TextScreen::kColumns; ++col) {
      const Cell cell = text.At(col, row);
      const std::uint32_t fg = PaletteColour(cell.attr & 0x0F);
      // The whole high nibble is background, with no bit set aside for blinking: 0x9F is colour 15
      // on colour 9.
      const std::uint32_t bg = PaletteColour(cell.attr >> 4);
      // Glyphs lie h bytes apart, so at height 16 code 65 starts at byte 1040.
      const std::uint8_t* glyph = glyphs + static_cast<std::size_t>(cell.ch) * static_cast<std::size_t>(h);
      for (int y = 0; y < h; ++y) {
        // First of the eight pixels of this glyph line: row 2, column 2, y 0 at height 16 is 16 *
        // 640 + 8 = 10248.
        std::uint32_t* px = &out.pixels[static_cast<std::size_t>(((row - 1) * h + y) * out.width + (col - 1) * 8)];
        const std::uint8_t bits = glyph[y];
        for (int x = 0; x < 8; ++x) px[x] = (bits & (0x80 >> x)) ? fg : bg;
      }
    }
  }
}

void RenderGraphics(const GraphicsDevice& graphics, RgbImage& out) {
  const int w = graphics.Width();
  const int h = graphics.Height();
  out.Resize(w, h);
  const std::uint8_t* src = graphics.Pixels();
  for (int i = 0; i < w * h; ++i) out.pixels[static_cast<std::size_t>(i)] = PaletteColour(graphics.ShownColour(src[i]));
}

void RenderScreen(const Machine& machine, RgbImage& out) {
  if (machine.Graphics().InGraphicsMode()) {
    RenderGraphics(machine.Graphics(), out);
  } else {
    RenderText(machine.Text(), out);
  }
}

void RenderHint(const std::string& codes, RgbImage& out) {
  constexpr int kHeight = 16;
  out.Resize(TextScreen::kColumns * 8, kHeight);
  const std::uint32_t fg = PaletteColour(14);
  // A longer hint would run on into the next pixel row and, on the last one, past the end of the
  // image.
  const std::size_t n = std::min<std::size_t>(codes.size(), TextScreen::kColumns);
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint8_t* glyph =
        fonts::kProgram8x16 + static_cast<std::size_t>(static_cast<std::uint8_t>(codes[i])) * kHeight;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < 8; ++x)
        if (glyph[y] & (0x80 >> x))
          out.pixels[static_cast<std::size_t>(y * out.width) + i * 8 + static_cast<std::size_t>(x)] = fg;
  }
}

}  // namespace platform
