// The test programs' descriptions for the tests of the AC programs' shared part,
// which run PUXAN and ZEPIN only.
#include <gtest/gtest.h>

#include "ac_program/ac_program_descriptions.h"
#include "tests/console/programs.h"

namespace testing_files {

const console::ProgramDescription& Describe(Program p) {
  if (p == Program::Zepin) return ac_program::kZepinDescription;
  if (p != Program::Puxan) ADD_FAILURE() << "the AC programs' tests run PUXAN and ZEPIN only";
  return ac_program::kPuxanDescription;
}

}  // namespace testing_files
