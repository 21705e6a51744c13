// The listing file of the main-menu command L: a title line, then for each kind in
// use its column header and element lines, written as text into NAME.KW0..NAME.KW9
// (the circuit-file name with the counter digit as the last extension letter), or
// !.KW0..!.KW9 for a circuit without a file name.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "kwel_record/circuit_record.h"
#include "platform/machine/files/dos_files.h"

namespace kwel {

// The counter digit runs 0..9 and then starts again at 0.
constexpr int ListingCounterLimit = 10;

std::string ListingFileName(std::string_view circuitFileName, int counter);

// Writes the listing (the screen shows where it went), advances the counter and
// leaves the text colour at 15.  Returns the file error number, 0 on success.
int WriteListing(console::Console& c, platform::FileSystem& files, const kwel_record::CircuitRecord& rec,
                 const std::string& circuitFileName, int& counter);

}  // namespace kwel
