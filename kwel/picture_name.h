// The picture-file name kept in the circuit record.  The file holds only the first
// 9 bytes of it: the length and 8 characters, so a name such as "GRAPH.OBR" does not
// fit whole.  What fits is stored, and the name is built again from its name part
// and the picture extension when it is read back.
#pragma once

#include <string>
#include <string_view>

#include "kwel_record/circuit_record.h"

namespace kwel {

// Keeps `name` in the data area, its length cut to what the file holds.
void KeepPictureName(kwel_record::KwelDataArea& area, std::string_view name);
// The name the record holds, made whole again ("GRAPH.OB" gives "GRAPH.OBR").  A
// name part that a typed name could not have (empty, too long, a character the name
// prompt refuses) gives "", so the user types a name.
std::string KeptPictureName(const kwel_record::KwelDataArea& area);

}  // namespace kwel
