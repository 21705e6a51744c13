// The zero-filled byte block behind the graphics screen, and the screen images taken
// of a screen not drawn on since it was cleared.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/machine/graphics_device/zeroed_bytes.h"
#include "tests/platform/machine/graphics_device/graphics_test_support.h"

namespace {

using platform::ZeroedBytes;

bool AllBytesZero(const ZeroedBytes& b) {
  return std::all_of(b.data(), b.data() + b.size(), [](std::uint8_t v) { return v == 0; });
}

TEST(ZeroedBytes, StartsZeroAndClearsWhatWasWritten) {
  ZeroedBytes b(300000);
  EXPECT_TRUE(b.AllZero());
  EXPECT_TRUE(AllBytesZero(b));
  b[299999] = 7;
  b.data()[5] = 9;
  EXPECT_FALSE(b.AllZero());
  EXPECT_EQ(7, std::as_const(b)[299999]);
  EXPECT_EQ(9, std::as_const(b)[5]);
  b.Clear();
  EXPECT_TRUE(b.AllZero());
  EXPECT_TRUE(AllBytesZero(b));
}

TEST(ZeroedBytes, CopiesCarryTheBytesAndTheirState) {
  ZeroedBytes written(4096);
  written[100] = 1;
  const ZeroedBytes copy(written);
  EXPECT_EQ(1, copy[100]);
  EXPECT_FALSE(copy.AllZero());

  ZeroedBytes other(16);
  other = written;
  EXPECT_EQ(4096u, other.size());
  EXPECT_EQ(1, std::as_const(other)[100]);

  const ZeroedBytes blank(4096);
  other = blank;
  EXPECT_TRUE(other.AllZero());
  EXPECT_TRUE(AllBytesZero(other));
}

std::vector<std::uint8_t> Grab(const platform::GraphicsDevice& g, int left, int top, int right, int bottom) {
  std::vector<std::uint8_t> image(platform::GraphicsDevice::ImageSize(left, top, right, bottom), 0xAA);
  g.GetImage(left, top, right, bottom, image.data());
  return image;
}

// The image of an undrawn screen is its header and all-zero planes, the same as that
// of a screen drawn on and cleared again.
TEST(ZeroedBytes, UndrawnScreenImageIsThatOfAClearedScreen) {
  const auto fresh = graphics_test::MakeDevice();
  const std::vector<std::uint8_t> undrawn = Grab(*fresh, 10, 20, 300, 200);
  const std::uint16_t w = 291 - 1, h = 181 - 1;
  // A 4-byte header (width - 1, height - 1), then 4 planes of whole bytes per row.
  const std::size_t planeBytes = (291 + 7) / 8 * 4 * 181;
  ASSERT_GE(undrawn.size(), 4 + planeBytes);
  EXPECT_EQ(w & 0xFF, undrawn[0]);
  EXPECT_EQ(w >> 8, undrawn[1]);
  EXPECT_EQ(h & 0xFF, undrawn[2]);
  EXPECT_EQ(h >> 8, undrawn[3]);
  EXPECT_TRUE(std::all_of(undrawn.begin() + 4, undrawn.begin() + 4 + static_cast<std::ptrdiff_t>(planeBytes),
                          [](std::uint8_t v) { return v == 0; }));

  const auto drawn = graphics_test::MakeDevice();
  drawn->PutPixel(50, 60, 15);
  EXPECT_NE(undrawn, Grab(*drawn, 10, 20, 300, 200)) << "a drawn pixel shows in the image";
  drawn->ClearDevice();
  EXPECT_EQ(undrawn, Grab(*drawn, 10, 20, 300, 200));
  drawn->PutPixel(50, 60, 15);
  drawn->SetGraphMode(platform::GraphicsDevice::kModeVgaHigh);
  EXPECT_EQ(undrawn, Grab(*drawn, 10, 20, 300, 200)) << "a new mode clears the screen";
}

}  // namespace
