// The texts the graphics device has written, kept beside its pixels: one run per
// string written, with the screen position of its first glyph and its colour.  A
// front-end that cannot show the pixels finely (character art on a terminal) shows
// the runs as characters instead.  The layer does not follow every drawing call: a
// glyph counts as shown only while each set bit of it still shows the run's colour
// (GraphicsDevice::GlyphShown), so text cleared, overdrawn or written over in the
// background colour drops out by itself.  The texts inside a rectangle saved as an
// image are kept with the image and come back where it is put, so a graph put back
// from its screen images (a kept graph) shows its texts as texts again.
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

  // Images whose texts are kept at most; beyond, the oldest images' go first.
  static constexpr std::size_t kMaxImages = 16;
  // An image of the screen rectangle was taken into `buffer`: the glyphs of the runs
  // lying in it are kept for it, as they lie in it.  A record beside the images,
  // not part of the screen, so this is allowed where the image is taken.
  void KeepForImage(const void* buffer, int left, int top, int right, int bottom, int glyphSize) const;
  // The image in `buffer` was put with its top-left corner at (left, top): the runs
  // kept for it are written there again.  Nothing when none are kept.
  void BringBackForImage(const void* buffer, int left, int top);

 private:
  struct ImageTexts {
    const void* buffer = nullptr;
    std::vector<TextRun> runs;  // places relative to the image's top-left corner
  };

  std::vector<TextRun> runs_;
  mutable std::vector<ImageTexts> images_;  // the newest last
};

}  // namespace platform
