#include "zepin/locus_admittance.h"

#include "ac/assemble_and_reduce.h"
#include "ac/two_port.h"

namespace zepin {

namespace {

// The chart's value of the y-parameters now in the analysis.
Normalised FromParameters(const ac::AcCircuitRecord& r, ac::AcAnalysis& analysis, AdmittanceKind kind) {
  ac::PrepareTwoPort(r, analysis);
  const ac::Admittance y = kind == AdmittanceKind::Input ? ac::InputAdmittance(analysis) : ac::OutputAdmittance(analysis);
  const double reference = ReferenceAdmittance(r);
  return Normalised{y.G / reference, y.B / reference};
}

}  // namespace

Normalised AdmittanceAt(ac::AcCircuitRecord& r, ac::AcAnalysis& analysis, AdmittanceKind kind, double f) {
  r.FrequencyRatio = f / static_cast<double>(r.ReferenceFrequency);
  ac::AssembleAndReduce(r, analysis);
  return FromParameters(r, analysis, kind);
}

void AdmittancesAt(ac::AcCircuitRecord& r, ac::AcAnalysis& analysis, ac::PointPair& pair, AdmittanceKind kind,
                   double f0, double f1, Normalised (&out)[2]) {
  // Each ratio as the record holds it, which is what the analysis of a point reads.
  const double reference = r.ReferenceFrequency;
  r.FrequencyRatio = f0 / reference;
  const double first = r.FrequencyRatio;
  r.FrequencyRatio = f1 / reference;
  const double second = r.FrequencyRatio;
  if (!ac::AssembleAndReducePair(r, analysis, first, second, pair)) {
    out[0] = AdmittanceAt(r, analysis, kind, f0);
    out[1] = AdmittanceAt(r, analysis, kind, f1);
    return;
  }
  for (int lane = 0; lane < 2; ++lane) {
    for (int y = 0; y < 4; ++y) {
      analysis.BlockG.y[y] = pair.G[lane][y];
      analysis.BlockB.y[y] = pair.B[lane][y];
    }
    out[lane] = FromParameters(r, analysis, kind);
  }
}

void AdmittancesAt(ac::AcCircuitRecord& r, ac::AcAnalysis& analysis, LocusLanes& lanes, AdmittanceKind kind,
                   const double (&f)[4], Normalised (&out)[4]) {
  const double reference = r.ReferenceFrequency;
  double ratios[4];
  for (int i = 0; i < 4; ++i) {
    r.FrequencyRatio = f[i] / reference;
    ratios[i] = r.FrequencyRatio;
  }
  if (!ac::AssembleAndReduceQuad(r, analysis, ratios, lanes.quad)) {
    Normalised two[2];
    for (int half = 0; half < 2; ++half) {
      AdmittancesAt(r, analysis, lanes.pair, kind, f[2 * half], f[2 * half + 1], two);
      out[2 * half] = two[0];
      out[2 * half + 1] = two[1];
    }
    return;
  }
  for (int lane = 0; lane < 4; ++lane) {
    for (int y = 0; y < 4; ++y) {
      analysis.BlockG.y[y] = lanes.quad.G[lane][y];
      analysis.BlockB.y[y] = lanes.quad.B[lane][y];
    }
    out[lane] = FromParameters(r, analysis, kind);
  }
}

}  // namespace zepin
