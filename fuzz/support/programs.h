// The three programs as the fuzzers drive them: how to run one on a machine, its
// circuit files' extension and load check, its main menu's keys, and the example
// circuits and key scripts a fuzzed run may start from.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "fuzz/support/scratch_folder.h"
#include "platform/machine/machine.h"

namespace fuzz {

struct ProgramUnderTest {
  std::string name;       // "kwel"
  std::string extension;  // "KWE"
  std::string menuKeys;   // the main menu's keys, as its prompt tells them
  std::function<void(platform::Machine&)> run;
  // The check a loaded circuit file passes before it replaces the circuit.
  std::function<bool(const FileBytes& file, std::string& why)> check;
  std::vector<std::string> scripts;  // example key scripts, relative to the source tree
};

const ProgramUnderTest& Kwel();
const ProgramUnderTest& Puxan();
const ProgramUnderTest& Zepin();
// By name ("kwel", "puxan", "zepin"); nullptr for another.
const ProgramUnderTest* ProgramNamed(const std::string& name);

}  // namespace fuzz
