// A scripted run of the admittance-chart program inside the test process: a fresh
// folder holding the example circuits, a machine fed with a key script, the program
// object, and what the run leaves behind (screens, graphics, texts drawn, files).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

#include "platform/run/runner.h"
#include "zepin/zepin_program.h"

namespace zepin_test {

namespace fs = std::filesystem;

class ProgramSession {
 public:
  // withCircuit: the folder holds the series RLC example; otherwise no circuit file.
  explicit ProgramSession(bool withCircuit = true) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = fs::temp_directory_path() / ("zepin_test_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    if (withCircuit) fs::copy_file(fs::path(ZEPIN_EXAMPLES) / "RLCSER.PUX", dir_ / "RLCSER.PUX");
  }
  ~ProgramSession() { fs::remove_all(dir_); }
  ProgramSession(const ProgramSession&) = delete;
  ProgramSession& operator=(const ProgramSession&) = delete;

  int Run(const std::string& keys, platform::GraphicsDevice::Adapter adapter = platform::GraphicsDevice::Adapter::Vga) {
    platform::MachineOptions o;
    platform::KeyScriptError error;
    EXPECT_TRUE(platform::ParseKeyScript(keys, o.script, error)) << error.Text();
    o.adapter = adapter;
    o.directory = dir_.string();
    o.snapDirectory = dir_.string();
    program_.reset();
    machine_ = std::make_unique<platform::Machine>(o);
    program_ = std::make_unique<zepin::ZepinProgram>(*machine_);
    return platform::RunOnMachine(*machine_, [this](platform::Machine&) { program_->Run(); });
  }

  ac_record::AcCircuitRecord& Rec() { return program_->Record(); }
  const fs::path& Dir() const { return dir_; }
  platform::Machine& Machine() { return *machine_; }
  const platform::GraphicsDevice& Graphics() const { return machine_->Graphics(); }

  // The lines of a text snapshot written by {snap NAME}.
  std::vector<std::string> Snapshot(const std::string& name) const {
    std::vector<std::string> lines;
    std::ifstream in(dir_ / (name + ".txt"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  bool SnapshotHolds(const std::string& name, const std::string& text) const {
    for (const std::string& line : Snapshot(name))
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  // The texts on the graphics screen now, and the colour of the one equal to `codes`
  // (-1 when none is).
  int GraphicsTextColour(const std::string& codes) const {
    for (const platform::TextRun& run : Graphics().TextLayer().Runs())
      if (run.codes == codes) return run.colour;
    return -1;
  }
  bool GraphicsTextStarts(const std::string& start, int colour) const {
    for (const platform::TextRun& run : Graphics().TextLayer().Runs())
      if (run.codes.rfind(start, 0) == 0 && run.colour == colour) return true;
    return false;
  }

  // Pixels of a colour inside the chart, away from the readout and the status line.
  int ChartPixels(int colour) const {
    int n = 0;
    for (int y = 61; y <= Graphics().GetMaxY() - 20; ++y)
      for (int x = 211; x <= 639; ++x) n += Graphics().GetPixel(x, y) == colour;
    return n;
  }

  // Of the chart pixels of a colour, the share (in percent) that have no
  // neighbour of the colour among the eight around them: close to 0 for a solid
  // line, high for a dotted one.
  int IsolatedPercent(int colour) const {
    const platform::GraphicsDevice& g = Graphics();
    int all = 0, alone = 0;
    for (int y = 61; y <= g.GetMaxY() - 20; ++y)
      for (int x = 211; x <= 638; ++x) {
        if (g.GetPixel(x, y) != colour) continue;
        ++all;
        bool neighbour = false;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) neighbour |= (dx || dy) && g.GetPixel(x + dx, y + dy) == colour;
        alone += !neighbour;
      }
    return all == 0 ? 0 : alone * 100 / all;
  }

  // A row of the text screen, trailing blanks dropped.
  std::string Row(int row) const {
    std::string out;
    for (int c = 1; c <= 80; ++c) out += static_cast<char>(machine_->Text().At(c, row).ch);
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
  }

  int Foreground(int col, int row) const { return machine_->Text().At(col, row).attr & 0x0F; }
  int Background(int col, int row) const { return machine_->Text().At(col, row).attr >> 4; }

  bool Exists(const std::string& name) const { return fs::exists(dir_ / name); }
  std::uintmax_t Size(const std::string& name) const { return fs::file_size(dir_ / name); }

 private:
  fs::path dir_;
  std::unique_ptr<platform::Machine> machine_;
  std::unique_ptr<zepin::ZepinProgram> program_;
};

// Keys that load the series RLC example and draw its input admittance from 0.5 to
// 5 MHz, markers 1 and 3 MHz, against 10 mS, ending at the picture question.
inline std::string LoadSeriesRlc() { return "DRLCSER{Enter}"; }
inline std::string SeriesRlcChart(char key = 'I') { return std::string(1, key) + "0.5{Enter}5{Enter}1{Enter}3{Enter}10{Enter}"; }
// Keys that type the series RLC example at the keyboard (R 100 ohm, L 10 uH, C 1000
// pF in MHz) and do not save it, ending at the main menu.
inline std::string TypeSeriesRlc() {
  return "KRLC{Enter}5{Enter}1{Enter}4{Enter}5{Enter}4{Enter}M1{Enter}G"
         "2{Enter}1{Enter}2{Enter}0.1{Enter}5{Enter}4{Enter}1{Enter}G"
         "1{Enter}2{Enter}3{Enter}10{Enter}1000{Enter}G"
         "1{Enter}3{Enter}4{Enter}1000{Enter}G"
         "1{Enter}1{Enter}N";
}
// The Change menu re-entering R1 (1-2) as 50 ohm, no save.
inline std::string ChangeResistor() { return "CR1{Enter}1{Enter}2{Enter}0.05{Enter}N"; }

}  // namespace zepin_test
