/*
 * Expands the graphics screen's colour values to opaque RGBA and has libchafa encode them as sixel
 * or kitty output, appended to the caller's string. The chafa canvas outlives a frame and is
 * rebuilt when the cell grid or cell size changes, while the pixel buffer is refilled on every
 * render. Render settles the cell size first, because Make builds the canvas from it and the
 * drawing calls need the canvas Make leaves behind.
 */
#include "platform/frontends/terminal/pixel_picture.h"

#include <chafa.h>

#include <algorithm>

#include "platform/machine/snapshot/screen_image.h"

namespace platform::terminal {

namespace {

// A cell's pixels where the terminal does not report them.
constexpr int kAssumedCellWidth = 10;
constexpr int kAssumedCellHeight = 20;

}  // namespace

// Owns one chafa reference to the terminal info and at most one to a canvas; both are released in
// the destructor.
struct PixelPicture::Canvas {
  ChafaTermInfo* termInfo = nullptr;
  ChafaCanvas* canvas = nullptr;
  int columns = 0, rows = 0, cellWidth = 0, cellHeight = 0;

  explicit Canvas() {
    // The generic sequences of every protocol; the terminal's kind was found by asking it.
    termInfo = chafa_term_db_get_fallback_info(chafa_term_db_get_default());
  }
  ~Canvas() {
    Drop();
    if (termInfo != nullptr) chafa_term_info_unref(termInfo);
  }
  // Clearing the pointer keeps a later Drop, from Make or the destructor, from releasing the same
  // canvas twice.
  void Drop() {
    if (canvas != nullptr) chafa_canvas_unref(canvas);
    canvas = nullptr;
  }
  void Make(PixelProtocol protocol, int c, int r, int cw, int ch) {
    // The protocol is not compared: a PixelPicture keeps the one it was constructed with, so it
    // cannot differ between calls.
    if (canvas != nullptr && c == columns && r == rows && cw == cellWidth && ch == cellHeight) return;
    Drop();
    ChafaCanvasConfig* config = chafa_canvas_config_new();
    chafa_canvas_config_set_geometry(config, c, r);
    chafa_canvas_config_set_cell_geometry(config, cw, ch);
    chafa_canvas_config_set_canvas_mode(config, CHAFA_CANVAS_MODE_TRUECOLOR);
    chafa_canvas_config_set_pixel_mode(
        config, protocol == PixelProtocol::Kitty ? CHAFA_PIXEL_MODE_KITTY : CHAFA_PIXEL_MODE_SIXELS);
    chafa_canvas_config_set_dither_mode(config, CHAFA_DITHER_MODE_NONE);
    canvas = chafa_canvas_new(config);
    // The canvas holds its own copy of the settings, so the config can be released here.
    chafa_canvas_config_unref(config);
    columns = c;
    rows = r;
    cellWidth = cw;
    cellHeight = ch;
  }
};

PixelPicture::PixelPicture(PixelProtocol protocol) : protocol_(protocol), canvas_(std::make_unique<Canvas>()) {}
PixelPicture::~PixelPicture() = default;

void PixelPicture::Render(const GraphicsDevice& graphics, int columns, int rows, int cellWidth, int cellHeight,
                          std::string& out) {
  columns = std::max(columns, 1);
  rows = std::max(rows, 1);
  const int width = graphics.Width();
  const int height = graphics.Height();
  if (protocol_ == PixelProtocol::Kitty) {
    // The terminal scales the picture to the cells: send it at about its own size.
    cellWidth = std::max(1, (width + columns - 1) / columns);
    // Rounding up keeps the grid from being smaller than the picture: 350 lines over 24 rows give
    // 15 pixels a cell, 360 in all.
    cellHeight = std::max(1, (height + rows - 1) / rows);
  } else if (cellWidth <= 0 || cellHeight <= 0) {
    cellWidth = kAssumedCellWidth;
    cellHeight = kAssumedCellHeight;
  }
  canvas_->Make(protocol_, columns, rows, cellWidth, cellHeight);

  rgba_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  const std::uint8_t* src = graphics.Pixels();
  for (std::size_t i = 0; i < static_cast<std::size_t>(width) * static_cast<std::size_t>(height); ++i) {
    const std::uint32_t rgb = PaletteColour(graphics.ShownColour(src[i]));
    rgba_[i * 4] = static_cast<unsigned char>(rgb >> 16);
    rgba_[i * 4 + 1] = static_cast<unsigned char>(rgb >> 8);
    rgba_[i * 4 + 2] = static_cast<unsigned char>(rgb);
    rgba_[i * 4 + 3] = 0xFF;
  }
  chafa_canvas_draw_all_pixels(canvas_->canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba_.data(), width, height,
                               width * 4);
  GString* printed = chafa_canvas_print(canvas_->canvas, canvas_->termInfo);
  // Must come before g_string_free, which with TRUE releases the characters too.
  out.append(printed->str, printed->len);
  g_string_free(printed, TRUE);
}

// Kitty pictures stay on screen as objects until deleted, whereas sixels are painted into the
// screen and need no deletion.
std::string PixelPicture::ClearSequence() const {
  return protocol_ == PixelProtocol::Kitty ? std::string("\x1b_Ga=d\x1b\\") : std::string();
}

}  // namespace platform::terminal
