#include "tools/picture_png.h"

#include <png.h>

#include <csetjmp>
#include <cstddef>
#include <string>

namespace tools {

namespace {

constexpr std::size_t kRecord = 81;
constexpr int kWidth = 640;

// libpng hands the encoded bytes here instead of to a file.
void AppendBytes(png_structp png, png_bytep data, png_size_t size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + size);
}

void NoFlush(png_structp) {}

// Writes rows of 80 bytes each as a 1-bit grey image; false when libpng fails.
bool EncodeRows(const std::vector<const std::uint8_t*>& rows, std::vector<std::uint8_t>& out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (png == nullptr || info == nullptr) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, AppendBytes, NoFlush);
  png_set_IHDR(png, info, kWidth, static_cast<png_uint_32>(rows.size()), 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_write_info(png, info);
  for (const std::uint8_t* row : rows) png_write_row(png, row);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool PictureToPng(const std::vector<std::uint8_t>& picture, std::vector<std::uint8_t>& png, std::string& why) {
  if (picture.empty() || picture.size() % kRecord != 0) {
    why = "the size is not a whole number of 81-byte rows";
    return false;
  }
  // Each row's bits go in as they are, since a 1-bit grey PNG shows 1 as white.
  std::vector<const std::uint8_t*> rows(picture.size() / kRecord);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::uint8_t* record = picture.data() + r * kRecord;
    if (record[0] != 'P') {
      why = "row " + std::to_string(r) + " does not start with P";
      return false;
    }
    rows[r] = record + 1;
  }
  png.clear();
  if (!EncodeRows(rows, png)) {
    why = "the PNG encoder failed";
    return false;
  }
  return true;
}

}  // namespace tools
