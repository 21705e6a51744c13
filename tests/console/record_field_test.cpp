/*
 * Checks that CopyFieldInto writes one member of a packed record at that member's own offset in a
 * byte image and leaves the other bytes alone.
 */
#include "console/record_field.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

#pragma pack(push, 1)
// Packed, view is byte 5, count is bytes 6 and 7, and the size is 11 with no padding at the end.
struct Record {
  std::uint8_t head[5];
  char view;
  std::uint16_t count;
  char tail[3];
};
#pragma pack(pop)

TEST(CopyFieldInto, WritesOnlyTheFieldAtItsPlace) {
  Record record{};
  record.view = 'G';
  record.count = 0x1234;
  struct Case {
    void (*copy)(const Record&, std::uint8_t*);
    std::size_t place, size;
  };
  const Case cases[] = {
      {[](const Record& r, std::uint8_t* image) { console::CopyFieldInto(r, &Record::view, image); },
       offsetof(Record, view), sizeof(char)},
      {[](const Record& r, std::uint8_t* image) { console::CopyFieldInto(r, &Record::count, image); },
       offsetof(Record, count), sizeof(std::uint16_t)},
  };
  for (const auto& k : cases) {
    std::array<std::uint8_t, sizeof(Record)> image;
    // The fill differs from the record's zeros, 'G', 0x12 and 0x34, so a stray or missing write
    // shows.
    image.fill(0xAA);
    k.copy(record, image.data());
    const auto* source = reinterpret_cast<const std::uint8_t*>(&record);
    for (std::size_t i = 0; i < image.size(); ++i) {
      const bool inside = i >= k.place && i < k.place + k.size;
      EXPECT_EQ(inside ? source[i] : 0xAA, image[i]) << i;
    }
  }
}

}  // namespace
