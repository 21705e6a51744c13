/*
 * Runs the whole program on an emulated machine driven by a key script, then checks what it left
 * on the text screen, in snapshot files and in its circuit record. Each test calls Run first,
 * which builds a new machine and program and hands back the exit code. Both objects outlive the
 * call, so the row, colour and record checks read the state at the moment the run ended.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "kwel/kwel_program.h"
#include "platform/runner.h"

namespace {

namespace fs = std::filesystem;

class KwelStartup : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so tests with the same seed do not delete each other's
    // directory.
    dir_ = fs::temp_directory_path() / ("kwel_startup_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left, so a snapshot read later comes from this test.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  int Run(const std::string& keys, platform::GraphicsDevice::Adapter adapter = platform::GraphicsDevice::Adapter::Vga) {
    platform::MachineOptions o;
    platform::KeyScriptError error;
    EXPECT_TRUE(platform::ParseKeyScript(keys, o.script, error)) << error.Text();
    o.adapter = adapter;
    o.directory = dir_.string();
    o.snapDirectory = dir_.string();
    // The program was built on the old machine, so it goes before that machine is replaced; this
    // matters when one test calls Run several times.
    program_.reset();
    machine_ = std::make_unique<platform::Machine>(o);
    program_ = std::make_unique<kwel::KwelProgram>(*machine_);
    return platform::RunOnMachine(*machine_, [this](platform::Machine&) { program_->Run(); });
  }

  // Columns and rows count from 1. Trailing blanks are cut, so an empty row gives "" and a row's
  // size is the column of its last visible character.
  std::string Row(int row) const {
    std::string out;
    for (int c = 1; c <= 80; ++c) out += static_cast<char>(machine_->Text().At(c, row).ch);
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
  }
  int Foreground(int col, int row) const { return machine_->Text().At(col, row).attr & 0x0F; }
  // The whole upper half of the attribute counts as background, giving 0 to 15: 0xF0 reads as
  // background 15, foreground 0.
  int Background(int col, int row) const { return machine_->Text().At(col, row).attr >> 4; }

  fs::path dir_;
  std::unique_ptr<platform::Machine> machine_;
  std::unique_ptr<kwel::KwelProgram> program_;
};

TEST_F(KwelStartup, BannerAndInputPrompt) {
  // With no keys the run ends at the first prompt, leaving the banner on screen.
  EXPECT_EQ(platform::kExitKeysRanOut, Run(""));
  EXPECT_EQ(std::string(80, '\xC4'), Row(1));
  EXPECT_EQ(0, Foreground(1, 1));
  EXPECT_EQ(7, Background(1, 1));
  EXPECT_EQ(std::string(24, ' ') + "\x11         K W E L        \x10", Row(3));
  EXPECT_EQ(15, Background(25, 3));
  EXPECT_EQ(7, Background(24, 3));
  EXPECT_EQ(std::string(13, ' ') + "-  dynamic response of electronic circuits -", Row(6));
  EXPECT_EQ(15, Foreground(14, 6));
  EXPECT_EQ(std::string(32, ' ') + "[V 3.3]", Row(7));
  EXPECT_EQ(2, Foreground(9, 8));
  EXPECT_EQ(67u, Row(10).size()) << "12 blanks and the 55-character line";
  EXPECT_EQ(14, Foreground(27, 11)) << "yellow on a colour screen";
  EXPECT_EQ(std::string(80, '\xC4'), Row(12));
  EXPECT_EQ(42u, Row(13).size()) << "7 characters from column 36";
  EXPECT_EQ("Input from keyboard or disk ?", Row(15));
  EXPECT_EQ(15, Foreground(1, 15));
  EXPECT_EQ(0, Background(1, 15));
  EXPECT_EQ(0, Background(1, 25));
  EXPECT_TRUE(machine_->Text().UserFontShown()) << "the program's own set is loaded";
}

TEST_F(KwelStartup, KeyboardBranchMenuAndQuit) {
  // A two-node circuit of one voltage source, typed at the keyboard, then the menu.
  EXPECT_EQ(0, Run("xK{Enter}1" "2{Enter}2{Enter}1{Enter}2{Enter}G" "1{Enter}1{Enter}2{Enter}2{Enter}1{Enter}1{Enter}0{Enter}G"
                   "N{snap b}q"));
  // Quitting clears the screen; the menu itself was on the snapshot.
  std::string menu;
  std::ifstream b(dir_ / "b.txt");
  // Each read overwrites the last, so the 25th leaves the bottom row.
  for (int i = 0; i < 25; ++i) std::getline(b, menu);
  EXPECT_EQ(std::string(17, ' ') + "Numeric / Graphic / Change / List / Quit", menu);
  std::ifstream attr(dir_ / "b.attr");
  std::string line;
  for (int i = 0; i < 25; ++i) std::getline(attr, line);
  // The attribute file has two hex digits per cell, so the cell after 17 blanks starts at
  // character 34.
  EXPECT_EQ("0F", line.substr(17 * 2, 2));  // N
  EXPECT_EQ("07", line.substr(18 * 2, 2));  // u
  EXPECT_EQ("0F", line.substr(27 * 2, 2));  // G
  EXPECT_FALSE(machine_->Text().UserFontShown()) << "the adapter's own set is back at the end";
  EXPECT_EQ('u', program_->Record().LastDisplay);
  EXPECT_EQ('N', program_->Record().GraphState);
  EXPECT_EQ("E", program_->Record().UsedElements.Str());
  EXPECT_EQ(1, program_->Record().SourceCount);
  EXPECT_EQ('A', program_->Record().CurrentKind);
  EXPECT_EQ(2, program_->Record().NodeCount);
}

TEST_F(KwelStartup, RefusedAdaptersShowTheMessageAndExitZero) {
  using A = platform::GraphicsDevice::Adapter;
  for (A a : {A::Cga, A::Hercules, A::None}) {
    // Exit code 0 shows that the program ended by itself instead of waiting for more keys.
    EXPECT_EQ(0, Run("K", a));
    EXPECT_EQ(std::string(28, ' ') + " Invalid graphic card.", Row(10));
    EXPECT_EQ("", Row(1));
  }
}

TEST_F(KwelStartup, MonochromeColours) {
  EXPECT_EQ(platform::kExitKeysRanOut, Run("", platform::GraphicsDevice::Adapter::EgaMono));
  EXPECT_EQ(10, Foreground(27, 11)) << "light green on a monochrome screen";
  EXPECT_EQ(3, program_->Record().DrawColour);
  EXPECT_EQ(0, program_->Record().ColourScreen);
  EXPECT_EQ(10, machine_->Text().TextAttr() & 0x0F);
  EXPECT_EQ(14, machine_->Text().CharHeight()) << "the 8x14 set on an EGA";
}

}  // namespace
