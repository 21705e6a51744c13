// Screen-rectangle images and the background-mask row read of the graphics device.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "tests/platform/machine/graphics_device/graphics_test_support.h"

namespace {

using graphics_test::GraphicsDevice;
using graphics_test::LitPixels;
using graphics_test::MakeDevice;

// Checks how GraphicsDevice saves screen rectangles into byte buffers, puts them back and reports
// the zero pixels of a row. Paint fills an area from the formula here, Grab saves it, and the
// tests then clear or repaint the screen, call PutImage and recompute the expected values from
// coordinates. A copy that lands one pixel off is noticed, since a step right adds 7 modulo 16 and
// a step down adds 3. A slower pixel-by-pixel encoder supplies the expected bytes for random
// rectangles.
int Value(int x, int y) { return (x * 7 + y * 3) % 16; }

void Paint(GraphicsDevice& g, int left, int top, int right, int bottom) {
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) g.PutPixel(x, y, Value(x, y));
  }
}

// ImageSize has to be asked with the same corners as GetImage, because GetImage receives a bare
// pointer and no buffer length.
std::vector<std::uint8_t> Grab(const GraphicsDevice& g, int left, int top, int right, int bottom) {
  std::vector<std::uint8_t> image(GraphicsDevice::ImageSize(left, top, right, bottom));
  g.GetImage(left, top, right, bottom, image.data());
  return image;
}

// For 357..365 by 153..163 the width is 9, so each plane needs 2 bytes per row, and 11 rows give 6
// + 2 * 4 * 11 = 94 bytes. The last case swaps both corners and must give the same size.
struct SizeCase {
  int left, top, right, bottom;
  std::size_t bytes;  // 6 + ((w + 7) / 8) * 4 * h
};

TEST(GraphicsImage, SizeFollowsFourPlanesOfWholeBytesPerRow) {
  const SizeCase cases[] = {
      {100, 10, 635, 150, 6 + 67 * 4 * 141},  {100, 151, 635, 310, 6 + 67 * 4 * 160},
      {0, 0, 639, 100, 6 + 80 * 4 * 101},     {211, 221, 639, 475, 6 + 54 * 4 * 255},
      {357, 153, 365, 163, 6 + 2 * 4 * 11},   {5, 5, 5, 5, 6 + 1 * 4 * 1},
      {365, 163, 357, 153, 6 + 2 * 4 * 11},
  };
  for (const SizeCase& c : cases) {
    EXPECT_EQ(GraphicsDevice::ImageSize(c.left, c.top, c.right, c.bottom), c.bytes) << c.left << "," << c.top;
  }
}

TEST(GraphicsImage, CopyRoundTripRestoresEveryPixel) {
  auto g = MakeDevice();
  Paint(*g, 100, 10, 235, 50);
  const auto image = Grab(*g, 100, 10, 235, 50);
  g->ClearDevice();
  // The viewport moves the origin for PutImage but does not clip it: the first copy lands at (100,
  // 10), outside this clipping viewport, and is still expected whole.
  g->SetViewPort(200, 100, 639, 479, true);
  g->PutImage(-100, -90, image.data(), GraphicsDevice::kCopyPut);  // back at (100, 10)
  g->PutImage(0, 0, image.data(), GraphicsDevice::kCopyPut);       // and at (200, 100)
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      int expected = 0;
      if (x >= 100 && x <= 235 && y >= 10 && y <= 50) expected = Value(x, y);
      // The copies cover rows 10 to 50 and 100 to 140, so they never overlap and the order of
      // these two checks does not matter.
      if (x >= 200 && x <= 335 && y >= 100 && y <= 140) expected = Value(x - 100, y - 90);
      ASSERT_EQ(g->Pixels()[y * 640 + x], expected) << x << "," << y;
    }
  }
}

// The combine function gives the expected pixel from the value already on the screen and the one
// in the image, both 0 to 15.
struct OpCase {
  int op;
  std::function<int(int screen, int image)> combine;
};

