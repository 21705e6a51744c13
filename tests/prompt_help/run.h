// A scripted run of one of the three programs in a folder of its own holding the
// example circuits, and what the run leaves: every snapshot the script asked for
// as its files' bytes, the last screen (cells, cursor, colours, pixels), the tones,
// the hint published last and the exit status.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kwel/kwel_program.h"
#include "platform/run/runner.h"
#include "puxan/puxan_program.h"
#include "zepin/zepin_program.h"

namespace prompt_help_test {

namespace fs = std::filesystem;

enum class Program { Kwel, Puxan, Zepin };

struct RunResult {
  int status = 0;
  std::map<std::string, std::string> files;  // snapshot files: name -> bytes
  std::vector<std::uint8_t> cells;           // characters and attributes, row by row
  int cursorColumn = 0, cursorRow = 0, textAttr = 0;
  bool graphics = false;
  std::vector<std::uint8_t> pixels;
  std::vector<std::pair<int, int>> tones;
  std::string hint;  // while the program waited for the key the script lacked
  std::uint64_t hintChanges = 0;
};

// The headless front-end that notes the hint shown when the script's keys ran out
// (the program waits in a field; ending the run withdraws the hint).
class HintAtEnd final : public platform::Frontend {
 public:
  std::string Name() const override { return "headless"; }
  void WaitForKey(platform::Machine& machine) override {
    hint = machine.Hint();
    throw platform::KeysExhausted{};
  }
  std::string hint;
};

template <class P>
int RunIn(platform::Machine& machine) {
  P program(machine);
  return platform::RunOnMachine(machine, [&program](platform::Machine&) { program.Run(); });
}

// Runs `keys` in a fresh folder with the examples; `tag` names the folder.
inline RunResult RunScript(Program program, const std::string& keys, const std::string& tag, bool hints = true) {
  const fs::path dir = fs::temp_directory_path() / ("prompt_help_" + tag + "_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const auto& e : fs::directory_iterator(EXAMPLES_DIR)) {
    const std::string ext = e.path().extension().string();
    if (ext == ".KWE" || ext == ".PUX") fs::copy_file(e.path(), dir / e.path().filename());
  }
  platform::MachineOptions o;
  platform::KeyScriptError error;
  EXPECT_TRUE(platform::ParseKeyScript(keys, o.script, error)) << error.Text();
  o.directory = dir.string();
  o.snapDirectory = dir.string();
  o.hints = hints;
  platform::Machine machine(o);
  HintAtEnd end;
  machine.SetFrontend(&end);
  RunResult r;
  switch (program) {
    case Program::Kwel:
      r.status = RunIn<kwel::KwelProgram>(machine);
      break;
    case Program::Puxan:
      r.status = RunIn<puxan::PuxanProgram>(machine);
      break;
    case Program::Zepin:
      r.status = RunIn<zepin::ZepinProgram>(machine);
      break;
  }
  for (const std::string& name : machine.SnapshotsWritten())
    for (const char* ext : {".txt", ".attr", ".png"}) {
      std::ifstream in(dir / (name + ext), std::ios::binary);
      if (in) r.files[name + ext] = std::string(std::istreambuf_iterator<char>(in), {});
    }
  const platform::TextScreen& t = machine.Text();
  for (int row = 1; row <= platform::TextScreen::kRows; ++row)
    for (int column = 1; column <= platform::TextScreen::kColumns; ++column) {
      r.cells.push_back(t.At(column, row).ch);
      r.cells.push_back(t.At(column, row).attr);
    }
  r.cursorColumn = t.WhereX();
  r.cursorRow = t.WhereY();
  r.textAttr = t.TextAttr();
  const platform::GraphicsDevice& g = machine.Graphics();
  r.graphics = g.InGraphicsMode();
  r.pixels.assign(g.Pixels(), g.Pixels() + static_cast<std::size_t>(g.Width()) * static_cast<std::size_t>(g.Height()));
  for (const platform::Tone& tone : machine.Tones()) r.tones.push_back({tone.hz, tone.ms});
  r.hint = end.hint;
  r.hintChanges = machine.HintGeneration();
  fs::remove_all(dir);
  return r;
}

}  // namespace prompt_help_test
