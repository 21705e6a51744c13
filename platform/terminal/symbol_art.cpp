/*
 * Turns the graphics screen into braille cells in PC colours. Render first shrinks or stretches
 * the picture to one colour per braille dot, then enlarges each dot to a block of pixels so that
 * chafa sees exactly one cell per 8 x 8 square. Chafa picks a symbol and two colours for each
 * cell, and these are mapped back to PC colours and normalised. The canvas and the pixel buffers
 * are kept between frames and reused.
 */
#include "platform/terminal/symbol_art.h"

#include <chafa.h>

#include <algorithm>
#include <array>

#include "platform/screen_image.h"
#include "platform/terminal/terminal_colour.h"

namespace platform::terminal {

namespace {

// Chafa matches symbols against cells of 8 x 8 pixels; a braille cell has 2 x 4 dots,
// so each dot is a block of 4 x 2 of those pixels.
constexpr int kCellPixels = 8;
constexpr int kDotColumns = 2;
constexpr int kDotRows = 4;
constexpr int kDotWidth = kCellPixels / kDotColumns;
constexpr int kDotHeight = kCellPixels / kDotRows;
constexpr char32_t kBraille = U'\u2800';

// A cell as drawn on the picture's background: dots in the drawn colour on the
// background rather than the inverse, a cell with no dot or every dot as a coloured
// blank.
TermCell Normalised(char32_t ch, int fg, int bg, int background) {
  // Symbols other than a blank or braille have no dot bits to work on and pass through as they
  // are.
  if (ch != U' ' && (ch < kBraille || ch > kBraille + 0xFF)) {
    return TermCell{ch, static_cast<std::uint8_t>(fg), static_cast<std::uint8_t>(bg)};
  }
  unsigned dots = ch == U' ' ? 0u : static_cast<unsigned>(ch - kBraille);
  // Chafa may describe a few dots as their inverse. Dots 0xFE in the background colour on colour 7
  // become dot 0x01 in colour 7 on the background, which looks the same.
  if (dots != 0 && fg == background && bg != background) {
    dots = ~dots & 0xFFu;
    std::swap(fg, bg);
  }
  // A blank shows only its background, so both colours are set to the one that is seen.
  if (dots == 0) return TermCell{U' ', static_cast<std::uint8_t>(bg), static_cast<std::uint8_t>(bg)};
  if (dots == 0xFF) return TermCell{U' ', static_cast<std::uint8_t>(fg), static_cast<std::uint8_t>(fg)};
  return TermCell{kBraille + dots, static_cast<std::uint8_t>(fg), static_cast<std::uint8_t>(bg)};
}

}  // namespace

void ResamplePicture(const GraphicsDevice& graphics, int width, int height, std::vector<std::uint8_t>& colours) {
  const int sw = graphics.Width();
  const int sh = graphics.Height();
  colours.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  const std::uint8_t* src = graphics.Pixels();
  for (int ty = 0; ty < height; ++ty) {
    const int y0 = static_cast<int>(static_cast<long long>(ty) * sh / height);
    // When enlarging, a target row can cover less than one source row; at least one is taken. With
    // 200 rows stretched to 400, row 0 spans 0 to 0 and is widened to 0 to 1. As ty is below
    // height, y0 stays below sh and the widened end stays inside the picture.
    const int y1 = std::max(y0 + 1, static_cast<int>(static_cast<long long>(ty + 1) * sh / height));
    for (int tx = 0; tx < width; ++tx) {
      const int x0 = static_cast<int>(static_cast<long long>(tx) * sw / width);
      const int x1 = std::max(x0 + 1, static_cast<int>(static_cast<long long>(tx + 1) * sw / width));
      std::array<int, 16> count{};
      for (int y = y0; y < y1; ++y) {
        const std::uint8_t* row = src + static_cast<std::size_t>(y) * static_cast<std::size_t>(sw);
        // The mask keeps the index within the 16 counters.
        for (int x = x0; x < x1; ++x) ++count[row[x] & 0x0F];
      }
      std::size_t best = 0;
      for (std::size_t v = 1; v < count.size(); ++v) {
        // While best is 0 no drawn value has been found, so the first one present wins however few
        // its pixels: 30 zeros and a single 7 give 7. Between drawn values the higher count wins,
        // and a tie keeps the lower value.
        if (count[v] > 0 && (best == 0 || count[v] > count[best])) best = v;
      }
      // The vote is on raw pixel values and the mapping to the shown colour comes after it, so two
      // values shown in the same colour are still counted apart.
      colours[static_cast<std::size_t>(ty) * static_cast<std::size_t>(width) + static_cast<std::size_t>(tx)] =
          graphics.ShownColour(static_cast<std::uint8_t>(best));
    }
  }
}

// Owns the chafa canvas and the dot colours that Render resamples into; the colours do not depend
// on the canvas being built.
struct SymbolArt::Canvas {
  ChafaCanvas* canvas = nullptr;
  int columns = 0;
  int rows = 0;
  std::vector<std::uint8_t> colours;

