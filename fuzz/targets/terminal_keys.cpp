// The bytes a terminal sends, decoded into PC keys as the terminal front-end does:
// in pieces as they arrive (the input's first byte cuts it), the rest kept for the
// next piece, and once no more come, with `final`.  What the pieces give is what the
// whole gives at once, and the final call takes every byte.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/frontends/terminal/key_decoder.h"

namespace {

using platform::terminal::DecodeKeys;
using platform::terminal::KeySequence;
using platform::terminal::PcKey;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "==fuzz== FAILURE: terminal_keys: %s\n", what);
  std::abort();
}

std::vector<PcKey> Decode(std::string_view bytes, std::size_t piece, const std::vector<KeySequence>& keys) {
  std::vector<PcKey> out;
  std::string pending;
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    pending.append(bytes.substr(at, piece));
    const std::size_t used = DecodeKeys(pending, false, keys, out);
    if (used > pending.size()) Fail("more bytes taken than given");
    pending.erase(0, used);
  }
  if (DecodeKeys(pending, true, keys, out) != pending.size()) Fail("the final call left bytes");
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // The terminal's own key sequences, as terminfo describes a common terminal, and
  // one more of the input's choosing.
  std::vector<KeySequence> keys = {
      {"\x1bOA", {0, 72}}, {"\x1bOB", {0, 80}},   {"\x1bOC", {0, 77}},   {"\x1bOD", {0, 75}},
      {"\x1b[2~", {0, 82}}, {"\x1b[3~", {0, 83}}, {"\x1bOP", {0, 59}},   {"\x1b[15~", {0, 63}},
      {"\x7f", {8, 0}},     {"\x1b[Z", {15, 0}},  {"\x1b[1;5A", {0, 72}}};
  const std::size_t extra = data[1] % 5;
  std::size_t at = 2;
  if (extra > 0 && at + extra <= size) {
    keys.push_back({std::string(reinterpret_cast<const char*>(data + at), extra), {0, 59}});
    at += extra;
  }
  const std::string_view bytes(reinterpret_cast<const char*>(data + at), size - at);
  const std::vector<PcKey> whole = Decode(bytes, bytes.size() + 1, keys);
  const std::vector<PcKey> pieces = Decode(bytes, 1 + data[0] % 7, keys);
  if (whole != pieces) Fail("the keys depend on how the bytes arrived");
  return 0;
}
