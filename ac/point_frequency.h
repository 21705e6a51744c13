// What an element's values at one point depend on besides its own inputs: the
// frequency as its ratio to the reference frequency, and the record's
// frequencies and unit that carry typed values to it.
#pragma once

#include "ac_record/circuit_record.h"
#include "ac_record/frequency_unit.h"

namespace ac {

struct Frequency {
  double ratio;                 // to the reference frequency, > 0
  double referenceFrequency;    // of the record, in its unit
  double measurementFrequency;  // of the typed transistor parameters, MHz
  double megahertzPerUnit;      // of the record's frequency unit
};

inline Frequency FrequencyOf(const ac_record::AcCircuitRecord& record, double ratio) {
  return Frequency{ratio, record.ReferenceFrequency, record.MeasurementFrequency,
                   ac_record::MegahertzPerUnit(record.FrequencyUnit)};
}

}  // namespace ac
