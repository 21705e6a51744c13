// The texts the graphics device has written, kept beside its pixels: one run per
// string written, with the screen position of its first glyph and its colour.  A
// front-end that cannot show the pixels finely (character art on a terminal) shows
// the runs as characters instead.  The layer does not follow every drawing call: a
// glyph counts as shown only while each set bit of it still shows the run's colour
// (GraphicsDevice::GlyphShown), so text cleared, overdrawn or written over in the
// background colour drops out by itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct TextRun {
  int left = 0;  // screen pixel of the first glyph's top-left corner
  int top = 0;
  std::uint8_t colour = 0;  // the colour value the glyphs were drawn in
  std::string codes;        // the characters, in the programs' code page
};

class GraphicsTextLayer {
 public:
  // Runs kept at most; beyond, the oldest runs go first.
  static constexpr std::size_t kMaxRuns = 512;

  // A string written with its first glyph at (left, top); it replaces the run that
  // started at the same place.
  void Add(int left, int top, std::uint8_t colour, std::string_view codes);
  // Forgets every run (the screen was cleared).
  void Clear() { runs_.clear(); }
  // Forgets the runs lying wholly inside the screen rectangle (it was cleared).
  void ClearArea(int left, int top, int right, int bottom, int glyphSize);
  const std::vector<TextRun>& Runs() const { return runs_; }

 private:
  std::vector<TextRun> runs_;
};

}  // namespace platform
