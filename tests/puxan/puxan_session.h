// A scripted run of the frequency-response program inside the test process: a
// fresh folder, a machine fed with a key script, the program object, and helpers to
// read the screen, the pixels, the tones and the files afterwards.  Also the keys
// that type the circuits the sessions use.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/runner.h"
#include "puxan/puxan_program.h"

namespace puxan_test {

namespace fs = std::filesystem;

class Session {
 public:
  Session() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = fs::temp_directory_path() / ("puxan_test_" + name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~Session() { fs::remove_all(dir_); }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Runs the program on a new machine in the same folder; returns the exit status.
  int Run(const std::string& keys,
          platform::GraphicsDevice::Adapter adapter = platform::GraphicsDevice::Adapter::Vga) {
    platform::MachineOptions o;
    platform::KeyScriptError error;
    EXPECT_TRUE(platform::ParseKeyScript(keys, o.script, error)) << error.Text();
    o.adapter = adapter;
    o.directory = dir_.string();
    o.snapDirectory = dir_.string();
    program_.reset();
    machine_ = std::make_unique<platform::Machine>(o);
    program_ = std::make_unique<puxan::PuxanProgram>(*machine_);
    return platform::RunOnMachine(*machine_, [this](platform::Machine&) { program_->Run(); });
  }

  ac::AcCircuitRecord& Rec() { return program_->Record(); }
  platform::Machine& Machine() { return *machine_; }
  const fs::path& Dir() const { return dir_; }

  // Screen row as codes, trailing blanks dropped.
  std::string Row(int row) const {
    std::string out;
    for (int c = 1; c <= 80; ++c) out += static_cast<char>(machine_->Text().At(c, row).ch);
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
  }
  int FindRow(const std::string& text) const {
    for (int r = 1; r <= 25; ++r)
      if (Row(r).find(text) != std::string::npos) return r;
    return 0;
  }
  int Pixel(int x, int y) const { return machine_->Graphics().GetPixel(x, y); }
  // The rows of column x holding `colour`, top down.
  std::vector<int> RowsOf(int x, int colour, int top = 0, int bottom = 349) const {
    std::vector<int> rows;
    for (int y = top; y <= bottom; ++y)
      if (Pixel(x, y) == colour) rows.push_back(y);
    return rows;
  }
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
  std::vector<std::string> Snapshot(const std::string& name) const {
    std::vector<std::string> lines;
    std::ifstream in(dir_ / (name + ".txt"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

 private:
  fs::path dir_;
  std::unique_ptr<platform::Machine> machine_;
  std::unique_ptr<puxan::PuxanProgram> program_;
};

inline std::string Pair(int a, int b) { return std::to_string(a) + "{Enter}" + std::to_string(b) + "{Enter}"; }

// The RC low-pass in kHz units at reference 1 kHz: input 1-3, output 2-3, R1 1-2
// (kOhm), C1 2-3 (nF); then Rg and Rl (kOhm).  Ends at the save question.
inline std::string RcLowPass(const std::string& r, const std::string& c, const std::string& rg,
                             const std::string& rl) {
  return "KRC{Enter}3{Enter}" + Pair(1, 3) + Pair(2, 3) + "K1{Enter}G" + "1{Enter}" + Pair(1, 2) + r + "{Enter}G" +
         "1{Enter}" + Pair(2, 3) + c + "{Enter}G" + rg + "{Enter}" + rl + "{Enter}";
}

// The same RC low-pass (1 kOhm, 159.155 nF: corner near 1 kHz) with Rg and Rl given,
// not saved, at the main menu.
inline std::string RcAtMenu(const std::string& rg = "0.001", const std::string& rl = "1000") {
  return RcLowPass("1", "159.155", rg, rl) + "N";
}

}  // namespace puxan_test
