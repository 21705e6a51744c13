// A transient netlist made into a KWEL circuit record, as the keyboard dialogue
// would type it: start-up state, the kinds, the time unit, the nodes, every
// element through the entry's conversions, then the scope window of .tran.
#pragma once

#include <string>
#include <vector>

#include "tools/import/import_context.h"

namespace circuit_import {

bool ImportKwel(Context& context, std::string& image, std::vector<NodeName>& nodes);

}  // namespace circuit_import
