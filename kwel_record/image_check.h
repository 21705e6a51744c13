// The check of a circuit-file image before it replaces the circuit in memory.
//
// The engine and the dialogues index the record's lists by counts, kind letters
// and node numbers taken from the file; an image whose values would make them read
// or write outside those lists is refused.  Everything the program itself stores
// passes.  The check is pure: build the candidate image in a buffer of its own
// (for a short file: the present record with the file's blocks laid over its
// start), check it, and copy it over the circuit only when it passes.
#pragma once

#include <string>

#include "kwel_record/circuit_record.h"

namespace kwel_record {

// True when the image is safe to use; otherwise false, with the first problem
// found described in `why`.
bool CheckKwelImage(const CircuitRecord& image, std::string& why);

}  // namespace kwel_record
