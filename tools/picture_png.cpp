/*
 * Builds a whole PNG in memory without a compression library. PictureToPng first checks the
 * records and gathers the rows, then wraps them as stored blocks in a zlib stream, and finally
 * writes the signature and three chunks. Two checksums are involved: Adler32 covers the
 * uncompressed rows inside the stream, Crc32 covers each chunk around it.
 */
#include "tools/picture_png.h"

#include <algorithm>
#include <array>
#include <string>
#include <cstddef>

namespace tools {

namespace {

constexpr std::size_t kRecord = 81;
constexpr std::size_t kRowBytes = 80;
constexpr int kWidth = 640;

// Most significant byte first, the order PNG and zlib use for these numbers.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void Chunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
  Put32(out, static_cast<std::uint32_t>(data.size()));
  // An offset rather than a pointer, since the inserts may move the vector's storage. The length
  // field counts the data alone, but the CRC covers the type as well.
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  Put32(out, Crc32(out.data() + start, out.size() - start));
}

}  // namespace

// Passing an earlier result as crc continues the sum over further bytes, because the inversion on
// entry undoes the one on return.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc) {
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    // 0 - (crc & 1) is all ones when the low bit is set and 0 otherwise, so the polynomial is
    // applied without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

std::uint32_t Adler32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (std::size_t i = 0; i < size; ++i) {
    // Reducing at every byte keeps both sums below 65521, so they cannot overflow and each fits
    // its 16-bit half of the result.
    a = (a + data[i]) % 65521u;
    b = (b + a) % 65521u;
  }
  return (b << 16) | a;
}

// png is assigned only once every row has passed, so a failure leaves the caller's vector as it
// was.
bool PictureToPng(const std::vector<std::uint8_t>& picture, std::vector<std::uint8_t>& png, std::string& why) {
  if (picture.empty() || picture.size() % kRecord != 0) {
    why = "the size is not a whole number of 81-byte rows";
    return false;
  }
  const std::size_t rows = picture.size() / kRecord;
  // The image data: per row the filter byte 0 (none) and the row's bits as they
  // are, since a 1-bit grey PNG shows 1 as white.
  std::vector<std::uint8_t> raw;
  raw.reserve(rows * (kRowBytes + 1));
  for (std::size_t r = 0; r < rows; ++r) {
    const std::uint8_t* record = picture.data() + r * kRecord;
    if (record[0] != 'P') {
      why = "row " + std::to_string(r) + " does not start with P";
      return false;
    }
    raw.push_back(0);
    raw.insert(raw.end(), record + 1, record + kRecord);
  }
  // A zlib stream of stored (uncompressed) deflate blocks.
  std::vector<std::uint8_t> z = {0x78, 0x01};
  std::size_t done = 0;
  do {
    // A stored block's length field has 16 bits. For example, 810 rows give 65610 bytes, split
    // into blocks of 65535 and 75.
    const std::size_t n = std::min<std::size_t>(raw.size() - done, 65535);
    const bool last = done + n == raw.size();
    z.push_back(last ? 1 : 0);
    z.push_back(static_cast<std::uint8_t>(n & 0xFF));
    z.push_back(static_cast<std::uint8_t>(n >> 8));
    // The length is repeated with its bits inverted, as the format requires for stored blocks.
    z.push_back(static_cast<std::uint8_t>(~n & 0xFF));
    z.push_back(static_cast<std::uint8_t>((~n >> 8) & 0xFF));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(done),
             raw.begin() + static_cast<std::ptrdiff_t>(done + n));
    done += n;
  } while (done < raw.size());
  Put32(z, Adler32(raw.data(), raw.size()));

  png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  std::vector<std::uint8_t> header;
  Put32(header, kWidth);
  Put32(header, static_cast<std::uint32_t>(rows));
  header.insert(header.end(), {1, 0, 0, 0, 0});  // bit depth 1, grey, deflate, no filter, no interlace
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", z);
  Chunk(png, "IEND", {});
  return true;
}

}  // namespace tools
