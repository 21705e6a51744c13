// Writes the picture of a hint as the window's hint strip shows it, at the machine's
// resolution: the UTF-8 text in the programs' code page, one text row.
//
//   hint_picture TEXT OUT.png
// Exit status: 0 written, 1 not, 2 bad usage (or a character the code page lacks).
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "base/codepage.h"
#include "platform/machine/snapshot/screen_image.h"

namespace {

// The code-page codes of UTF-8 text; false at a character the code page lacks.
bool ToCodes(const std::string& text, std::string& codes) {
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? b : b & (0x7F >> length);
    for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
    i += static_cast<std::size_t>(length);
    const auto code = c < 0x20 ? std::optional<std::uint8_t>() : base::UnicodeToCode(c);
    if (!code) return false;
    codes.push_back(static_cast<char>(*code));
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string codes;
  if (argc != 3 || !ToCodes(argv[1], codes)) {
    std::fprintf(stderr, "usage: %s TEXT OUT.png (TEXT in the code page's characters)\n", argv[0]);
    return 2;
  }
  platform::RgbImage image;
  platform::RenderHint(codes, image);
  return platform::WritePng(argv[2], image) ? 0 : 1;
}
