// The three programs' descriptions under short names for the test tables.
#pragma once

#include "console/program_description.h"

namespace testing_files {

enum class Program { Kwel, Puxan, Zepin };

// Defined by the test program's choice of library: test_programs
// (tests/console/programs.cpp) knows all three; the AC programs' tests link
// test_ac_programs (tests/ac_program/ac_programs.cpp), which knows PUXAN and ZEPIN
// and so keeps KWEL out of their build.
const console::ProgramDescription& Describe(Program p);

}  // namespace testing_files
