#include "zepin/chart_values.h"

namespace zepin {

// Units 1 to 3 pick UnitLetters[0] to [2]; other values give a blank.
char UnitPrefix(const ac_record::AcCircuitRecord& record) {
  const int unit = record.FrequencyUnit;
  if (unit < 1 || unit > 3) return ' ';
  return record.UnitLetters[unit - 1];
}

}  // namespace zepin
