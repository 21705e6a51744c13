// The column headers written above the element lines of each kind, on the screen
// (entry, choice, removal) and in the listing file.  The two forms differ only in
// the op-amp header, whose limit signs are glyphs of the program's character set
// on the screen and plain "+" and "-" in a file.
#pragma once

#include "console/console.h"
#include "kwel_record/circuit_record.h"

namespace kwel {

enum class HeaderForm { Screen, Listing };

// Writes the header lines of `kind`, each followed by a line end.
void WriteColumnHeader(console::Console& c, const kwel_record::CircuitRecord& rec, char kind, HeaderForm form);

}  // namespace kwel
