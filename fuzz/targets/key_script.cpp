// Key script text of any bytes: the parser, and for every script it takes, the
// items written back as a script parse to the same items.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/support/script_text.h"
#include "platform/machine/key_script.h"

namespace {

bool Same(const platform::ScriptItem& a, const platform::ScriptItem& b) {
  return a.kind == b.kind && a.code == b.code && a.scan == b.scan && a.busy == b.busy &&
         (!a.busy || a.busyTests == b.busyTests) && a.snapName == b.snapName;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<platform::ScriptItem> items;
  platform::KeyScriptError error;
  if (!platform::ParseKeyScript(text, items, error)) {
    if (error.line < 1 || error.column < 1 || error.message.empty()) {
      std::fprintf(stderr, "==fuzz== FAILURE: key_script: an error without its place or text\n");
      std::abort();
    }
    return 0;
  }
  std::string again;
  if (!fuzz::ScriptText(items, again)) return 0;  // a snapshot name no script can write back
  std::vector<platform::ScriptItem> reparsed;
  if (!platform::ParseKeyScript(again, reparsed, error) || reparsed.size() != items.size()) {
    std::fprintf(stderr, "==fuzz== FAILURE: key_script: the items written back do not parse alike\n");
    std::abort();
  }
  for (std::size_t i = 0; i < items.size(); ++i)
    if (!Same(items[i], reparsed[i])) {
      std::fprintf(stderr, "==fuzz== FAILURE: key_script: item %zu differs after writing back\n", i);
      std::abort();
    }
  return 0;
}