TEST(GraphicsImage, PutImageCombinesByOperation) {
  const OpCase cases[] = {
      {GraphicsDevice::kCopyPut, [](int, int i) { return i; }},
      {GraphicsDevice::kXorPut, [](int s, int i) { return s ^ i; }},
      {GraphicsDevice::kOrPut, [](int s, int i) { return s | i; }},
      {GraphicsDevice::kAndPut, [](int s, int i) { return s & i; }},
      {GraphicsDevice::kNotPut, [](int, int i) { return ~i & 15; }},
  };
  for (const OpCase& c : cases) {
    SCOPED_TRACE(c.op);
    auto g = MakeDevice();
    Paint(*g, 0, 0, 20, 9);
    const auto image = Grab(*g, 0, 0, 20, 9);
    for (int y = 0; y < 10; ++y) {
      // The target starts at x = 300, four pixels into a byte, while the image was taken from x =
      // 0, so the put must shift bits across byte borders. The different formula keeps screen and
      // image values apart.
      for (int x = 0; x < 21; ++x) g->PutPixel(300 + x, 200 + y, (x + 5 * y) % 16);
    }
    g->PutImage(300, 200, image.data(), c.op);
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 21; ++x) {
        // For kNotPut an image value of 5 gives 10 whatever the screen held; the mask with 15 in
        // the table drops the high bits that ~ sets in an int.
        EXPECT_EQ(g->GetPixel(300 + x, 200 + y), c.combine((x + 5 * y) % 16, Value(x, y))) << x << "," << y;
      }
    }
  }
}

TEST(GraphicsImage, ImagesClipAtTheScreenEdge) {
  auto g = MakeDevice(GraphicsDevice::kModeVgaMedium);
  Paint(*g, 600, 300, 639, 349);
  // A rectangle reaching below the 350-line screen stores zeros for the missing rows.
  const auto image = Grab(*g, 600, 300, 639, 375);
  g->ClearDevice();
  g->PutImage(0, 0, image.data(), GraphicsDevice::kCopyPut);
  // Rows 50 to 75 of the image were below the screen when it was taken, so they must come back as
  // 0.
  for (int y = 0; y <= 75; ++y) {
    for (int x = 0; x < 40; ++x) {
      ASSERT_EQ(g->GetPixel(x, y), y <= 49 ? Value(600 + x, 300 + y) : 0) << x << "," << y;
    }
  }
  // Putting it where most of it is off the screen writes only the visible part.
  g->ClearDevice();
  // Here 20 columns and 10 rows remain visible. The next put shows image columns 30 to 39 and rows
  // 60 to 75, which are all zero, so under kOrPut it must light nothing.
  g->PutImage(620, 340, image.data(), GraphicsDevice::kOrPut);
  g->PutImage(-30, -60, image.data(), GraphicsDevice::kOrPut);
  std::size_t expected = 0;
  for (int y = 0; y < 76; ++y) {
    for (int x = 0; x < 40; ++x) {
      const int v = y <= 49 ? Value(600 + x, 300 + y) : 0;
      if (620 + x <= 639 && 340 + y <= 349) {
        EXPECT_EQ(g->GetPixel(620 + x, 340 + y), v);
        // Zero values are left out of the count because LitPixels skips them; the total compared
        // below then also catches stray pixels elsewhere.
        expected += v != 0;
      }
      if (x >= 30 && y >= 60) {
        EXPECT_EQ(g->GetPixel(x - 30, y - 60), v);
        expected += v != 0;
      }
    }
  }
  EXPECT_EQ(LitPixels(*g).size(), expected);
  // Wider than the header can describe: refused, the buffer untouched.
  std::vector<std::uint8_t> small(16, 0xAB);
  g->GetImage(-100000, 0, 100000, 0, small.data());
  // The header keeps width - 1 in two bytes, at most 65535, while this rectangle would need
  // 200000. The 0xAB filling shows that not even a header was written.
  EXPECT_EQ(small, std::vector<std::uint8_t>(16, 0xAB));
}

