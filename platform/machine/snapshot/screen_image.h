// The picture a monitor shows of the machine: the text screen drawn cell by cell
// with the character set in force, or the graphics screen in the 16-colour palette.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Machine;
class TextScreen;
class GraphicsDevice;

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row
  void Resize(int w, int h) {
    width = w;
    height = h;
    pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  }
};

// The standard 16 colours of the adapter, as 0xRRGGBB.
std::uint32_t PaletteColour(int index);

// 640 x (25 * character height) for text, 640 x 350 or 480 for graphics.
void RenderText(const TextScreen& text, RgbImage& out);
void RenderGraphics(const GraphicsDevice& graphics, RgbImage& out);
// Whichever screen is active.
void RenderScreen(const Machine& machine, RgbImage& out);
// A hint of the program (Machine::Hint) as one more text row for beside the screen:
// 640 x 16, the codes in the programs' 8x16 set, yellow on black, cut at 80.
void RenderHint(const std::string& codes, RgbImage& out);

// Writes an RGB PNG file; returns false on failure.
bool WritePng(const std::string& path, const RgbImage& image);

}  // namespace platform
