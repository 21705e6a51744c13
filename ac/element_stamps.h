// The stamps of the AC element kinds into the real (G) and imaginary (B) nodal
// matrices at frequency ratio r.  Each adds all elements 1..count of its kind.
// Capacitor susceptances grow with r, inductor susceptances and the mutual terms
// fall with 1/r, the transistors' b values grow with r; resistors, op amps and
// current sources do not depend on the frequency.
#pragma once

#include "ac/ac_analysis.h"
#include "ac_record/circuit_record.h"

namespace ac {

// 0.1 mS between the inputs, 10 mS output conductance, 1.5E6 mS transconductance
// from the input difference into the output (open-loop voltage gain 150 000);
// terminals +input, -input, output against common.
inline constexpr network::AdmittanceBlock kOpAmpBlock{{10.0, 1.5E6, 0.0, 0.1, -1.5E6, -0.1, 0.0, -0.1, 0.1}};

void StampResistors(const ac_record::AcCircuitRecord& record, AcAnalysis& analysis);
void StampCapacitors(const ac_record::AcCircuitRecord& record, double ratio, AcAnalysis& analysis);
void StampInductors(const ac_record::AcCircuitRecord& record, double ratio, AcAnalysis& analysis);
void StampMutuals(const ac_record::AcCircuitRecord& record, double ratio, AcAnalysis& analysis);
void StampAmps(const ac_record::AcCircuitRecord& record, AcAnalysis& analysis);
void StampTransistors(const ac_record::AcCircuitRecord& record, double ratio, AcAnalysis& analysis);
void StampSources(const ac_record::AcCircuitRecord& record, AcAnalysis& analysis);
void StampLines(const ac_record::AcCircuitRecord& record, double ratio, AcAnalysis& analysis);

// The stamp of one kind letter; letters that are no kind stamp nothing.
void StampKind(char letter, const ac_record::AcCircuitRecord& record, double ratio, AcAnalysis& analysis);

}  // namespace ac
