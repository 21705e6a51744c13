// What the shared console and graphics routines need to know of the two
// frequency-domain programs: the frequency-response program and the admittance
// chart.  They share their field style and most texts.
#pragma once

#include "console/program_description.h"

namespace ac_program {

extern const console::ProgramDescription kPuxanDescription;
extern const console::ProgramDescription kZepinDescription;

}  // namespace ac_program
