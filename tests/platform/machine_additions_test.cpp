// What the machine offers the programs' help and hints: snapshots that wait for the
// next key rather than an extended key's scan code.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/machine.h"

namespace {

using platform::Machine;
using platform::MachineOptions;

MachineOptions Script(const std::string& text, const std::string& snapDir = ".") {
  MachineOptions o;
  platform::KeyScriptError error;
  EXPECT_TRUE(platform::ParseKeyScript(text, o.script, error)) << error.Text();
  o.snapDirectory = snapDir;
  return o;
}

// "{snap}: when the program next waits for a key": reading the scan code of an
// extended key it already has is no wait.
TEST(Snapshots, AfterAnExtendedKeyTheyWaitForTheProgramsNextRead) {
  const auto dir = std::filesystem::temp_directory_path() / ("machine_additions_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  Machine m(Script("{Up}{snap moved}x", dir.string()));
  EXPECT_EQ(0, m.ReadKey());
  EXPECT_EQ(72, m.ReadKey());
  m.Text().Write("moved");
  EXPECT_EQ('x', m.ReadKey());
  std::ifstream in(dir / "moved.txt");
  std::string line;
  std::getline(in, line);
  EXPECT_EQ("moved", line);
  std::filesystem::remove_all(dir);
}

}  // namespace
