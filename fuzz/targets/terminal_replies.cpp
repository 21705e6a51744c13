// The terminal's replies to the start-up questions, of any bytes and arriving in
// pieces: what is taken out is never more than came, and what stays is kept.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/frontends/terminal/reply_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::size_t piece = 1 + data[0] % 9;
  platform::terminal::TerminalReplies replies;
  std::string bytes;
  for (std::size_t at = 1; at < size; at += piece) {
    const std::size_t before = bytes.size();
    const std::size_t n = std::min(piece, size - at);
    bytes.append(reinterpret_cast<const char*>(data + at), n);
    platform::terminal::TakeReplies(bytes, replies);
    if (bytes.size() > before + n) {
      std::fprintf(stderr, "==fuzz== FAILURE: terminal_replies: bytes grew\n");
      std::abort();
    }
  }
  return 0;
}
