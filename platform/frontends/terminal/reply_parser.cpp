/*
 * Builds the start-up query and picks the terminal's answers out of the input buffer. TakeReplies
 * repeats each taker until it finds no complete reply; a taker erases exactly the bytes it
 * recognised, so typed keys around them keep their order.
 */
#include "platform/frontends/terminal/reply_parser.h"

#include <cstddef>
#include <string_view>

namespace platform::terminal {

std::string ReplyQuestion() { return "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\\x1b[c"; }

namespace {

// ESC [ ? params c: the device attributes; feature 4 is sixel graphics.
bool TakeAttributes(std::string& bytes, TerminalReplies& replies) {
  const std::size_t start = bytes.find("\x1b[?");
  if (start == std::string::npos) return false;
  std::size_t j = start + 3;
  while (j < bytes.size() && ((bytes[j] >= '0' && bytes[j] <= '9') || bytes[j] == ';')) ++j;
  // An unfinished reply, or one with another final byte, stays in the buffer untouched.
  if (j >= bytes.size() || bytes[j] != 'c') return false;
  const std::string_view params(bytes.data() + start + 3, j - start - 3);
  std::size_t from = 0;
  // The last field sets from to size + 1, which ends the loop.
  while (from <= params.size()) {
    std::size_t to = params.find(';', from);
    if (to == std::string_view::npos) to = params.size();
    // Whole fields are compared: "62;4;22" reports sixel, "64;22" does not.
    if (params.substr(from, to - from) == "4") replies.sixel = true;
    from = to + 1;
  }
  replies.attributesSeen = true;
  bytes.erase(start, j + 1 - start);
  return true;
}

// ESC _ G ... ESC \: a graphics reply; "OK" to the query means the protocol works.
bool TakeGraphicsReply(std::string& bytes, TerminalReplies& replies) {
  const std::size_t start = bytes.find("\x1b_G");
  if (start == std::string::npos) return false;
  const std::size_t end = bytes.find("\x1b\\", start + 3);
  // Without its terminator the reply waits for a later call.
  if (end == std::string::npos) return false;
  const std::string_view body(bytes.data() + start + 3, end - start - 3);
  if (body.find(";OK") != std::string_view::npos) replies.kitty = true;
  bytes.erase(start, end + 2 - start);
  return true;
}

}  // namespace

void TakeReplies(std::string& bytes, TerminalReplies& replies) {
  while (TakeGraphicsReply(bytes, replies)) {
  }
  while (TakeAttributes(bytes, replies)) {
  }
}

}  // namespace platform::terminal
