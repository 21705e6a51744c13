/*
 * Fills two small tables inside the record and reads them back; each lookup relies on its setter
 * having run since the record was last overwritten.
 */
#include "ac/start_constants.h"

#include <cstring>

#include "ac/kind_letters.h"

namespace ac {

void SetUnitLetters(AcCircuitRecord& record) {
  record.UnitLetters[0] = ' ';
  record.UnitLetters[1] = 'k';
  record.UnitLetters[2] = 'M';
}

// Unchecked: a unit outside 1..3 would index past the three letters.
char UnitLetter(const AcCircuitRecord& record, int frequencyUnit) { return record.UnitLetters[frequencyUnit - 1]; }

void SetAllowedKinds(AcCircuitRecord& record) {
  std::memset(record.AllowedKinds, 0, sizeof record.AllowedKinds);
  for (char letter : kKindLetters) {
    const auto code = static_cast<unsigned char>(letter);
    // 'R' is code 82, so it sets bit 2 of byte 10.
    record.AllowedKinds[code / 8] = static_cast<std::uint8_t>(record.AllowedKinds[code / 8] | (1u << (code % 8)));
  }
}

bool IsAllowedKind(const AcCircuitRecord& record, char letter) {
  const auto code = static_cast<unsigned char>(letter);
  return (record.AllowedKinds[code / 8] >> (code % 8)) & 1u;
}

}  // namespace ac
