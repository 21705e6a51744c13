#include "zepin/locus_admittance.h"

#include <cmath>

#include "ac/assemble_and_reduce.h"
#include "ac/two_port.h"

namespace zepin {

Normalised AdmittanceAt(ac::AcCircuitRecord& r, ac::AcAnalysis& analysis, AdmittanceKind kind, double f) {
  r.FrequencyRatio = f / static_cast<double>(r.ReferenceFrequency);
  ac::AssembleAndReduce(r, analysis);
  ac::PrepareTwoPort(r, analysis);
  const ac::Admittance y = kind == AdmittanceKind::Input ? ac::InputAdmittance(analysis) : ac::OutputAdmittance(analysis);
  const double reference = ReferenceAdmittance(r);
  return Normalised{y.G / reference, y.B / reference};
}

long long LocusPointCount(double start, double step, double end) {
  if (!(start <= end)) return 0;
  if (!(step > 0.0)) return 1;
  const double span = (end - start) / step;
  if (!(span < 4.0E18)) return 0;  // no band typed can come near; refuse rather than overflow
  long long k = static_cast<long long>(std::floor(span));
  while (k >= 0 && LocusFrequency(start, step, k) > end) --k;
  while (LocusFrequency(start, step, k + 1) <= end) ++k;
  return k + 1;
}

}  // namespace zepin
