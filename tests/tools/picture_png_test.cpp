/*
 * Checks that a picture turned into a PNG decodes back to the same rows, and that malformed input
 * is refused. A picture row is 81 bytes, a 'P' and 80 bytes of eight pixels each, which makes the
 * image 640 wide. zlib serves as the independent judge of both the checksums and the compressed
 * data.
 */
#include "tools/picture_png.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace {

// PNG stores its integers with the high byte first. The caller sees to it that four bytes are
// there.
std::uint32_t Be32(const std::vector<std::uint8_t>& v, std::size_t at) {
  return (std::uint32_t{v[at]} << 24) | (std::uint32_t{v[at + 1]} << 16) | (std::uint32_t{v[at + 2]} << 8) | v[at + 3];
}

TEST(PictureToPng, DecodesBackToThePictureRows) {
  // Three rows with a few drawn pixels.
  std::vector<std::uint8_t> picture;
  for (int r = 0; r < 3; ++r) {
    picture.push_back('P');
    // Every seventh byte is 0x7E, the rest 0xFF. As 80 is no multiple of 7, the pattern shifts
    // from row to row, so swapped rows would show.
    for (int b = 0; b < 80; ++b) picture.push_back(static_cast<std::uint8_t>(0xFF ^ ((r * 80 + b) % 7 == 0 ? 0x81 : 0)));
  }
  std::vector<std::uint8_t> png;
  std::string why;
  ASSERT_TRUE(tools::PictureToPng(picture, png, why)) << why;
  const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  ASSERT_TRUE(std::equal(signature, signature + 8, png.begin()));

  // Walk the chunks, checking each CRC with the reference implementation.
  std::vector<std::uint8_t> idat;
  std::size_t at = 8;
  std::uint32_t width = 0, height = 0;
  std::vector<std::string> types;
  // A chunk is its data plus 12 bytes: length, type and CRC, four each.
  while (at + 12 <= png.size()) {
    const std::uint32_t len = Be32(png, at);
    const std::string type(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8);
    types.push_back(type);
    // The CRC covers type and data but not the length field.
    const uLong crc = crc32(0, png.data() + at + 4, len + 4);
    EXPECT_EQ(crc, Be32(png, at + 8 + len)) << type;
    if (type == "IHDR") {
      width = Be32(png, at + 8);
      height = Be32(png, at + 12);
      EXPECT_EQ(1, png[at + 16]);  // bit depth
      EXPECT_EQ(0, png[at + 17]);  // grey
    }
    if (type == "IDAT") idat.insert(idat.end(), png.begin() + static_cast<long>(at) + 8, png.begin() + static_cast<long>(at) + 8 + len);
    at += 12 + len;
  }
  EXPECT_EQ(png.size(), at);
  EXPECT_EQ((std::vector<std::string>{"IHDR", "IDAT", "IEND"}), types);
  EXPECT_EQ(640u, width);
  EXPECT_EQ(3u, height);

  // The 16 spare bytes let a slightly long result show up as a wrong size.
  std::vector<std::uint8_t> raw(3 * 81 + 16);
  uLongf rawSize = raw.size();
  ASSERT_EQ(Z_OK, uncompress(raw.data(), &rawSize, idat.data(), idat.size()));
  ASSERT_EQ(3u * 81u, rawSize);
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(0, raw[r * 81]);  // no filter
    // The filter byte takes the place of the 'P', so both sides share the same offsets.
    for (int b = 0; b < 80; ++b) EXPECT_EQ(picture[r * 81 + 1 + b], raw[r * 81 + 1 + b]);
  }
}

// 81000 bytes are more than the 65535 that one stored deflate block can hold.
TEST(PictureToPng, LargePictureSpansSeveralStoredBlocks) {
  std::vector<std::uint8_t> picture;
  for (int r = 0; r < 1000; ++r) {
    picture.push_back('P');
    picture.insert(picture.end(), 80, static_cast<std::uint8_t>(r));
  }
  std::vector<std::uint8_t> png;
  std::string why;
  ASSERT_TRUE(tools::PictureToPng(picture, png, why));
  // The signature takes 8 bytes and the IHDR chunk 25, so the IDAT length is at 33 and its data at
  // 41.
  const std::uint32_t len = Be32(png, 33);
  std::vector<std::uint8_t> raw(1000 * 81);
  uLongf rawSize = raw.size();
  ASSERT_EQ(Z_OK, uncompress(raw.data(), &rawSize, png.data() + 41, len));
  EXPECT_EQ(81000u, rawSize);
  EXPECT_EQ(999 & 0xFF, raw[999 * 81 + 80]);
}

TEST(PictureToPng, RefusesWhatIsNoPicture) {
  std::vector<std::uint8_t> png;
  std::string why;
  EXPECT_FALSE(tools::PictureToPng({}, png, why));
  // One byte short of a full row.
  EXPECT_FALSE(tools::PictureToPng(std::vector<std::uint8_t>(80, 'P'), png, why));
  // Two full rows, the second without its 'P'; the message counts rows from 0.
  std::vector<std::uint8_t> bad(162, 0xFF);
  bad[0] = 'P';
  EXPECT_FALSE(tools::PictureToPng(bad, png, why));
  EXPECT_NE(std::string::npos, why.find("row 1"));
}

}  // namespace
