/*
 * Fills the unit letters and the allowed-kind set of a record and answers questions from them, so
 * both setters must run before the lookups.
 */
#include "ac_record/start_constants.h"

#include "ac_record/kind_letters.h"

namespace ac_record {

void SetUnitLetters(AcCircuitRecord& record) {
  record.UnitLetters[0] = ' ';
  record.UnitLetters[1] = 'k';
  record.UnitLetters[2] = 'M';
}

char UnitLetter(const AcCircuitRecord& record, int frequencyUnit) { return record.UnitLetters[frequencyUnit - 1]; }

std::string FrequencyUnitName(const AcCircuitRecord& record) {
  const char prefix = UnitLetter(record, record.FrequencyUnit);
  // The blank prefix is dropped, giving "Hz" for unit 1 and "kHz" for unit 2.
  return (prefix == ' ' ? std::string() : std::string(1, prefix)) + "Hz";
}

void SetAllowedKinds(AcCircuitRecord& record) {
  // Emptied first, so no bits already in the record survive.
  record.AllowedKinds = CharacterSet{};
  for (char letter : kKindLetters) record.AllowedKinds.Add(static_cast<unsigned char>(letter));
}

bool IsAllowedKind(const AcCircuitRecord& record, char letter) {
  return record.AllowedKinds.Contains(static_cast<unsigned char>(letter));
}

}  // namespace ac_record
