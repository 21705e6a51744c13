// A browser's key press of any text (its key and code names and the modifiers), as
// the web page hands it over: a key the programs take or none, never a code 0
// without its scan code.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/frontends/web/browser_keys.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t cut = rest.find('\0');
  platform::web::BrowserKey key;
  key.key = rest.substr(0, cut);
  key.code = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
  key.shift = data[0] & 1;
  key.ctrl = data[0] & 2;
  key.alt = data[0] & 4;
  key.altGraph = data[0] & 8;
  const auto pc = platform::web::TranslateBrowserKey(key);
  if (pc && pc->code == 0 && pc->scan == 0) {
    std::fprintf(stderr, "==fuzz== FAILURE: browser_keys: an extended key without its scan code\n");
    std::abort();
  }
  return 0;
}
