// Opening a front-end module: the shared library is looked for beside the program's
// executable, then in the folder the modules are installed to (as seen from the
// installed program, then as configured).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/machine/frontend.h"
#include "platform/run/runner.h"

namespace platform {

// The folder of the running executable; empty when it cannot be found.
std::string ExecutableFolder();
// The folders a module is looked for in, in order.
std::vector<std::string> ModuleFolders();

// Loads `fileName` (libsuite_window.so) and makes its front-end.  nullptr and the
// reason in `why` when the module is missing, cannot be loaded (a library it needs is
// missing), belongs to another version, or its front-end cannot start here.  `what`
// names the front-end in the reason ("window").
std::unique_ptr<Frontend> MakeModuleFrontend(const char* what, const char* fileName, const ProgramInfo& info,
                                             std::string& why);

}  // namespace platform
