// A picture file (.OBR) of any bytes: the reader that turns it into a PNG, checked
// by reading the PNG back (640 pixels a row, one row per record, each pixel the
// record's bit), then obr2png itself on a copy of the file.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "fuzz/support/scratch_folder.h"
#include "tools/obr2png_command.h"
#include "tools/picture_png.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "==fuzz== FAILURE: obr_picture: %s\n", what);
  std::abort();
}

void CheckPng(const std::vector<std::uint8_t>& picture, const std::vector<std::uint8_t>& png) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) Fail("the PNG does not read back");
  image.format = PNG_FORMAT_GRAY;
  const std::size_t rows = picture.size() / 81;
  if (image.width != 640 || image.height != rows) Fail("the PNG has the wrong size");
  std::vector<std::uint8_t> grey(640 * rows);
  if (!png_image_finish_read(&image, nullptr, grey.data(), 640, nullptr)) Fail("the PNG's pixels do not read back");
  for (std::size_t r = 0; r < rows; ++r)
    for (std::size_t x = 0; x < 640; ++x) {
      const bool background = (picture[r * 81 + 1 + x / 8] >> (7 - x % 8)) & 1;
      if ((grey[r * 640 + x] != 0) != background) Fail("a pixel of the PNG differs from its bit");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> picture(data, data + size);
  std::vector<std::uint8_t> png;
  std::string why;
  const bool accepted = tools::PictureToPng(picture, png, why);
  if (!accepted) {
    if (why.empty()) Fail("refused without a reason");
    return 0;
  }
  CheckPng(picture, png);

  static fuzz::ScratchFolder folder("obr_picture");
  const std::map<std::string, fuzz::FileBytes> files{{"P.OBR", picture}};
  folder.Lay(files);
  std::string in = (folder.Path() / "P.OBR").string();
  std::string out = (folder.Path() / "P.png").string();
  std::string name = "obr2png";
  char* argv[] = {name.data(), in.data(), out.data(), nullptr};
  if (tools::RunObr2Png(3, argv) != 0) Fail("obr2png refused a picture the reader takes");
  if (fuzz::ReadBytes(folder.Path() / "P.png") != png) Fail("obr2png wrote another PNG than the reader made");
  return 0;
}
