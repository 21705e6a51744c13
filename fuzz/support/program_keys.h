// The body of the three programs' key fuzz targets: the input's bytes are the
// choices, the first of them the start.
#pragma once

#include <cstddef>
#include <cstdint>

#include "fuzz/support/programs.h"

namespace fuzz {

int FuzzProgramKeys(const ProgramUnderTest& program, const char* target, const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
