// The chart's values that live outside the circuit record: the two marker
// frequencies (not saved in circuit files) and which admittance the chart shows.
#pragma once

#include "ac_record/circuit_record.h"

namespace zepin {

enum class AdmittanceKind { Input, Output };

struct ChartMarkers {
  double Marker1 = 0.0;  // in the circuit's FrequencyUnit
  double Marker2 = 0.0;
};

// The reference admittance of the chart in mS: the record's real at offset 132
// (the lower gain bound of the gain graphs).
inline base::Real6& ReferenceAdmittance(ac_record::AcCircuitRecord& record) { return record.GainLow; }
inline const base::Real6& ReferenceAdmittance(const ac_record::AcCircuitRecord& record) { return record.GainLow; }

// The prefix letter of the circuit's frequency unit (' ', 'k' or 'M').
char UnitPrefix(const ac_record::AcCircuitRecord& record);

}  // namespace zepin
