// The screen as a PNG file, written with libpng.  A build without libpng (the web
// page, which encodes its pictures in the browser) leaves this file out.
#include <png.h>

#include <cstdio>

#include "platform/machine/snapshot/screen_image.h"

namespace platform {

bool WritePng(const std::string& path, const RgbImage& image) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (png == nullptr || info == nullptr) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  // Built before setjmp, because a jump back from a libpng error must not skip the destructor of
  // an object created after it.
  std::vector<png_byte> row(static_cast<std::size_t>(image.width) * 3);
  // With no error handler given above, libpng reports an error by jumping back here, so a failure
  // in the calls below ends in this cleanup.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t p = image.pixels[static_cast<std::size_t>(y * image.width + x)];
      // The casts keep the low eight bits, so 0xAA5500 is stored as AA, 55, 00, the byte order of
      // an RGB row.
      row[static_cast<std::size_t>(x * 3)] = static_cast<png_byte>(p >> 16);
      row[static_cast<std::size_t>(x * 3 + 1)] = static_cast<png_byte>(p >> 8);
      row[static_cast<std::size_t>(x * 3 + 2)] = static_cast<png_byte>(p);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Closing flushes what stdio still buffers, so a full disk may show up only in this result.
  return std::fclose(f) == 0;
}

}  // namespace platform
