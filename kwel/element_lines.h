// The element lines: one line per element of a kind, written to the console's
// output (the screen, or a listing file while output is captured).  Values are
// shown in the units they were typed in, so the conversions made on entry are
// undone here.  Column moves act on the screen cursor only and so leave the text
// of a file unchanged.
#pragma once

#include "console/console.h"
#include "kwel_record/circuit_record.h"

namespace kwel {

// Element k of `kind`, ending with a line end (two lines for a radio pulse).
void WriteElementLine(console::Console& c, const kwel_record::CircuitRecord& rec, char kind, int k);

// Elements 1..ElementCount of `kind`.
void WriteElementLines(console::Console& c, const kwel_record::CircuitRecord& rec, char kind);

}  // namespace kwel
