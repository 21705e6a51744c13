/*
 * Reads the whole picture into memory, has PictureToPng turn it into PNG bytes in a second buffer,
 * and writes that buffer out. Each stage ends the run with its own message and status 1, so the
 * output file is opened only once there is a complete image to put in it.
 */
#include "tools/obr2png_command.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/picture_png.h"

namespace tools {

namespace {

constexpr const char* kUsage = "usage: obr2png FILE.OBR [OUT.png]\n";
constexpr const char* kHelp =
    "Writes a picture file (*.OBR) of kwel, puxan or zepin as a PNG image, background\n"
    "white and drawing black; without OUT.png the image goes next to the picture as\n"
    "FILE.png.\n"
    "Exit status: 0 done, 1 the picture could not be read or the image not written,\n"
    "2 bad usage.\n"
    "The manual: obr2png(1), read with: man obr2png\n";

}  // namespace

int RunObr2Png(int argc, char** argv) {
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::fputs(kUsage, stdout);
    std::fputs(kHelp, stdout);
    return 0;
  }
  if (argc < 2 || argc > 3) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::string in = argv[1];
  std::string out;
  if (argc == 3) {
    out = argv[2];
  } else {
    const auto slash = in.find_last_of('/');
    const auto dot = in.find_last_of('.');
    // A dot counts only after the last slash: pics/a.OBR gives pics/a.png, while pics.d/a has no
    // extension and gives pics.d/a.png.
    out = (dot != std::string::npos && (slash == std::string::npos || dot > slash) ? in.substr(0, dot) : in) + ".png";
  }
  std::ifstream file(in, std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "obr2png: cannot open %s\n", in.c_str());
    return 1;
  }
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::vector<std::uint8_t> picture((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<std::uint8_t> png;
  std::string why;
  if (!tools::PictureToPng(picture, png, why)) {
    std::fprintf(stderr, "obr2png: %s is not a picture file: %s\n", in.c_str(), why.c_str());
    return 1;
  }
  std::ofstream target(out, std::ios::binary | std::ios::trunc);
  target.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // Closing flushes the buffered bytes, so the test below catches a failed open, write or flush
  // alike.
  target.close();
  if (!target) {
    std::fprintf(stderr, "obr2png: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}

}  // namespace tools
