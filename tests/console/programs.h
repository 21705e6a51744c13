// The three programs' descriptions under short names for the test tables.
#pragma once

#include "ac/console/program_descriptions.h"
#include "console/program_description.h"
#include "kwel/program_description.h"

namespace testing_files {

enum class Program { Kwel, Puxan, Zepin };

inline const console::ProgramDescription& Describe(Program p) {
  switch (p) {
    case Program::Puxan: return ac::kPuxanDescription;
    case Program::Zepin: return ac::kZepinDescription;
    case Program::Kwel: break;
  }
  return kwel::kKwelDescription;
}

}  // namespace testing_files
