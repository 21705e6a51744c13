/*
 * Adds the elements of one kind to the nodal matrices from values a PointPlan already holds, so
 * that little more than the scaling to the point's frequency is left to do. StampKindFromPlan
 * picks the helper by letter, and the helper loops over the record's elements. Elements are
 * numbered from 1 in the record but from 0 in the plan's arrays, hence the i - 1 throughout.
 * Contributions accumulate in the matrices, while BlockG and BlockB of the analysis serve
 * Transistors and Lines as scratch space and are overwritten for each element.
 */
#include "ac/plan_stamps.h"

#include <algorithm>

#include "ac/element_stamps.h"
#include "ac/line_stamp.h"
#include "ac/transistor_tables.h"

namespace ac {

namespace {

using network::AdmittanceBlock;
using network::StampConductance;
using network::StampFourTerminal;
using network::StampThreeTerminal;

// Capping the record's count byte at kElementLimit bounds the index i - 1 into the plan's arrays;
// a count of 0 gives no pass of the loop.
int Count(std::uint8_t count) { return std::min<int>(count, kElementLimit); }

void Resistors(const PointPlan& plan, const AcCircuitRecord& r, AcAnalysis& analysis) {
  for (int i = 1; i <= Count(r.ResistorCount); ++i) {
    StampConductance(r.ResistorNodeA(i), r.ResistorNodeB(i), plan.ResistorConductance[i - 1],
                     analysis.ConductanceMatrix);
  }
}

void Capacitors(const PointPlan& plan, const AcCircuitRecord& r, double ratio, AcAnalysis& analysis) {
  for (int i = 1; i <= Count(r.CapacitorCount); ++i) {
    // The plan holds the susceptance at ratio 1, and it grows with frequency: 0.002 at ratio 3
    // gives 0.006.
    StampConductance(r.CapacitorNodeA(i), r.CapacitorNodeB(i), plan.CapacitorSusceptance[i - 1] * ratio,
                     analysis.SusceptanceMatrix);
  }
}

void Inductors(const PointPlan& plan, const AcCircuitRecord& r, double ratio, AcAnalysis& analysis) {
  for (int i = 1; i <= Count(r.InductorCount); ++i) {
    const int b = r.InductorNodeB(i);
    const int e = r.InductorNodeE(i);
    // Inductive susceptance falls with frequency, so ratio must not be 0. A stored -0.01 at ratio
    // 2 becomes -0.005, and with a Q of 50 the conductance below is 0.0001: the minus sign there
    // turns a negative susceptance into a positive loss.
    const double susceptance = plan.InductorSusceptance[i - 1] / ratio;
    StampConductance(b, e, susceptance, analysis.SusceptanceMatrix);
    StampConductance(b, e, -susceptance / plan.InductorQ[i - 1], analysis.ConductanceMatrix);
  }
}

void Mutuals(const PointPlan& plan, const AcCircuitRecord& r, double ratio, AcAnalysis& analysis) {
  const InductorGroups& groups = plan.Groups;
  for (int i = 1; i <= Count(r.MutualCount); ++i) {
    // Only mutuals flagged OwnBlock get a block of their own; the groups below are added through
    // their Correction values instead.
    if (!groups.OwnBlock[i - 1]) continue;
    const int la = r.CoupledInductorA(i);
    const int lb = r.CoupledInductorB(i);
    const double sA = plan.MutualSelfA[i - 1] / ratio;
    const double sB = plan.MutualSelfB[i - 1] / ratio;
    const double x = -plan.MutualCoupling[i - 1] / ratio;
    const AdmittanceBlock block{{sB, -x, -x, sA, x, -sA, x, -sA, sA}};
    StampFourTerminal(r.InductorNodeB(la), r.InductorNodeE(la), r.InductorNodeB(lb), r.InductorNodeE(lb), block,
                      analysis.SusceptanceMatrix);
  }
  network::NetworkMatrix& b = analysis.SusceptanceMatrix;
  for (int g = 0; g < groups.GroupCount; ++g) {
    // Members holds the groups one after another, and a group ends where the next starts, so Start
    // needs GroupCount + 1 entries. Since p and q both run over the whole group, the terms with i
    // equal to j are corrected as well as both orders of each pair.
    for (int p = groups.Start[g]; p < groups.Start[g + 1]; ++p) {
      const int i = groups.Members[p];
      const int bi = r.InductorNodeB(i);
      const int ei = r.InductorNodeE(i);
      for (int q = groups.Start[g]; q < groups.Start[g + 1]; ++q) {
        const int j = groups.Members[q];
        const int bj = r.InductorNodeB(j);
        const int ej = r.InductorNodeE(j);
        const double v = groups.Correction[i - 1][j - 1] / ratio;
        // The voltage across inductor j drives a current through inductor i: plus where the ends
        // correspond, minus where they cross. A v of 2 adds 2, -2, -2 and 2, which cancel along
        // each row and column.
        b(bi, bj) += v;
        b(bi, ej) -= v;
        b(ei, bj) -= v;
        b(ei, ej) += v;
      }
    }
  }
}

void Amps(const AcCircuitRecord& r, AcAnalysis& analysis) {
  for (int i = 1; i <= Count(r.AmpCount); ++i) {
    // The constant block goes into the conductance matrix alone, so an amplifier acts alike at
    // every frequency.
    StampFourTerminal(r.AmpPlusInput(i), r.AmpMinusInput(i), r.AmpOutput(i), r.AmpCommon(i), kOpAmpBlock,
                      analysis.ConductanceMatrix);
  }
}

void Transistors(const PointPlan& plan, const AcCircuitRecord& r, double ratio, AcAnalysis& analysis) {
  for (int i = 1; i <= Count(r.TransistorCount); ++i) {
    const int type = r.TransistorType(i);
    // Types 1 to 3 come from the built-in tables, whose susceptances are simply multiplied by the
    // ratio; any other type uses the values typed for this transistor. Either way only y[0] to
    // y[3] are set, and the other entries keep what they held before.
    if (type >= 1 && type <= 3) {
      const TransistorSet& set = BuiltInTransistor(type);
      for (int k = 0; k < 4; ++k) {
        analysis.BlockG.y[k] = set.G[k];
        analysis.BlockB.y[k] = set.B[k] * ratio;
      }
    } else {
      for (int k = 0; k < 4; ++k) {
        analysis.BlockG.y[k] = plan.TypedG[i - 1][k];
        // Typed susceptances belong to the measurement frequency, so carrying them to this point
        // takes both stored frequencies and the unit, while the typed conductances are used
        // unchanged.
        analysis.BlockB.y[k] = CarriedSusceptance(plan.TypedB[i - 1][k], ratio, plan.ReferenceFrequency,
                                                  plan.MeasurementFrequency, r.FrequencyUnit);
      }
    }
    const int c = r.TransistorC(i);
    const int b = r.TransistorB(i);
    const int e = r.TransistorE(i);
    StampThreeTerminal(c, b, e, analysis.BlockG, analysis.ConductanceMatrix);
    StampThreeTerminal(c, b, e, analysis.BlockB, analysis.SusceptanceMatrix);
  }
}

void Sources(const PointPlan& plan, const AcCircuitRecord& r, AcAnalysis& analysis) {
  for (int i = 1; i <= Count(r.SourceCount); ++i) {
    network::StampTransconductance(r.SourceControlPlus(i), r.SourceControlMinus(i), r.SourceOutputPlus(i),
                                   r.SourceOutputMinus(i), plan.SourceTransconductance[i - 1],
                                   analysis.ConductanceMatrix);
  }
}

void Lines(const PointPlan& plan, const AcCircuitRecord& r, double ratio, AcAnalysis& analysis) {
  // The electrical angle of a line is proportional to frequency; this factor is common to all
  // lines and is therefore formed once.
  const double angleScale = ratio * plan.MegahertzPerUnit;
  for (int i = 1; i <= Count(r.LineCount); ++i) {
    const LineAdmittances y =
        ComputeLineWith(plan.Line[i - 1], plan.LineAngle[i - 1] * angleScale, plan.LineAdmittance[i - 1]);
    // Both ends of a line behave alike, so one self and one mutual value fill all nine entries,
    // with the sign turned in y[4] to y[7].
    analysis.BlockG = AdmittanceBlock{{y.SelfRe, y.MutualRe, y.MutualRe, y.SelfRe, -y.SelfRe, -y.MutualRe, -y.SelfRe,
                                       -y.MutualRe, y.SelfRe}};
    analysis.BlockB = AdmittanceBlock{{y.SelfIm, y.MutualIm, y.MutualIm, y.SelfIm, -y.SelfIm, -y.MutualIm, -y.SelfIm,
                                       -y.MutualIm, y.SelfIm}};
    const int beginMinus = r.LineBeginMinus(i);
    const int endPlus = r.LineEndPlus(i);
    const int beginPlus = r.LineBeginPlus(i);
    const int endMinus = r.LineEndMinus(i);
    // The signs in the two blocks belong to this order of the terminals, so the order and the
    // blocks can only be changed together.
    StampFourTerminal(beginMinus, endPlus, beginPlus, endMinus, analysis.BlockG, analysis.ConductanceMatrix);
    StampFourTerminal(beginMinus, endPlus, beginPlus, endMinus, analysis.BlockB, analysis.SusceptanceMatrix);
  }
}

}  // namespace

void StampKindFromPlan(char letter, const PointPlan& plan, const AcCircuitRecord& record, double ratio,
                       AcAnalysis& analysis) {
  switch (letter) {
    case 'R': Resistors(plan, record, analysis); break;
    case 'C': Capacitors(plan, record, ratio, analysis); break;
    case 'L': Inductors(plan, record, ratio, analysis); break;
    case 'M': Mutuals(plan, record, ratio, analysis); break;
    case 'O': Amps(record, analysis); break;
    case 'T': Transistors(plan, record, ratio, analysis); break;
    case 'I': Sources(plan, record, analysis); break;
    case 'V': Lines(plan, record, ratio, analysis); break;
    default: break;
  }
}

}  // namespace ac
