/*
 * Draws the machine's active screen into an RgbImage and writes such an image out as a PNG. Both
 * renderers resize the image themselves and turn colour numbers into RGB through PaletteColour, so
 * a caller can pass an empty or used image. RenderScreen picks the renderer by the current mode,
 * and WritePng needs only the finished pixels.
 */
#include "platform/screen_image.h"

#include <png.h>

#include <cstdio>

#include "platform/graphics_device.h"
#include "platform/machine.h"
#include "platform/text_screen.h"

namespace platform {

// Bit 0 adds blue, bit 1 green, bit 2 red, and bit 3 brightens all three: 12 = 8 + 4 gives
// 0xFF5555. Entry 6 breaks the pattern, with green halved to make brown. The mask keeps an index
// outside 0..15 within the table.
std::uint32_t PaletteColour(int index) {
  static constexpr std::uint32_t kColours[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                                 0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                                 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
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
      const std::uint32_t bg = PaletteColour(cell.attr >> 4);
      // Glyphs lie one after another, h bytes each, one byte per pixel row: with h = 14, code 65
      // starts at byte 910.
      const std::uint8_t* glyph = glyphs + static_cast<std::size_t>(cell.ch) * static_cast<std::size_t>(h);
      for (int y = 0; y < h; ++y) {
        // Rows and columns count from 1, pixels from 0: at height 16, row 2, column 3 starts at 16
        // * 640 + 16 = 10256.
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

bool WritePng(const std::string& path, const RgbImage& image) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (png == nullptr || info == nullptr) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  std::vector<png_byte> row(static_cast<std::size_t>(image.width) * 3);
  // With no error handlers given, libpng reports a failure by jumping back here with a nonzero
  // result, so this must precede the writing calls. The row buffer is made earlier so that the
  // jump does not skip its destructor.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t p = image.pixels[static_cast<std::size_t>(y * image.width + x)];
      row[static_cast<std::size_t>(x * 3)] = static_cast<png_byte>(p >> 16);
      row[static_cast<std::size_t>(x * 3 + 1)] = static_cast<png_byte>(p >> 8);
      row[static_cast<std::size_t>(x * 3 + 2)] = static_cast<png_byte>(p);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may reach the disk only at the close, so its result decides success too.
  return std::fclose(f) == 0;
}

}  // namespace platform
