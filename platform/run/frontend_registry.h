// The front-ends that can show a program besides the headless run, as a registry:
// each is one entry (the name --display takes, whether it can run here, how to make
// it), and the option parser, the help text and the auto choice all loop over the
// entries, so a new front-end is one entry (its folder under platform/frontends/ and
// its name in the list of platform/CMakeLists.txt).
#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/machine/frontend.h"
#include "platform/run/runner.h"

namespace platform {

struct FrontendEntry {
  const char* name = nullptr;  // the value of --display= ("window")
  // The library without which configuring leaves the front-end out, named in the
  // messages about its absence ("SDL2"); nullptr names none.
  const char* neededLibrary = nullptr;
  // Whether it can run here, asked by the auto choice before `make` (which may cost
  // a start: a module is loaded); false with the reason.  nullptr: it always can.
  bool (*canRun)(const RunOptions& options, std::string& whyNot) = nullptr;
  // The front-end, or nullptr and the reason when it cannot start.  nullptr when
  // this build has not got the front-end.
  std::unique_ptr<Frontend> (*make)(const ProgramInfo& info, std::string& why) = nullptr;

  bool Built() const { return make != nullptr; }
};

// The entries in the order the auto choice tries them.
std::span<const FrontendEntry* const> Frontends();
// The entry named `name`, or nullptr.
const FrontendEntry* FindFrontend(const std::string& name);

}  // namespace platform
