/*
 * Picks a readable unit for a time, stores unit and value in the record, and builds the displayed
 * text from those two fields, so FormatTime must run before DisplayedTime.
 */
#include "kwel/time_format.h"

#include "base/number_format.h"

namespace kwel {

void FormatTime(kwel_record::CircuitRecord& rec, double t) {
  const char unit = rec.TimeUnit;
  char shown = unit;
  double scaled = t;
  // The larger limit is tested first; otherwise 2000000 ns would show as 2000 µs instead of 2 ms.
  if (unit == 'n' && t >= 1000000.0) {
    shown = 'm';
    scaled = t / 1000000.0;
  } else if (unit == 'n' && t >= 1000.0) {
    shown = kwel_record::MicroSign;
    scaled = t / 1000.0;
  } else if (unit == kwel_record::MicroSign && t >= 1000.0) {
    shown = 'm';
    scaled = t / 1000.0;
  }
  rec.DisplayUnit = shown;
  // Only the fraction is rounded, so the whole part never carries into the unit.
  const double whole = base::IntPart(scaled);
  const double thousandths = static_cast<double>(base::RoundHalfAway(base::FracPart(scaled) * 1000.0));
  rec.DisplayValue = (whole * 1000.0 + thousandths) * 0.001;
}

std::string DisplayedTime(const kwel_record::CircuitRecord& rec) {
  std::string text = base::FormatFixed(rec.DisplayValue, 7, 3);
  text += ' ';
  text += rec.DisplayUnit;
  text += 's';
  return text;
}

}  // namespace kwel
