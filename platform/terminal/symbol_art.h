// The graphics screen as character art for terminals without pixel graphics: the
// picture is first brought to the resolution of braille dots (2 x 4 per cell) in a
// way that keeps every drawn pixel (a drawn colour wins over the background), then
// each cell gets the braille pattern and the two PC colours that match it best;
// cells of one colour become coloured blanks.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/graphics_device.h"
#include "platform/terminal/cell_painter.h"

namespace platform::terminal {

class SymbolArt {
 public:
  SymbolArt();
  ~SymbolArt();
  SymbolArt(const SymbolArt&) = delete;
  SymbolArt& operator=(const SymbolArt&) = delete;

  // Fills `out` with columns x rows cells, row by row, that show the picture.
  void Render(const GraphicsDevice& graphics, int columns, int rows, std::vector<TermCell>& out);

 private:
  struct Canvas;
  std::unique_ptr<Canvas> canvas_;
  std::vector<std::uint8_t> rgba_;
};

// The picture at width x height pixels in the PC colours shown: each target
// pixel takes the most frequent drawn (non-zero) value of the source pixels it
// covers, or the background when there is none.  Exposed for its tests.
void ResamplePicture(const GraphicsDevice& graphics, int width, int height, std::vector<std::uint8_t>& colours);

}  // namespace platform::terminal
