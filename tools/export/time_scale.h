// Seconds per time unit of a transient circuit: ns, µs or ms by its TimeUnit letter.
#pragma once

#include "kwel_record/circuit_record.h"

namespace circuit_export {

inline double SecondsPerTimeUnit(const kwel_record::CircuitRecord& rec) {
  if (rec.TimeUnit == 'n') return 1e-9;
  if (rec.TimeUnit == 'm') return 1e-3;
  return 1e-6;
}

// Hertz per frequency unit of an AC circuit: 1 Hz, 2 kHz, 3 MHz.
inline double HertzPerFrequencyUnit(int frequencyUnit) {
  if (frequencyUnit == 2) return 1e3;
  if (frequencyUnit == 3) return 1e6;
  return 1.0;
}

}  // namespace circuit_export
