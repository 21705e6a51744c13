#include "tools/export/typed_band.h"

namespace circuit_export {

double PowerOfTenBelow(double x) {
  if (!(x > 0.0) || !(x < 1.0E300)) return 1.0;
  // Multiplying by ten is exact up to 10^22; below 1 the power is 1 / 10^k, one
  // correctly rounded division, as the programs compute it.
  double p = 1.0;
  if (x >= 1.0) {
    while (p * 10.0 <= x) p *= 10.0;
    return p;
  }
  while (1.0 / p > x) p *= 10.0;
  return 1.0 / p;
}

void SetTypedBand(ac::AcCircuitRecord& r, double from, double to) {
  r.BandStart = from;
  r.BandEnd = to;
  r.DecadeGrid = 0;
  if (r.BandEnd / r.BandStart > 10.0) {
    r.DecadeGrid = 1;
    r.BandStart = PowerOfTenBelow(r.BandStart);
  }
  r.FrequencyStep = PowerOfTenBelow(r.BandStart) / 10.0;
}

void SetReferenceAdmittance(ac::AcCircuitRecord& r, double millisiemens) { r.GainLow = millisiemens; }

}  // namespace circuit_export
