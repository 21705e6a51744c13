// The front-ends of the registry, in the order the auto choice tries them: a window
// where there is a desktop display, else the terminal.  A new front-end is its folder
// here beside the others and one line in this list.
#include "platform/run/frontend_registry.h"

namespace platform {

extern const FrontendEntry kWindowFrontend;    // platform/frontends/window/window_entry.cpp
extern const FrontendEntry kTerminalFrontend;  // platform/frontends/terminal/terminal_entry.cpp

namespace {

const FrontendEntry* const kFrontends[] = {&kWindowFrontend, &kTerminalFrontend};

}  // namespace

std::span<const FrontendEntry* const> Frontends() { return kFrontends; }

const FrontendEntry* FindFrontend(const std::string& name) {
  for (const FrontendEntry* entry : kFrontends)
    if (name == entry->name) return entry;
  return nullptr;
}

}  // namespace platform
