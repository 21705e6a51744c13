/*
 * Keeps a picture name in the record as a length byte followed by characters, and rebuilds a full
 * file name from it.
 */
#include "kwel/picture_name.h"

#include <algorithm>
#include <cstdint>

#include "console/file_name.h"

namespace kwel {

namespace {
// One byte of the array is the length, so the 9 bytes leave room for 8 characters.
constexpr std::size_t kStoredCharacters = sizeof(kwel_record::CircuitRecord::PictureNameHead) - 1;
constexpr std::size_t kNameCharacters = 8;
}  // namespace

void KeepPictureName(kwel_record::KwelDataArea& area, std::string_view name) {
  area.SetPictureFileName(name);
  auto& length = area.record.PictureNameHead[0];
  // "GRAPH.OBR" has 9 characters, so its length is stored as 8.
  length = static_cast<std::uint8_t>(std::min<std::size_t>(length, kStoredCharacters));
}

std::string KeptPictureName(const kwel_record::KwelDataArea& area) {
  const std::uint8_t* head = area.record.PictureNameHead;
  // The length is capped again here, so a larger value in the record cannot lead to a read past
  // the array.
  const std::size_t length = std::min<std::size_t>(head[0], kStoredCharacters);
  std::string stem(reinterpret_cast<const char*>(head + 1), length);
  // Without a point, find returns npos and the whole text is the stem.
  stem = stem.substr(0, stem.find('.'));
  if (stem.empty() || stem.size() > kNameCharacters) return {};
  for (char& c : stem) {
    if (!console::IsNameCharacter(static_cast<std::uint8_t>(c))) return {};
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);  // as the prompt upper-cases
  }
  return stem + ".OBR";
}

}  // namespace kwel
