// The body of the circuit-file targets: the input's bytes as the one circuit file of
// the folder, loaded by a program at its banner (D, the name, Enter), which then
// runs its main menu's commands in a fixed order, every other prompt answered as
// the key answerer does with choices fixed by the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/programs.h"

namespace fuzz {

void LoadAndDrive(const ProgramUnderTest& program, const std::string& plan, const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
