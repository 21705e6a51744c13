#include "fuzz/support/circuit_load.h"

#include <map>
#include <memory>

#include "fuzz/support/program_run.h"

namespace fuzz {

namespace {

std::uint64_t Hash(const std::uint8_t* data, std::size_t size) {
  std::uint64_t h = 0xCBF29CE484222325ull;  // FNV-1a
  for (std::size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 0x100000001B3ull;
  return h;
}

platform::ScriptItem Key(std::uint8_t code) {
  platform::ScriptItem item;
  item.code = code;
  return item;
}

}  // namespace

void LoadAndDrive(const ProgramUnderTest& program, const std::string& plan, const std::uint8_t* data,
                  std::size_t size) {
  static std::map<std::string, std::unique_ptr<ScratchFolder>> folders;
  auto& folder = folders[program.name];
  if (!folder) folder = std::make_unique<ScratchFolder>("load-" + program.name);
  const std::map<std::string, FileBytes> files{{"F." + program.extension, FileBytes(data, data + size)}};
  folder->Lay(files);

  RunStart start;
  start.what = "loading the input as F." + program.extension + ", then " + plan;
  start.keys = {Key('D'), Key('F'), Key(13)};
  AnswerStyle style;
  style.strayOneIn = 0;       // only answers: the record's own values drive the commands
  style.patience = {200, 600};  // a graph runs to its end; a run up to a far time is stopped
  style.menuPlan = plan;
  SeededChoices choices(Hash(data, size), 300);
  RunFuzzed(program, *folder, start, choices, style, "circuit file", {}, &files);
}

}  // namespace fuzz
