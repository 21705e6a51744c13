// A program's machine and console driven by a key script, for the tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "console/console.h"
#include "platform/machine/key_script.h"
#include "platform/machine/machine.h"
#include "tests/console/memory_files.h"
#include "tests/console/programs.h"

namespace testing_files {

// A script that does not parse fails the test with the parser's text, yet the options are still
// returned and the session runs on.
inline platform::MachineOptions Keys(const std::string& script) {
  platform::MachineOptions o;
  platform::KeyScriptError error;
  EXPECT_TRUE(platform::ParseKeyScript(script, o.script, error)) << error.Text();
  return o;
}

// Member order matters: files takes its pointer before the move empties fs, and con, built on
// machine, is destroyed before it.
struct Session {
  MemoryFiles* files;  // owned by the machine
  platform::Machine machine;
  console::Console con;

  Session(Program program, const std::string& script) : Session(program, script, std::make_unique<MemoryFiles>()) {}
  Session(Program program, const std::string& script, std::unique_ptr<MemoryFiles> fs)
      : files(fs.get()), machine(Keys(script), std::move(fs)), con(machine, Describe(program)) {}

  // The characters of a row, trailing blanks cut.
  std::string Row(int row) const {
    std::string s;
    // Columns count from 1. Cells holding 0 are cut like spaces at the end but stay in the string
    // elsewhere.
    for (int c = 1; c <= 80; ++c) s.push_back(static_cast<char>(machine.Text().At(c, row).ch));
    while (!s.empty() && (s.back() == ' ' || s.back() == 0)) s.pop_back();
    return s;
  }
  // Blanks and zeros are kept, so the result is n long: Cells(5, 2, 3) reads columns 5 to 7 of row
  // 2.
  std::string Cells(int column, int row, int n) const {
    std::string s;
    for (int i = 0; i < n; ++i) s.push_back(static_cast<char>(machine.Text().At(column + i, row).ch));
    return s;
  }
  int TonesOf(int hz, int ms) const {
    int n = 0;
    for (const auto& t : machine.Tones()) n += (t.hz == hz && t.ms == ms);
    return n;
  }
  int ErrorTones() const { return TonesOf(220, 150); }
};

}  // namespace testing_files