TEST(GraphicsRowRead, MaskHasOneBitsWhereThePixelValueIsZero) {
  auto g = MakeDevice(GraphicsDevice::kModeVgaMedium);
  g->SetBkColor(7);  // the background colour does not matter, only value 0
  for (int x = 0; x < 640; ++x) {
    // The value 1 + x % 15 stays within 1 to 15, so a pixel drawn here is never mistaken for
    // background.
    if (x % 3 == 0 || x == 639) g->PutPixel(x, 7, 1 + x % 15);
  }
  std::uint8_t row[80];
  ASSERT_TRUE(g->ReadRowBackgroundMask(7, row));
  for (int x = 0; x < 640; ++x) {
    const bool background = !(x % 3 == 0 || x == 639);
    // The leftmost pixel sits in the top bit. Pixels 0, 3 and 6 are lit, so the first byte is
    // 01101101, or 0x6D.
    EXPECT_EQ(((row[x / 8] >> (7 - x % 8)) & 1) != 0, background) << x;
  }
  ASSERT_TRUE(g->ReadRowBackgroundMask(349, row));
  for (std::uint8_t b : row) EXPECT_EQ(b, 0xFF);
  // Clearing the buffer first proves that the failing call itself fills it with 0xFF. A row
  // outside the screen thus reads as pure background, and the result is false.
  std::fill(std::begin(row), std::end(row), std::uint8_t{0});
  EXPECT_FALSE(g->ReadRowBackgroundMask(350, row));
  for (std::uint8_t b : row) EXPECT_EQ(b, 0xFF);
  EXPECT_FALSE(g->ReadRowBackgroundMask(-1, nullptr));
}

// The image layout written out pixel by pixel: a 4-byte header of width - 1 and
// height - 1, then per row four planes of whole bytes, the leftmost pixel in the top
// bit, plane p holding bit p of each colour; pixels off the screen are 0.
std::vector<std::uint8_t> ImageByPixels(const GraphicsDevice& g, int left, int top, int right, int bottom) {
  // Needs left <= right and top <= bottom, unlike ImageSize, which takes the corners in either
  // order.
  const int w = right - left + 1, h = bottom - top + 1, perPlane = (w + 7) / 8;
  std::vector<std::uint8_t> image(GraphicsDevice::ImageSize(left, top, right, bottom), 0);
  image[0] = static_cast<std::uint8_t>((w - 1) & 0xFF);
  image[1] = static_cast<std::uint8_t>((w - 1) >> 8);
  image[2] = static_cast<std::uint8_t>((h - 1) & 0xFF);
  image[3] = static_cast<std::uint8_t>((h - 1) >> 8);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      // The bounds test must come before the lookup, since Pixels() is indexed directly and the
      // rectangles may reach past any edge.
      const bool on = x >= 0 && y >= 0 && x < g.Width() && y < g.Height();
      const int colour = on ? g.Pixels()[y * g.Width() + x] : 0;
      for (int p = 0; p < 4; ++p) {
        // With a width of 20 a plane row takes 3 bytes; the pixel at column 10, row 1 has its
        // plane 2 bit in byte 4 + (1 * 4 + 2) * 3 + 1 = 23 under mask 0x20. The last two bytes of
        // the buffer stay 0.
        if ((colour >> p) & 1) image[4 + ((y - top) * 4 + p) * perPlane + (x - left) / 8] |= 0x80 >> ((x - left) % 8);
      }
    }
  }
  return image;
}

TEST(GraphicsImage, RandomRectanglesMatchThePixelByPixelLayout) {
  auto g = MakeDevice();
  std::mt19937 random(16);
  for (int i = 0; i < 20000; ++i) g->PutPixel(static_cast<int>(random() % 640), static_cast<int>(random() % 480),
                                              static_cast<int>(random() % 16));
  for (int i = 0; i < 300; ++i) {
    // The cast comes before the subtraction because the generator's results are unsigned and would
    // wrap below zero. Left runs from -30 to 669 and top from -20 to 499, so some rectangles cross
    // an edge or miss the screen.
    const int left = static_cast<int>(random() % 700) - 30, top = static_cast<int>(random() % 520) - 20;
    const int right = left + static_cast<int>(random() % 90), bottom = top + static_cast<int>(random() % 40);
    std::vector<std::uint8_t> image(GraphicsDevice::ImageSize(left, top, right, bottom), 0);
    g->GetImage(left, top, right, bottom, image.data());
    std::vector<std::uint8_t> expected = ImageByPixels(*g, left, top, right, bottom);
    ASSERT_EQ(expected, image) << "rectangle " << left << "," << top << " to " << right << "," << bottom;
  }
}

}  // namespace