  ~Canvas() { Drop(); }
  void Drop() {
    if (canvas != nullptr) chafa_canvas_unref(canvas);
    canvas = nullptr;
  }
  void Make(int c, int r) {
    // Only the size can change between frames; every other setting is fixed below.
    if (canvas != nullptr && c == columns && r == rows) return;
    Drop();
    ChafaSymbolMap* symbols = chafa_symbol_map_new();
    chafa_symbol_map_add_by_tags(symbols,
                                 static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_SPACE | CHAFA_SYMBOL_TAG_BRAILLE));
    ChafaCanvasConfig* config = chafa_canvas_config_new();
    chafa_canvas_config_set_geometry(config, c, r);
    chafa_canvas_config_set_canvas_mode(config, CHAFA_CANVAS_MODE_TRUECOLOR);
    chafa_canvas_config_set_pixel_mode(config, CHAFA_PIXEL_MODE_SYMBOLS);
    chafa_canvas_config_set_symbol_map(config, symbols);
    // The median takes a colour from the cell's pixels, where an average could blend two PC
    // colours into one that the picture does not have.
    chafa_canvas_config_set_color_extractor(config, CHAFA_COLOR_EXTRACTOR_MEDIAN);
    // Dithering and preprocessing stay off because the input already holds exact PC colours, which
    // should reach the symbol matching unchanged.
    chafa_canvas_config_set_dither_mode(config, CHAFA_DITHER_MODE_NONE);
    chafa_canvas_config_set_preprocessing_enabled(config, FALSE);
    chafa_canvas_config_set_work_factor(config, 0.5f);
    canvas = chafa_canvas_new(config);
    chafa_canvas_config_unref(config);
    // The canvas was built from the config and the config from the map, so both local references
    // can be dropped now.
    chafa_symbol_map_unref(symbols);
    columns = c;
    rows = r;
  }
};

SymbolArt::SymbolArt() : canvas_(std::make_unique<Canvas>()) {}
SymbolArt::~SymbolArt() = default;

void SymbolArt::Render(const GraphicsDevice& graphics, int columns, int rows, std::vector<TermCell>& out) {
  columns = std::max(columns, 1);
  rows = std::max(rows, 1);
  const int dotsWide = columns * kDotColumns;
  const int dotsHigh = rows * kDotRows;
  ResamplePicture(graphics, dotsWide, dotsHigh, canvas_->colours);
  const int width = columns * kCellPixels;
  const int height = rows * kCellPixels;
  rgba_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  for (int y = 0; y < height; ++y) {
    // Pixel row y belongs to dot row y / 2 and pixel column x to dot column x / 4: pixel (5, 5) of
    // the first cell takes the dot in column 1, row 2.
    const std::uint8_t* dots = &canvas_->colours[static_cast<std::size_t>(y / kDotHeight) * static_cast<std::size_t>(dotsWide)];
    std::uint8_t* px = &rgba_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4];
    for (int x = 0; x < width; ++x, px += 4) {
      const std::uint32_t rgb = PaletteColour(dots[x / kDotWidth]);
      px[0] = static_cast<std::uint8_t>(rgb >> 16);
      px[1] = static_cast<std::uint8_t>(rgb >> 8);
      px[2] = static_cast<std::uint8_t>(rgb);
      px[3] = 0xFF;
    }
  }
  canvas_->Make(columns, rows);
  chafa_canvas_draw_all_pixels(canvas_->canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba_.data(), width, height,
                               width * 4);
  // Value 0 is the undrawn background; its shown colour tells Normalised which way round a cell
  // should be.
  const int background = graphics.ShownColour(0);
  out.resize(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      gint fg = 0;
      gint bg = 0;
      chafa_canvas_get_colors_at(canvas_->canvas, x, y, &fg, &bg);
      const int back = NearestPcColour(static_cast<std::uint32_t>(bg) & 0xFFFFFF);
      // The background is matched first and then kept from the foreground unless that is exactly
      // the same colour. Otherwise a slightly different dot colour could round to the background
      // and the dots would vanish.
      const int fore = NearestPcColour(static_cast<std::uint32_t>(fg) & 0xFFFFFF, back);
      out[static_cast<std::size_t>(y) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(x)] =
          Normalised(chafa_canvas_get_char_at(canvas_->canvas, x, y), fore, back, background);
    }
  }
}

}  // namespace platform::terminal
