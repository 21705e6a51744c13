// The graphics screen as character art for terminals without pixel graphics.  The
// picture is first brought to the resolution of braille dots (2 x 4 per cell) in a
// way that keeps every drawn pixel (a drawn colour wins over the background); each
// cell then shows its drawn dots as a braille pattern in the ink colour most of
// them have, on the paper (the screen's background) wherever the cell's pixels show
// some of it, so thin lines crossing in a cell do not turn it into a block of ink.
// Cells of one colour become coloured blanks.  The texts the graphics device wrote
// are shown as real characters on their paper, laid out as TextPlacement says, and
// their glyphs' dots are left out of the braille picture.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/frontends/terminal/cell_painter.h"
#include "platform/frontends/terminal/text_placement.h"
#include "platform/machine/graphics_device/graphics_device.h"

namespace platform::terminal {

class SymbolArt {
 public:
  // Fills `out` with columns x rows cells, row by row, that show the picture.
  void Render(const GraphicsDevice& graphics, int columns, int rows, std::vector<TermCell>& out);

 private:
  void TakeOutText(const GraphicsDevice& graphics);
  // Whether the pixels of cell (x, y) show any of the screen's background.
  bool ShowsPaper(int width, int height, int columns, int rows, int x, int y) const;
  void PutTextCells(const GraphicsDevice& graphics, int columns, int rows, std::vector<TermCell>& out);

  // The colours of a glyph shown as a character.
  struct Letter {
    std::uint8_t code = 0;
    std::uint8_t ink = 0;  // colour values
    std::uint8_t paper = 0;
  };

  std::vector<std::uint8_t> pixels_;  // the screen without the texts' glyphs
  std::vector<std::uint8_t> dots_;
  std::vector<WrittenText> texts_;
  std::vector<std::vector<Letter>> letters_;  // per text, per glyph
  TextPlacement placement_;
};

// Brings width x height source values (0..15) to dotsWide x dotsHigh: each target
// takes the most frequent drawn (non-zero) value of the source pixels it covers,
// or 0 when there is none.
void ResampleValues(const std::uint8_t* source, int width, int height, int dotsWide, int dotsHigh,
                    std::vector<std::uint8_t>& values);

// The picture at width x height pixels in the PC colours shown, resampled as
// ResampleValues does.  Exposed for its tests.
void ResamplePicture(const GraphicsDevice& graphics, int width, int height, std::vector<std::uint8_t>& colours);

}  // namespace platform::terminal
