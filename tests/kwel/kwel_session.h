// A scripted run of the transient program inside the test process: a fresh folder,
// a machine fed with a key script, the program object, and helpers to read the
// screen, the tones and the files afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "kwel/kwel_program.h"
#include "platform/runner.h"

namespace kwel_test {

namespace fs = std::filesystem;

class Session {
 public:
  Session() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = fs::temp_directory_path() / ("kwel_test_" + name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~Session() { fs::remove_all(dir_); }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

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
    program_ = std::make_unique<kwel::KwelProgram>(*machine_);
    return platform::RunOnMachine(*machine_, [this](platform::Machine&) { program_->Run(); });
  }

  kwel::CircuitRecord& Rec() { return program_->Record(); }
  kwel::KwelProgram& Program() { return *program_; }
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
  std::unique_ptr<kwel::KwelProgram> program_;
};

// Keys that type a circuit: the kinds, the time unit digit, nodes, reference and
// scope nodes, then each kind's count and element lines (each entry closed with
// "G" for go on), ending at the save question.
inline std::string Nodes(int count, int reference, int scope1, int scope2) {
  return std::to_string(count) + "{Enter}" + std::to_string(reference) + "{Enter}" + std::to_string(scope1) +
         "{Enter}" + std::to_string(scope2) + "{Enter}G";
}

// The RC low-pass of the examples under a square wave, in µs: E1 (1-3) positive
// squares 1 V, Ri 50 Ω, period 204.8; R1 (1-2) 10 kΩ; C1 (2-3) 2 nF; reference 3,
// scope nodes 2 and 1.  Ends at the save question.
inline std::string RcLowPass() {
  return "KRC{Enter}2" + Nodes(3, 3, 2, 1) +
         "1{Enter}1{Enter}3{Enter}6{Enter}1{Enter}50{Enter}0{Enter}204.8{Enter}G"
         "1{Enter}1{Enter}2{Enter}10{Enter}G"
         "1{Enter}2{Enter}3{Enter}2{Enter}G";
}

// A test name of letters, digits and underscores for a parameter's text: '-' reads
// "minus", '+' is dropped, everything else not alphanumeric becomes '_'.
inline std::string CaseName(const std::string& text) {
  std::string out;
  for (char c : text) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      out += c;
    } else if (c == '-') {
      out += "minus";
    } else if (c != '+') {
      out += '_';
    }
  }
  return out.empty() ? "empty" : out;
}

}  // namespace kwel_test
