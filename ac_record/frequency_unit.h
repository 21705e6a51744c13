// The circuit's frequency unit (FrequencyUnit 1 Hz, 2 kHz, 3 MHz) against MHz, the
// unit in which the typed y-parameters are measured and in which a line's
// propagation speed (300 m/us) is given.
#pragma once

namespace ac_record {

// MHz per number of the unit: 1 for MHz, 0.001 for kHz, 0.000001 for Hz.  A unit
// outside 1..3 (a checked image holds none) reads as Hz.
inline double MegahertzPerUnit(int frequencyUnit) {
  switch (frequencyUnit) {
    case 3: return 1.0;
    case 2: return 0.001;
    default: return 0.000001;
  }
}

}  // namespace ac_record
