/*
 * Turns a frequency into the chart's g and b by analysing the circuit and dividing by the
 * reference admittance. One, two or four frequencies can be taken at once; a group that cannot be
 * done side by side falls back to smaller groups, down to single points. All variants end in the
 * same conversion, and all write to the record and the analysis, so threads must not share these.
 */
#include "zepin/locus_admittance.h"

#include "ac/assemble_and_reduce.h"
#include "ac/two_port.h"

namespace zepin {

namespace {

// The chart's value of the y-parameters now in the analysis.
Normalised FromParameters(const ac_record::AcCircuitRecord& r, ac::AcAnalysis& analysis, AdmittanceKind kind) {
  ac::PrepareTwoPort(r, analysis);
  const ac::Admittance y = kind == AdmittanceKind::Input ? ac::InputAdmittance(analysis) : ac::OutputAdmittance(analysis);
  // An admittance equal to the reference becomes g = 1, b = 0, the centre of the chart.
  const double reference = ReferenceAdmittance(r);
  return Normalised{y.G / reference, y.B / reference};
}

// The chart's values of the points the lanes hold.
template <int L>
void FromLanes(const ac_record::AcCircuitRecord& r, ac::AcAnalysis& analysis, const ac::PointLanes<L>& lanes,
               AdmittanceKind kind, Normalised (&out)[L]) {
  // The lanes share one analysis, so each is copied in and converted before the next overwrites
  // it.
  for (int lane = 0; lane < L; ++lane) {
    for (int y = 0; y < 4; ++y) {
      analysis.BlockG.y[y] = lanes.G[lane][y];
      analysis.BlockB.y[y] = lanes.B[lane][y];
    }
    out[lane] = FromParameters(r, analysis, kind);
  }
}

}  // namespace

Normalised AdmittanceAt(ac_record::AcCircuitRecord& r, ac::AcAnalysis& analysis, AdmittanceKind kind, double f) {
  // Must precede the assembly, which is given the frequency only through the record.
  r.FrequencyRatio = f / static_cast<double>(r.ReferenceFrequency);
  ac::AssembleAndReduce(r, analysis);
  return FromParameters(r, analysis, kind);
}

void AdmittancesAt(ac_record::AcCircuitRecord& r, ac::AcAnalysis& analysis, ac::PointPair& pair, AdmittanceKind kind,
                   double f0, double f1, Normalised (&out)[2]) {
  const double f[2] = {f0, f1};
  double ratios[2];
  ac::RecordedRatios(r, f, ratios, 2);
  if (ac::AssembleAndReducePair(r, analysis, ratios[0], ratios[1], pair)) {
    FromLanes(r, analysis, pair, kind, out);
    return;
  }
  // In this order, so that the record ends at f1.
  out[0] = AdmittanceAt(r, analysis, kind, f0);
  out[1] = AdmittanceAt(r, analysis, kind, f1);
}

void AdmittancesAt(ac_record::AcCircuitRecord& r, ac::AcAnalysis& analysis, LocusLanes& lanes, AdmittanceKind kind,
                   const double (&f)[4], Normalised (&out)[4]) {
  double ratios[4];
  ac::RecordedRatios(r, f, ratios, 4);
  if (ac::AssembleAndReduceQuad(r, analysis, ratios, lanes.quad)) {
    FromLanes(r, analysis, lanes.quad, kind, out);
    return;
  }
  // The second half takes f[2] and f[3]. Either pair may itself fall back to single points.
  for (int half = 0; half < 2; ++half) {
    Normalised two[2];
    AdmittancesAt(r, analysis, lanes.pair, kind, f[2 * half], f[2 * half + 1], two);
    out[2 * half] = two[0];
    out[2 * half + 1] = two[1];
  }
}

}  // namespace zepin
