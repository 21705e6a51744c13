/*
 * Draws the graphics screen as terminal cells in three passes. Texts are first lifted out of a
 * copy of the screen, the copy is then reduced to braille dots and turned into cells, and the
 * texts are finally written over those cells as characters. The member buffers carry the results
 * from pass to pass, so the order is fixed. Colour values stay raw while cells are being decided
 * and pass through ShownColour only when a cell is filled, because value 0 means background.
 */
#include "platform/frontends/terminal/symbol_art.h"

#include <algorithm>
#include <array>

#include "base/codepage.h"

namespace platform::terminal {

namespace {

constexpr int kDotColumns = 2;
constexpr int kDotRows = 4;
constexpr int kGlyphSize = 8;
// Start of the Unicode braille block, where the low eight bits of the code point each switch one
// dot, so a pattern is simply added to it.
constexpr char32_t kBraille = U'\u2800';
// The braille bit of the dot at (column, row) of a cell.
constexpr std::array<std::array<unsigned, kDotColumns>, kDotRows> kDotBit = {
    {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}}};

// The most frequent value of a count table, leaving out `except` (-1: none);
// ties go to the lower value.  -1 when nothing is counted.
int MostFrequent(const std::array<int, 16>& count, int except) {
  int best = -1;
  for (int v = 0; v < 16; ++v) {
    if (v == except || count[static_cast<std::size_t>(v)] == 0) continue;
    if (best < 0 || count[static_cast<std::size_t>(v)] > count[static_cast<std::size_t>(best)]) best = v;
  }
  return best;
}

}  // namespace

// Each target covers a box of source pixels whose edges come from integer scaling: 640 pixels to
// 160 dots makes dot 1 cover pixels 4 to 7. When enlarging, a box could be empty, so it is widened
// to one pixel and source pixels repeat.
void ResampleValues(const std::uint8_t* source, int width, int height, int dotsWide, int dotsHigh,
                    std::vector<std::uint8_t>& values) {
  values.assign(static_cast<std::size_t>(dotsWide) * static_cast<std::size_t>(dotsHigh), 0);
  for (int ty = 0; ty < dotsHigh; ++ty) {
    // The product is formed in long long so that a large size cannot overflow before the division.
    const int y0 = static_cast<int>(static_cast<long long>(ty) * height / dotsHigh);
    const int y1 = std::max(y0 + 1, static_cast<int>(static_cast<long long>(ty + 1) * height / dotsHigh));
    for (int tx = 0; tx < dotsWide; ++tx) {
      const int x0 = static_cast<int>(static_cast<long long>(tx) * width / dotsWide);
      const int x1 = std::max(x0 + 1, static_cast<int>(static_cast<long long>(tx + 1) * width / dotsWide));
      std::array<int, 16> count{};
      for (int y = y0; y < y1; ++y) {
        const std::uint8_t* row = source + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = x0; x < x1; ++x) ++count[row[x] & 0x0F];
      }
      // Leaving out 0 is what saves thin lines: one pixel of value 7 among fifteen zeros still
      // gives 7.
      const int best = MostFrequent(count, 0);
      values[static_cast<std::size_t>(ty) * static_cast<std::size_t>(dotsWide) + static_cast<std::size_t>(tx)] =
          static_cast<std::uint8_t>(best < 0 ? 0 : best);
    }
  }
}

void ResamplePicture(const GraphicsDevice& graphics, int width, int height, std::vector<std::uint8_t>& colours) {
  ResampleValues(graphics.Pixels(), graphics.Width(), graphics.Height(), width, height, colours);
  // Mapping comes after resampling, since the choice of drawn over background depends on the raw
  // value 0.
  for (std::uint8_t& c : colours) c = graphics.ShownColour(c);
}

