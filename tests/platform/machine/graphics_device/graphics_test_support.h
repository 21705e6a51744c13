// Helpers of the graphics device tests: a device in a chosen mode and the set of
// lit (non-zero) pixels of the screen.
#pragma once

#include <memory>
#include <set>
#include <utility>

#include "platform/machine/graphics_device/graphics_device.h"

namespace graphics_test {

using platform::GraphicsDevice;
using Point = std::pair<int, int>;  // x, y

// A VGA device in 640x480 (mode 2) or 640x350 (mode 1).
inline std::unique_ptr<GraphicsDevice> MakeDevice(int mode = GraphicsDevice::kModeVgaHigh) {
  auto device = std::make_unique<GraphicsDevice>(GraphicsDevice::Adapter::Vga);
  int driver = GraphicsDevice::kDriverVga;
  device->InitGraph(driver, mode);
  return device;
}

inline std::set<Point> LitPixels(const GraphicsDevice& g) {
  std::set<Point> lit;
  for (int y = 0; y < g.Height(); ++y) {
    for (int x = 0; x < g.Width(); ++x) {
      if (g.Pixels()[y * g.Width() + x] != 0) lit.insert({x, y});
    }
  }
  return lit;
}

}  // namespace graphics_test
