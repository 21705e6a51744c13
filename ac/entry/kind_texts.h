// The names of the element kinds in the count prompt, and the column headers
// written before the elements of a kind (entry, choice and listing alike).
#pragma once

#include <string>

#include "ac/ac_circuit_record.h"
#include "console/console.h"

namespace ac {

// "resistors", "capacitors", ... for "Number of " + name + " : "; empty for a letter
// that is no kind.
std::string KindName(char kind);

// The header lines of `kind`, each with its line end.
void WriteColumnHeader(console::Console& c, const AcCircuitRecord& r, char kind);

}  // namespace ac
