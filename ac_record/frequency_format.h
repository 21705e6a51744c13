// A frequency for display: three decimals and a unit prefix letter, moving to a
// smaller unit while the value is at most 0.999 (never to a larger one).
#pragma once

#include "ac_record/circuit_record.h"

namespace ac_record {

struct FrequencyReading {
  double Value;  // rounded to three decimals
  char Letter;   // UnitLetters of the unit chosen (a blank for Hz)
};

// f is in the circuit's FrequencyUnit.
FrequencyReading FormatFrequency(const AcCircuitRecord& record, double f);

}  // namespace ac_record
