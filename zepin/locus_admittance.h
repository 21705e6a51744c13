// The admittance the chart shows at one frequency: one full analysis of the circuit,
// the input or output admittance of the terminated two-port, normalised to the
// reference admittance.
#pragma once

#include "ac/ac_analysis.h"
#include "ac_record/circuit_record.h"
#include "ac/locus_frequency.h"
#include "ac/point_lanes.h"
#include "zepin/chart_values.h"

namespace zepin {

struct Normalised {
  double g;
  double b;
};

// f in the circuit's FrequencyUnit; sets FrequencyRatio = f / ReferenceFrequency
// and runs AssembleAndReduce.  The record must pass the load check.
Normalised AdmittanceAt(ac_record::AcCircuitRecord& record, ac::AcAnalysis& analysis, AdmittanceKind kind, double f);

// The admittances at f0 and then f1, each the value AdmittanceAt gives, computed
// side by side where the two points allow it (see ac::AssembleAndReducePair) and
// one after the other otherwise; the record is left as after AdmittanceAt at f1.
void AdmittancesAt(ac_record::AcCircuitRecord& record, ac::AcAnalysis& analysis, ac::PointPair& pair, AdmittanceKind kind,
                   double f0, double f1, Normalised (&out)[2]);

// What AdmittancesAt needs to take four points, or two, side by side.
struct LocusLanes {
  ac::PointQuad quad;
  ac::PointPair pair;
};

// The admittances at f[0] .. f[3] in order, each the value AdmittanceAt gives:
// the four side by side where they allow it (see ac::AssembleAndReduceQuad), else
// two pairs as above; the record is left as after AdmittanceAt at f[3].
void AdmittancesAt(ac_record::AcCircuitRecord& record, ac::AcAnalysis& analysis, LocusLanes& lanes, AdmittanceKind kind,
                   const double (&f)[4], Normalised (&out)[4]);

// The locus' frequencies and their count, as the table of its points computes them.
using ac::LocusFrequency;
using ac::LocusOf;
using ac::LocusPointCount;

}  // namespace zepin
