// The time formatter: a time in the circuit's unit scaled into ns, µs or ms for
// display and rounded to three decimals.  The result is left in the record
// (DisplayUnit, DisplayValue), where the waiting line, the voltage table, the graph
// labels and the stop dialogue read it.
#pragma once

#include <string>

#include "kwel_record/circuit_record.h"

namespace kwel {

// Sets DisplayUnit and DisplayValue from t >= 0 given in TimeUnit.
void FormatTime(kwel_record::CircuitRecord& rec, double t);

// DisplayValue as x:7:3, a blank, DisplayUnit and "s": "  1.500 µs".
std::string DisplayedTime(const kwel_record::CircuitRecord& rec);

}  // namespace kwel
