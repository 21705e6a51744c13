/*
 * Stores a typed band in a circuit record, with any lowering of the start done before
 * ac::LocusStep reads the record, so the step follows the final start.
 */
#include "tools/export/typed_band.h"

#include "ac/decade_below.h"
#include "ac/locus_frequency.h"

namespace circuit_export {

void SetTypedBand(ac_record::AcCircuitRecord& r, double from, double to) {
  r.BandStart = from;
  r.BandEnd = to;
  r.DecadeGrid = 0;
  if (ac::WiderThanDecade(r.BandStart, r.BandEnd)) {
    r.DecadeGrid = 1;
    r.BandStart = ac::DecadeBelow(r.BandStart);
  }
  r.FrequencyStep = ac::LocusStep(r);
}

void SetReferenceAdmittance(ac_record::AcCircuitRecord& r, double millisiemens) { r.GainLow = millisiemens; }

}  // namespace circuit_export
