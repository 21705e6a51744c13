// Turning a picture file (81-byte records "P" + 80 bytes of 640 one-bit pixels, 1
// where the pixel is background) into a PNG image that any picture viewer opens:
// 640 pixels wide, one row per record, background white and drawing black.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

// Encodes the picture; false with `why` set when the bytes are not a picture file.
bool PictureToPng(const std::vector<std::uint8_t>& picture, std::vector<std::uint8_t>& png, std::string& why);

}  // namespace tools
