// Picture files: the graphics screen written as fixed 81-byte records, one per
// screen row from row 0, each "P" and the row's 640 pixels as 80 bytes (top bit the
// leftmost pixel, 1 where the pixel is background).  The programs write them only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "console/file_picker.h"
#include "console/file_state.h"
#include "graphics/display.h"
#include "platform/machine/graphics_device/graphics_device.h"

namespace graphics {

inline constexpr std::size_t kPictureRecordBytes = 81;
inline constexpr int kMaxPictureRows = 461;

// Rows a picture holds: the program's picture row count, or its count for the
// 480-line mode.
int PictureRows(const console::ProgramDescription& program, bool mode480);

// The picture name to offer for a kept `name`: a name without an extension (a
// typed circuit's "anonym", kept so in its circuit file) gets the picture
// extension and the capitals the name prompt types, so that the file written under
// it is one the picture chooser lists: "ANONYM.OBR".  Other names are as kept.
std::string WholePictureName(std::string_view name);

// One screen row as the picture record holds it, without the "P".
void ReadScreenRow(const platform::GraphicsDevice& device, int row, std::uint8_t out[80]);

// Builds the records of rows 0..rows-1 into `out` (rows * 81 bytes); returns the size.
std::size_t BuildPicture(const platform::GraphicsDevice& device, int rows, std::uint8_t* out);

class PictureFile {
 public:
  // `drawColour` is the record's drawing colour, set again before the status line.
  PictureFile(Display& display, console::FileState& state, const std::uint8_t& drawColour)
      : display_(display), state_(state), drawColour_(drawColour) {}

  // Asks for a picture-file name on the text screen, goes back to the graph,
  // `redrawLabels` redraws the graph's value labels (may be empty), and writes the
  // file.  A write that fails is shown on the status line with its number and
  // meaning and the error tone; after a key the graph stays and the old file is as
  // it was.  Returns
  // whether the file was written.
  bool SavePicture(const console::ChooseRules& rules, const std::function<void()>& redrawLabels);

 private:
  Display& display_;
  console::FileState& state_;
  const std::uint8_t& drawColour_;
  std::array<std::uint8_t, kPictureRecordBytes * kMaxPictureRows> image_{};
};

}  // namespace graphics
