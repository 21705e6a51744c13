// The graphics screen as a real picture on terminals that show pixels: sixel
// graphics or the kitty graphics protocol, encoded by libchafa.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/machine/graphics_device/graphics_device.h"

namespace platform::terminal {

enum class PixelProtocol { Sixel, Kitty };

class PixelPicture {
 public:
  explicit PixelPicture(PixelProtocol protocol);
  ~PixelPicture();
  PixelPicture(const PixelPicture&) = delete;
  PixelPicture& operator=(const PixelPicture&) = delete;

  PixelProtocol Protocol() const { return protocol_; }
  // Appends the sequence that draws the picture at the cursor over columns x rows
  // cells of cellWidth x cellHeight pixels (0: unknown).
  void Render(const GraphicsDevice& graphics, int columns, int rows, int cellWidth, int cellHeight,
              std::string& out);
  // What removes the pictures shown (before a new one, and when leaving).
  std::string ClearSequence() const;

 private:
  struct Canvas;
  PixelProtocol protocol_;
  std::unique_ptr<Canvas> canvas_;
  std::vector<unsigned char> rgba_;
};

}  // namespace platform::terminal
