/*
 * Moves a frequency below one down through smaller units, then rounds it; 0.25 at unit 3 reads 250
 * with the letter of unit 2.
 */
#include "ac_record/frequency_format.h"

#include "base/number_format.h"

namespace ac_record {

FrequencyReading FormatFrequency(const AcCircuitRecord& record, double f) {
  int unit = record.FrequencyUnit;
  while (f <= 0.999 && unit > 1) {
    f *= 1000.0;
    --unit;
  }
  // Rounding follows the unit choice, so 0.9996 keeps its unit and reads 1.
  const double rounded =
      (base::IntPart(f) * 1000.0 + static_cast<double>(base::RoundHalfAway(base::FracPart(f) * 1000.0))) *
      0.001;
  return FrequencyReading{rounded, record.UnitLetters[unit - 1]};
}

}  // namespace ac_record
