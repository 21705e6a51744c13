/*
 * Maps each test program to its library description; Kwel breaks out of the switch so that the
 * function returns on every path.
 */
#include "tests/console/programs.h"

#include "ac_program/ac_program_descriptions.h"
#include "kwel/kwel_description.h"

namespace testing_files {

const console::ProgramDescription& Describe(Program p) {
  switch (p) {
    case Program::Puxan: return ac_program::kPuxanDescription;
    case Program::Zepin: return ac_program::kZepinDescription;
    case Program::Kwel: break;
  }
  return kwel::kKwelDescription;
}

}  // namespace testing_files
