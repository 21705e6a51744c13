// Opening a front-end module with the dynamic loader.  A module stays loaded to the
// end of the process: the front-end it made runs its code until the run ends, and
// the process ends soon after.
#include "platform/frontends/module/module_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <vector>

#include "platform/frontends/module/frontend_module.h"

#ifndef SUITE_MODULE_DIR
#define SUITE_MODULE_DIR "/usr/local/lib/circuit_suite"
#endif
#ifndef SUITE_MODULE_RELATIVE_DIR
#define SUITE_MODULE_RELATIVE_DIR "../lib/circuit_suite"
#endif

namespace platform {

std::string ExecutableFolder() {
  std::vector<char> path(PATH_MAX + 1);
  const ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (n <= 0) return {};
  std::string exe(path.data(), static_cast<std::size_t>(n));
  const std::size_t slash = exe.rfind('/');
  if (slash == std::string::npos) return {};
  return exe.substr(0, slash == 0 ? 1 : slash);
}

std::vector<std::string> ModuleFolders() {
  std::vector<std::string> folders;
  const std::string beside = ExecutableFolder();
  if (!beside.empty()) {
    folders.push_back(beside);
    // An installed tree moved as a whole keeps its modules where the program finds them.
    folders.push_back(beside + "/" + SUITE_MODULE_RELATIVE_DIR);
  }
  folders.emplace_back(SUITE_MODULE_DIR);
  return folders;
}

namespace {

// The module's entry, or nullptr with the reason.
const FrontendModule* OpenModule(const char* fileName, std::string& why) {
  const std::vector<std::string> folders = ModuleFolders();

  std::string firstFailure;
  for (const std::string& folder : folders) {
    const std::string path = (folder == "/" ? "" : folder) + "/" + fileName;
    if (access(path.c_str(), F_OK) != 0) continue;
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      const char* error = dlerror();
      if (firstFailure.empty()) firstFailure = error != nullptr ? error : path + ": cannot be loaded";
      continue;
    }
    dlerror();
    void* entry = dlsym(handle, kFrontendModuleEntry);
    const FrontendModule* module = entry != nullptr ? reinterpret_cast<FrontendModuleEntry>(entry)() : nullptr;
    if (module == nullptr) {
      if (firstFailure.empty()) firstFailure = path + " is not a front-end module";
      continue;
    }
    if (module->version != kFrontendModuleVersion || module->make == nullptr) {
      if (firstFailure.empty()) firstFailure = path + " belongs to another version of the programs";
      continue;
    }
    return module;
  }
  if (!firstFailure.empty()) {
    why = firstFailure;
  } else {
    why = std::string(fileName) + " is in none of the folders";
    for (std::size_t i = 0; i < folders.size(); ++i) why += (i == 0 ? " " : ", ") + folders[i];
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<Frontend> MakeModuleFrontend(const char* what, const char* fileName, const ProgramInfo& info,
                                             std::string& why) {
  std::string reason;
  const FrontendModule* module = OpenModule(fileName, reason);
  if (module == nullptr) {
    why = std::string("the ") + what + " front-end cannot be loaded: " + reason;
    return nullptr;
  }
  return module->make(info, why);
}

}  // namespace platform
