// What the shared console and graphics routines need to know of the transient
// program: its texts, tone, field style and graph-screen geometry.
#pragma once

#include "console/program_description.h"

namespace kwel {

extern const console::ProgramDescription kKwelDescription;

}  // namespace kwel
