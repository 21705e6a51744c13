// A module that looks like a front-end module but cannot be used: built either to
// need a library the test leaves out, or to belong to another version.
#include "platform/frontends/module/frontend_module.h"

#ifdef STAND_IN_NEEDS_LIBRARY
extern "C" int frontend_test_vanishing_value();
#endif

extern "C" const platform::FrontendModule* suite_frontend_module() {
#ifdef STAND_IN_NEEDS_LIBRARY
  static platform::FrontendModule module{platform::kFrontendModuleVersion + frontend_test_vanishing_value() - 1,
                                         nullptr};
#else
  static platform::FrontendModule module{platform::kFrontendModuleVersion + 1, nullptr};
#endif
  return &module;
}
