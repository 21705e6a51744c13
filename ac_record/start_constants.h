// Values each program puts into its record at every start, whatever a loaded file
// held before: the unit prefix letters and the set of kind letters.
#pragma once

#include <string>

#include "ac_record/circuit_record.h"

namespace ac_record {

// Sets UnitLetters to ' ', 'k' and 'M' (for FrequencyUnit 1, 2 and 3).
void SetUnitLetters(AcCircuitRecord& record);

// The prefix letter of a FrequencyUnit 1..3.
char UnitLetter(const AcCircuitRecord& record, int frequencyUnit);
// The record's frequency unit as a text: "Hz", "kHz" or "MHz".
std::string FrequencyUnitName(const AcCircuitRecord& record);

// Sets AllowedKinds to the letters R, C, L, M, V, O, T and I (one bit per character code:
// bit c mod 8 of byte c div 8).
void SetAllowedKinds(AcCircuitRecord& record);
bool IsAllowedKind(const AcCircuitRecord& record, char letter);

}  // namespace ac_record
