// The names of the element kinds in the count prompt, and the column headers
// written before the elements of a kind (entry, choice and listing alike).
#pragma once

#include <string>

#include "ac_record/circuit_record.h"
#include "console/console.h"

namespace ac_program {

// "resistors", "capacitors", ... for "Number of " + name + " : "; empty for a letter
// that is no kind.
std::string KindName(char kind);

// The header lines of `kind`, each with its line end.
void WriteColumnHeader(console::Console& c, const ac_record::AcCircuitRecord& r, char kind);

}  // namespace ac_program
