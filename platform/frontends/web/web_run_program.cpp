// Starting a program on the web page: the options the page passes (a key script to
// type first, the adapter), the files kept in the browser's storage with the
// examples beside them, the web front-end, and the end of the run told to the page.
#include <emscripten.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/frontends/web/synced_files.h"
#include "platform/frontends/web/web_frontend.h"
#include "platform/run/runner.h"

namespace platform {

namespace {

EM_ASYNC_JS(void, page_open_storage, (const char* folder), { await Module.page.openStorage(UTF8ToString(folder)); });
EM_ASYNC_JS(int, page_sync, (), { return (await Module.page.sync()) ? 1 : 0; });
EM_JS(void, page_message, (const char* text), { Module.page.message(UTF8ToString(text)); });
EM_JS(void, page_ended, (int status), { Module.page.ended(status); });

// Puts each example where the user has no file of its name yet.
void CopyExamples() {
  namespace fs = std::filesystem;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(kWebExamplesFolder, ec)) {
    if (!e.is_regular_file(ec)) continue;
    const fs::path target = fs::path(kWebFilesFolder) / e.path().filename();
    if (fs::exists(target, ec)) continue;
    fs::copy_file(e.path(), target, ec);
  }
}

bool ReadScript(const std::string& file, std::vector<ScriptItem>& items, std::string& why) {
  std::ifstream f(file, std::ios::binary);
  if (!f) {
    why = "cannot read the key script '" + file + "'";
    return false;
  }
  const std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  KeyScriptError error;
  if (!ParseKeyScript(text, items, error)) {
    why = "key script: " + error.Text();
    return false;
  }
  return true;
}

}  // namespace

int RunProgram(int argc, char** argv, const ProgramInfo& info, const std::function<void(Machine&)>& body) {
  RunOptions options;
  std::string why;
  if (!ParseRunOptions(std::vector<std::string>(argv + 1, argv + argc), options, why)) {
    page_message((info.name + ": " + why).c_str());
    page_ended(kExitBadOptions);
    return kExitBadOptions;
  }
  MachineOptions machineOptions;
  machineOptions.adapter = options.adapter;
  machineOptions.directory = kWebFilesFolder;
  machineOptions.hints = options.hints;
  if (!options.keysFile.empty() && !ReadScript(options.keysFile, machineOptions.script, why)) {
    page_message((info.name + ": " + why).c_str());
    page_ended(kExitBadOptions);
    return kExitBadOptions;
  }

  page_open_storage(kWebFilesFolder);
  CopyExamples();
  page_sync();

  auto files = std::make_unique<web::SyncedFileSystem>(MakeHostFileSystem(kWebFilesFolder),
                                                       [] { return page_sync() != 0; });
  Machine machine(machineOptions, std::move(files));
  std::unique_ptr<Frontend> frontend = MakeWebFrontend(info);
  machine.SetFrontend(frontend.get());
  const int status = RunOnMachine(machine, body);
  page_ended(status);
  return status;
}

}  // namespace platform
