// A scripted run of one of the programs inside the test process: a fresh folder
// named for the running test, a machine fed with a key script, the program object,
// and helpers to read the screen, the pixels, the tones and the files afterwards.
// Each program's tests name the program class and the folder's prefix.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

#include "platform/run/runner.h"

namespace test_support {

namespace fs = std::filesystem;

template <class ProgramClass>
class ProgramSession {
 public:
  // The folder is the temporary directory's `prefix` + suite + "_" + test name.
  explicit ProgramSession(const std::string& prefix) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = fs::temp_directory_path() / (prefix + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~ProgramSession() { fs::remove_all(dir_); }
  ProgramSession(const ProgramSession&) = delete;
  ProgramSession& operator=(const ProgramSession&) = delete;

  // Runs the program on a new machine in the same folder, shown to `frontend` if one
  // is given; returns the exit status.
  int Run(const std::string& keys,
          platform::GraphicsDevice::Adapter adapter = platform::GraphicsDevice::Adapter::Vga,
          platform::Frontend* frontend = nullptr) {
    platform::MachineOptions o;
    platform::KeyScriptError error;
    EXPECT_TRUE(platform::ParseKeyScript(keys, o.script, error)) << error.Text();
    o.adapter = adapter;
    o.directory = dir_.string();
    o.snapDirectory = dir_.string();
    program_.reset();
    machine_ = std::make_unique<platform::Machine>(o);
    machine_->SetFrontend(frontend);
    program_ = std::make_unique<ProgramClass>(*machine_);
    return platform::RunOnMachine(*machine_, [this](platform::Machine&) { program_->Run(); });
  }

  auto& Rec() { return program_->Record(); }
  ProgramClass& Program() { return *program_; }
  platform::Machine& Machine() { return *machine_; }
  const fs::path& Dir() const { return dir_; }

  // Screen row as codes, trailing blanks dropped.
  std::string Row(int row) const {
    std::string out;
    for (int c = 1; c <= 80; ++c) out += static_cast<char>(machine_->Text().At(c, row).ch);
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
  }
  // The first row holding `text`, 0 if none.
  int FindRow(const std::string& text) const {
    for (int r = 1; r <= 25; ++r)
      if (Row(r).find(text) != std::string::npos) return r;
    return 0;
  }
  int Pixel(int x, int y) const { return machine_->Graphics().GetPixel(x, y); }

  int CountTones(int hz) const {
    int n = 0;
    for (const auto& t : machine_->Tones())
      if (t.hz == hz) ++n;
    return n;
  }
  int ErrorTones() const { return CountTones(220); }

  std::string ReadFile(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool Exists(const std::string& name) const { return fs::exists(dir_ / name); }
  // Lines of a text snapshot written by {snap NAME}.
  std::vector<std::string> Snapshot(const std::string& name) const {
    std::vector<std::string> lines;
    std::ifstream in(dir_ / (name + ".txt"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

 private:
  fs::path dir_;
  std::unique_ptr<platform::Machine> machine_;
  std::unique_ptr<ProgramClass> program_;
};

}  // namespace test_support
