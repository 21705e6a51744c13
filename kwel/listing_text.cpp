/*
 * Turns captured console bytes into file text in two passes: the first applies the control codes,
 * the second converts the characters to UTF-8.
 */
#include "kwel/listing_text.h"

#include "platform/base/codepage.h"

namespace kwel {

std::string CapturedTextToFile(const std::string& codes) {
  std::string plain;
  plain.reserve(codes.size());
  std::size_t lineStart = 0;
  for (char c : codes) {
    switch (c) {
      case '\r':
        break;
      case '\n':
        plain += '\n';
        lineStart = plain.size();
        break;
      case '\b':
        // Backspace works here because a character is still one byte; lineStart keeps it from
        // removing the previous line's end, so "a\n\bb" becomes "a\nb".
        if (plain.size() > lineStart) plain.pop_back();
        break;
      default:
        plain += c;
        break;
    }
  }
  // Line ends pass through the code page conversion as they are.
  std::string out;
  out.reserve(plain.size() * 2);
  for (char c : plain) {
    if (c == '\n') {
      out += '\n';
    } else {
      platform::AppendUtf8(out, static_cast<std::uint8_t>(c));
    }
  }
  return out;
}

}  // namespace kwel
