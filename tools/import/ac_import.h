// A netlist made into a PUXAN/ZEPIN circuit record, as the keyboard entry would
// type it: the kinds, the nodes and ports, the frequency unit and reference
// frequency, every element through the entry's conversions, Rg and Rl, then the
// band of .ac.
#pragma once

#include <string>
#include <vector>

#include "tools/import/import_context.h"

namespace circuit_import {

bool ImportAc(Context& context, std::string& image, std::vector<NodeName>& nodes);

}  // namespace circuit_import