// Copies the screen and takes the glyphs of the texts still shown out of the copy:
// their set bits become the paper under them, the value most of the glyph's other
// pixels have.
void SymbolArt::TakeOutText(const GraphicsDevice& graphics) {
  const int width = graphics.Width();
  pixels_.assign(graphics.Pixels(), graphics.Pixels() + static_cast<std::size_t>(width) * static_cast<std::size_t>(graphics.Height()));
  const std::vector<TextRun>& runs = graphics.TextLayer().Runs();
  // texts_ and letters_ run parallel to the device's runs and glyphs; PutTextCells uses the
  // placement's text and index to look up letters_.
  texts_.resize(runs.size());
  letters_.resize(runs.size());
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const TextRun& run = runs[r];
    WrittenText& text = texts_[r];
    text.left = run.left;
    text.top = run.top;
    text.glyphs.assign(run.codes.size(), GlyphShows::kHidden);
    letters_[r].assign(run.codes.size(), Letter{});
    for (std::size_t i = 0; i < run.codes.size(); ++i) {
      // A glyph no longer shown stays kHidden and its pixels stay in the copy, so whatever covers
      // it is drawn as picture.
      if (!graphics.GlyphShown(run, i)) continue;
      const auto code = static_cast<std::uint8_t>(run.codes[i]);
      const std::uint8_t* glyph = graphics.Glyph(code);
      const int left = run.left + static_cast<int>(i) * kGlyphSize;
      std::array<int, 16> count{};
      bool inked = false;
      for (int row = 0; row < kGlyphSize; ++row) {
        // Counted on the device's pixels rather than the copy, so glyphs already taken out do not
        // influence the paper found here.
        const std::uint8_t* pixel = &graphics.Pixels()[static_cast<std::size_t>(run.top + row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(left)];
        for (int col = 0; col < kGlyphSize; ++col) {
          // Bit 7 is the leftmost pixel of a glyph row.
          if (((glyph[row] >> (7 - col)) & 1) != 0) inked = true;
          else ++count[pixel[col] & 0x0F];
        }
      }
      const int paper = MostFrequent(count, -1);
      // A glyph with all 64 bits set leaves no paper pixel to count, so the paper falls back to 0.
      const auto paperValue = static_cast<std::uint8_t>(paper < 0 ? 0 : paper);
      if (inked) {
        for (int row = 0; row < kGlyphSize; ++row) {
          std::uint8_t* pixel = &pixels_[static_cast<std::size_t>(run.top + row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(left)];
          for (int col = 0; col < kGlyphSize; ++col)
            if (((glyph[row] >> (7 - col)) & 1) != 0) pixel[col] = paperValue;
        }
      }
      text.glyphs[i] = inked ? GlyphShows::kLetter : GlyphShows::kBlank;
      letters_[r][i] = Letter{code, run.colour, paperValue};
    }
  }
}

// Overwrites finished picture cells, so it has to run after they are all filled. The placement is
// computed from texts_, which TakeOutText must have refreshed for the same screen.
void SymbolArt::PutTextCells(const GraphicsDevice& graphics, int columns, int rows, std::vector<TermCell>& out) {
  placement_.Place(texts_, graphics.Width(), graphics.Height(), columns, rows, kGlyphSize);
  for (const TextCell& at : placement_.Cells()) {
    const std::size_t i = static_cast<std::size_t>(at.row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(at.column);
    TermCell& cell = out[i];
    if (at.text < 0) {  // a blank between texts (never a phrase's first cell), on the paper before it
      // Reads the left neighbour as it stands now, so that cell must already have its final paper;
      // at column 0 there would be no such neighbour.
      const std::uint8_t bg = out[i - 1].bg;
      cell = TermCell{U' ', bg, bg};
      continue;
    }
    const Letter& letter = letters_[static_cast<std::size_t>(at.text)][static_cast<std::size_t>(at.index)];
    const std::uint8_t fg = graphics.ShownColour(letter.ink);
    const std::uint8_t bg = graphics.ShownColour(letter.paper);
    // Ink equal to paper would be invisible, so the cell becomes a plain blank.
    cell = fg == bg ? TermCell{U' ', bg, bg} : TermCell{base::CodeToUnicode(letter.code), fg, bg};
  }
}

// Looks at the pixels instead of the dots, because resampling drops background wherever a box
// holds any drawn pixel. The box is scaled as in ResampleValues, but per cell: with 640 pixels
// over 80 columns, cell 1 spans pixels 8 to 15.
bool SymbolArt::ShowsPaper(int width, int height, int columns, int rows, int x, int y) const {
  const int x0 = static_cast<int>(static_cast<long long>(x) * width / columns);
  const int x1 = std::max(x0 + 1, static_cast<int>(static_cast<long long>(x + 1) * width / columns));
  const int y0 = static_cast<int>(static_cast<long long>(y) * height / rows);
  const int y1 = std::max(y0 + 1, static_cast<int>(static_cast<long long>(y + 1) * height / rows));
  for (int py = y0; py < y1; ++py) {
    const std::uint8_t* row = &pixels_[static_cast<std::size_t>(py) * static_cast<std::size_t>(width)];
    for (int px = x0; px < x1; ++px)
      if (row[px] == 0) return true;
  }
  return false;
}

void SymbolArt::Render(const GraphicsDevice& graphics, int columns, int rows, std::vector<TermCell>& out) {
  columns = std::max(columns, 1);
  rows = std::max(rows, 1);
  TakeOutText(graphics);
  const int dotsWide = columns * kDotColumns;
  ResampleValues(pixels_.data(), graphics.Width(), graphics.Height(), dotsWide, rows * kDotRows, dots_);
  // Old contents need no clearing, since the loops below assign every cell.
  out.resize(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      std::array<std::uint8_t, kDotColumns * kDotRows> cell{};
      std::array<int, 16> count{};
      for (int dy = 0; dy < kDotRows; ++dy) {
        for (int dx = 0; dx < kDotColumns; ++dx) {
          const std::uint8_t v = dots_[static_cast<std::size_t>(y * kDotRows + dy) * static_cast<std::size_t>(dotsWide) +
                                       static_cast<std::size_t>(x * kDotColumns + dx)];
          cell[static_cast<std::size_t>(dy * kDotColumns + dx)] = v;
          ++count[v];
        }
      }
      // The paper where the cell's pixels show any (its dots may all be inked by
      // thin lines crossing it), else the colour most of it has; the ink is the
      // colour most of the other dots have.
      const int back = count[0] > 0 || ShowsPaper(graphics.Width(), graphics.Height(), columns, rows, x, y)
                           ? 0
                           : MostFrequent(count, -1);
      // Stays -1 when all eight dots have the back colour. With five dots of 7, two of 4 and one
      // of 0, back is 0 and ink 7; with five of 7, three of 4 and no paper, back is 7 and ink 4.
      const int ink = MostFrequent(count, back);
      // Every dot that differs from back is set, even one of a third colour, which then appears in
      // the ink colour. If back is 0 only because ShowsPaper found some, all eight dots are set
      // and the pattern is 0xFF.
      unsigned pattern = 0;
      for (int dy = 0; dy < kDotRows; ++dy)
        for (int dx = 0; dx < kDotColumns; ++dx)
          if (cell[static_cast<std::size_t>(dy * kDotColumns + dx)] != back)
            pattern |= kDotBit[static_cast<std::size_t>(dy)][static_cast<std::size_t>(dx)];
      const std::uint8_t bg = graphics.ShownColour(static_cast<std::uint8_t>(back));
      const std::uint8_t fg = ink < 0 ? bg : graphics.ShownColour(static_cast<std::uint8_t>(ink));
      // Different values can be shown as the same colour, so the shown colours are compared too.
      out[static_cast<std::size_t>(y) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(x)] =
          pattern == 0 || fg == bg ? TermCell{U' ', bg, bg} : TermCell{kBraille + pattern, fg, bg};
    }
  }
  PutTextCells(graphics, columns, rows, out);
}

}  // namespace platform::terminal
