/*
 * Keeps a list of text runs in the order written, and beside it copies of runs filed under the
 * address of an image buffer. Saving an image copies the whole glyphs inside its rectangle, with
 * places relative to its corner; putting it sends them back through Add, so replacement and the
 * run limit apply there too. The buffer address alone links the two steps.
 */
#include "platform/machine/graphics_device/graphics_text_layer.h"

#include <algorithm>

namespace platform {

void GraphicsTextLayer::Add(int left, int top, std::uint8_t colour, std::string_view codes) {
  std::erase_if(runs_, [&](const TextRun& r) { return r.left == left && r.top == top; });
  // With 512 runs held, 512 - 512 + 1 = 1 run is dropped, leaving room for the new one.
  if (runs_.size() >= kMaxRuns) runs_.erase(runs_.begin(), runs_.begin() + static_cast<std::ptrdiff_t>(runs_.size() - kMaxRuns + 1));
  runs_.push_back(TextRun{left, top, colour, std::string(codes)});
}

void GraphicsTextLayer::ClearArea(int left, int top, int right, int bottom, int glyphSize) {
  std::erase_if(runs_, [&](const TextRun& r) {
    const long long width = static_cast<long long>(r.codes.size()) * glyphSize;
    // Edges are inclusive: three 8-pixel glyphs from 10 end at 33. A run only partly covered stays
    // whole.
    return r.left >= left && r.top >= top && r.left + width - 1 <= right && r.top + glyphSize - 1 <= bottom;
  });
}

void GraphicsTextLayer::KeepForImage(const void* buffer, int left, int top, int right, int bottom, int glyphSize) const {
  auto found = std::find_if(images_.begin(), images_.end(), [&](const ImageTexts& i) { return i.buffer == buffer; });
  if (found != images_.end()) {
    // Either branch leaves the wanted record at the back, where it is picked up below.
    std::rotate(found, found + 1, images_.end());  // the newest last
  } else {
    if (images_.size() >= kMaxImages) images_.erase(images_.begin());
    images_.push_back(ImageTexts{buffer, {}});
  }
  ImageTexts& image = images_.back();
  image.runs.clear();
  for (const TextRun& r : runs_) {
    if (r.top < top || static_cast<long long>(r.top) + glyphSize - 1 > bottom) continue;
    // The glyphs lying wholly inside, from the first to the last.
    std::size_t first = r.codes.size();
    std::size_t end = 0;
    for (std::size_t i = 0; i < r.codes.size(); ++i) {
      const long long x = r.left + static_cast<long long>(i) * glyphSize;
      if (x < left || x + glyphSize - 1 > right) continue;
      first = std::min(first, i);
      end = i + 1;
    }
    if (first >= end) continue;
    // For a run at 10 and a rectangle from 20, glyph 2 at 26 is the first inside, stored at 6.
    image.runs.push_back(TextRun{static_cast<int>(r.left + static_cast<long long>(first) * glyphSize - left), r.top - top,
                                 r.colour, r.codes.substr(first, end - first)});
  }
}

void GraphicsTextLayer::BringBackForImage(const void* buffer, int left, int top) {
  const auto found = std::find_if(images_.begin(), images_.end(), [&](const ImageTexts& i) { return i.buffer == buffer; });
  if (found == images_.end()) return;
  for (const TextRun& r : found->runs) Add(left + r.left, top + r.top, r.colour, r.codes);
}

}  // namespace platform
