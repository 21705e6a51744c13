// The three programs' descriptions under short names for the test tables.
#pragma once

#include "ac_program/ac_program_descriptions.h"
#include "console/program_description.h"
#include "kwel/kwel_description.h"

namespace testing_files {

enum class Program { Kwel, Puxan, Zepin };

inline const console::ProgramDescription& Describe(Program p) {
  switch (p) {
    case Program::Puxan: return ac_program::kPuxanDescription;
    case Program::Zepin: return ac_program::kZepinDescription;
    case Program::Kwel: break;
  }
  return kwel::kKwelDescription;
}

}  // namespace testing_files
