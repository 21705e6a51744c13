/*
 * Builds the UTF-8 text in one pass over the codes, remembering where the current line starts so
 * that a backspace cannot remove the line end before it.
 */
#include "console/listing_text.h"

#include <cstdint>

#include "base/codepage.h"

namespace console {

std::string CapturedTextToFile(const std::string& codes, ZeroCode zero) {
  std::string out;
  out.reserve(codes.size() * 2);
  std::size_t lineStart = 0;
  for (char c : codes) {
    switch (c) {
      case '\r':
        break;
      case '\n':
        out += '\n';
        lineStart = out.size();
        break;
      case '\b':
        // Take back one whole character of the line, however many bytes it took.
        while (out.size() > lineStart && (static_cast<std::uint8_t>(out.back()) & 0xC0) == 0x80) out.pop_back();
        // Takes the lead byte, or a plain ASCII character; on an empty line nothing happens.
        if (out.size() > lineStart) out.pop_back();
        break;
      case '\0':
        if (zero == ZeroCode::Blank) base::AppendUtf8(out, 0);
        break;
      default:
        base::AppendUtf8(out, static_cast<std::uint8_t>(c));
        break;
    }
  }
  return out;
}

}  // namespace console
