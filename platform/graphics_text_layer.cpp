/*
 * Keeps the runs in the order written, oldest at the front, at most one per starting place.
 */
#include "platform/graphics_text_layer.h"

#include <algorithm>

namespace platform {

void GraphicsTextLayer::Add(int left, int top, std::uint8_t colour, std::string_view codes) {
  std::erase_if(runs_, [&](const TextRun& r) { return r.left == left && r.top == top; });
  if (runs_.size() >= kMaxRuns) runs_.erase(runs_.begin(), runs_.begin() + static_cast<std::ptrdiff_t>(runs_.size() - kMaxRuns + 1));
  runs_.push_back(TextRun{left, top, colour, std::string(codes)});
}

void GraphicsTextLayer::ClearArea(int left, int top, int right, int bottom, int glyphSize) {
  std::erase_if(runs_, [&](const TextRun& r) {
    const long long width = static_cast<long long>(r.codes.size()) * glyphSize;
    // Edges are inclusive: three codes of size 8 at left 10 end at pixel 33, so a right of 32
    // keeps the run.
    return r.left >= left && r.top >= top && r.left + width - 1 <= right && r.top + glyphSize - 1 <= bottom;
  });
}

}  // namespace platform
