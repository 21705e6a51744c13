// Compares two PNG pictures pixel by pixel (as RGB, so the encoding may differ):
//
//   picture_compare MADE.png REFERENCE.png
//
// Exit status 0 when they are the same picture, 1 when they differ (the count of
// differing pixels and the first of them are printed), 2 when one cannot be read.
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Picture {
  unsigned width = 0, height = 0;
  std::vector<unsigned char> rgb;
};

bool Read(const char* path, Picture& out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path) == 0) return false;
  image.format = PNG_FORMAT_RGB;
  out.width = image.width;
  out.height = image.height;
  out.rgb.assign(PNG_IMAGE_SIZE(image), 0);
  if (png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: picture_compare MADE.png REFERENCE.png\n");
    return 2;
  }
  Picture made, reference;
  for (int i : {1, 2}) {
    if (!Read(argv[i], i == 1 ? made : reference)) {
      std::fprintf(stderr, "cannot read %s\n", argv[i]);
      return 2;
    }
  }
  if (made.width != reference.width || made.height != reference.height) {
    std::printf("%s is %ux%u, the reference %ux%u\n", argv[1], made.width, made.height, reference.width,
                reference.height);
    return 1;
  }
  long differing = 0;
  unsigned firstX = 0, firstY = 0;
  for (unsigned y = 0; y < made.height; ++y) {
    for (unsigned x = 0; x < made.width; ++x) {
      const std::size_t at = (std::size_t{y} * made.width + x) * 3;
      if (made.rgb[at] == reference.rgb[at] && made.rgb[at + 1] == reference.rgb[at + 1] &&
          made.rgb[at + 2] == reference.rgb[at + 2])
        continue;
      if (differing++ == 0) {
        firstX = x;
        firstY = y;
      }
    }
  }
  if (differing == 0) return 0;
  std::printf("%s differs from %s in %ld pixels, the first at x %u, y %u\n", argv[1], argv[2], differing, firstX,
              firstY);
  return 1;
}
