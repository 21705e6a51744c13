/*
 * Adds the elements of a circuit to the real and imaginary nodal matrices, one kind at a time,
 * with StampKind choosing the routine by letter. Contributions accumulate, so the matrices must be
 * cleared before the first kind of a point. Frequency enters only through the ratio to the
 * reference frequency, which must be above zero. Transistors and lines use BlockG and BlockB as
 * scratch space, so the final y-parameters can be stored there only after all stamping is done.
 */
#include "ac/element_stamps.h"

#include "ac_record/frequency_unit.h"
#include "ac/line_stamp.h"
#include "ac/transistor_tables.h"

namespace ac {

using network::AdmittanceBlock;
using network::StampConductance;
using network::StampFourTerminal;
using network::StampThreeTerminal;

void StampResistors(const ac_record::AcCircuitRecord& record, AcAnalysis& analysis) {
  for (int i = 1; i <= record.ResistorCount; ++i) {
    StampConductance(record.ResistorNodeA(i), record.ResistorNodeB(i),
                     record.ResistorConductance(i), analysis.ConductanceMatrix);
  }
}

// The stored susceptance holds at the reference frequency and grows in proportion: 2 mS becomes 6
// mS at ratio 3.
void StampCapacitors(const ac_record::AcCircuitRecord& record, double ratio, AcAnalysis& analysis) {
  for (int i = 1; i <= record.CapacitorCount; ++i) {
    StampConductance(record.CapacitorNodeA(i), record.CapacitorNodeB(i),
                     record.CapacitorSusceptance(i) * ratio, analysis.SusceptanceMatrix);
  }
}

void StampInductors(const ac_record::AcCircuitRecord& record, double ratio, AcAnalysis& analysis) {
  for (int i = 1; i <= record.InductorCount; ++i) {
    const int b = record.InductorNodeB(i);
    const int e = record.InductorNodeE(i);
    // Dividing by the ratio makes the susceptance fall with frequency: -2 mS at ratio 4 gives -0.5
    // mS, and with a Q of 50 the loss conductance below is +0.01 mS.
    const double susceptance = record.InductorSusceptance(i) / ratio;
    StampConductance(b, e, susceptance, analysis.SusceptanceMatrix);
    // The losses: a parallel conductance |b| / Q (b is negative).
    StampConductance(b, e, -susceptance / record.InductorQ(i), analysis.ConductanceMatrix);
  }
}

void StampMutuals(const ac_record::AcCircuitRecord& record, double ratio, AcAnalysis& analysis) {
  InductorGroups& groups = analysis.Groups;
  // Brings the groups in line with the record even when this routine is called on its own; the
  // flags and corrections read below come from them.
  UpdateInductorGroups(record, groups);
  for (int i = 1; i <= record.MutualCount; ++i) {
    // Inductors and couplings are numbered from 1 but the group arrays are indexed from 0, hence
    // the -1 here and in Correction.
    if (!groups.OwnBlock[i - 1]) continue;
    const int la = record.CoupledInductorA(i);
    const int lb = record.CoupledInductorB(i);
    const double sA = record.MutualSelfA(i) / ratio;
    const double sB = record.MutualSelfB(i) / ratio;
    // In the block below sA appears four times, with both signs, because both ends of inductor A
    // are among the three listed terminals. sB appears once, because one end of B is the common
    // terminal.
    const double x = -record.MutualCoupling(i) / ratio;
    // Terminals: b and e of inductor A, b of inductor B, against e of inductor B.
    const AdmittanceBlock block{{sB, -x, -x, sA, x, -sA, x, -sA, sA}};
    StampFourTerminal(record.InductorNodeB(la), record.InductorNodeE(la),
                      record.InductorNodeB(lb), record.InductorNodeE(lb), block,
                      analysis.SusceptanceMatrix);
  }
  // Groups of inductors in more than one coupling: the rest of their inverse
  // inductance matrix, between the voltages across each two members.
  network::NetworkMatrix& b = analysis.SusceptanceMatrix;
  // Start[g] to Start[g + 1] - 1 are the places of group g in Members, so Start needs one entry
  // beyond the last group. Both inner loops cover the whole group, so each ordered pair is
  // visited, including an inductor with itself.
  for (int g = 0; g < groups.GroupCount; ++g) {
    for (int p = groups.Start[g]; p < groups.Start[g + 1]; ++p) {
      const int i = groups.Members[p];
      const int bi = record.InductorNodeB(i);
      const int ei = record.InductorNodeE(i);
      for (int q = groups.Start[g]; q < groups.Start[g + 1]; ++q) {
        const int j = groups.Members[q];
        const int bj = record.InductorNodeB(j);
        const int ej = record.InductorNodeE(j);
        const double v = groups.Correction[i - 1][j - 1] / ratio;
        // The voltage across j drives a current in at one end of i and out at the other. With v =
        // 2 the four entries get +2, -2, -2 and +2, so each row and column of the stamp sums to
        // zero.
        b(bi, bj) += v;
        b(bi, ej) -= v;
        b(ei, bj) -= v;
        b(ei, ej) += v;
      }
    }
  }
}

// The same constant block serves each amplifier and goes into the real matrix alone, so the model
// has no roll-off with frequency.
void StampAmps(const ac_record::AcCircuitRecord& record, AcAnalysis& analysis) {
  for (int i = 1; i <= record.AmpCount; ++i) {
    StampFourTerminal(record.AmpPlusInput(i), record.AmpMinusInput(i),
                      record.AmpOutput(i), record.AmpCommon(i), kOpAmpBlock,
                      analysis.ConductanceMatrix);
  }
}

void StampTransistors(const ac_record::AcCircuitRecord& record, double ratio, AcAnalysis& analysis) {
  for (int i = 1; i <= record.TransistorCount; ++i) {
    const TransistorSet set = TransistorAt(record, i, ratio);
    // Only the first four values are replaced, which is all a three-terminal stamp takes; the rest
    // of the blocks may still hold values from a line.
    for (int k = 0; k < 4; ++k) {
      analysis.BlockG.y[k] = set.G[k];
      analysis.BlockB.y[k] = set.B[k];
    }
    const int c = record.TransistorC(i);
    const int b = record.TransistorB(i);
    const int e = record.TransistorE(i);
    StampThreeTerminal(c, b, e, analysis.BlockG, analysis.ConductanceMatrix);
    StampThreeTerminal(c, b, e, analysis.BlockB, analysis.SusceptanceMatrix);
  }
}

void StampSources(const ac_record::AcCircuitRecord& record, AcAnalysis& analysis) {
  for (int i = 1; i <= record.SourceCount; ++i) {
    network::StampTransconductance(record.SourceControlPlus(i), record.SourceControlMinus(i),
                                   record.SourceOutputPlus(i), record.SourceOutputMinus(i),
                                   record.SourceTransconductance(i), analysis.ConductanceMatrix);
  }
}

// A line needs both matrices, since its self and mutual admittances are complex. Attenuation and
// line admittance are passed on unscaled; only the angle follows the frequency.
void StampLines(const ac_record::AcCircuitRecord& record, double ratio, AcAnalysis& analysis) {
  // LineAngle is the electrical length at the reference frequency with the
  // reference omega counted in the circuit's unit and the speed as 300 m/us; below
  // MHz the angle is therefore 1000 times too large per step of the unit.
  const double angleScale = ratio * ac_record::MegahertzPerUnit(record.FrequencyUnit);
  for (int i = 1; i <= record.LineCount; ++i) {
    const LineAdmittances y = ComputeLine(record.LineAttenuation(i),
                                          record.LineAngle(i) * angleScale,
                                          record.LineAdmittance(i));
    // The line is symmetric, so one self and one mutual admittance, with signs, fill all nine
    // places.
    analysis.BlockG = AdmittanceBlock{{y.SelfRe, y.MutualRe, y.MutualRe, y.SelfRe, -y.SelfRe, -y.MutualRe, -y.SelfRe,
                                       -y.MutualRe, y.SelfRe}};
    analysis.BlockB = AdmittanceBlock{{y.SelfIm, y.MutualIm, y.MutualIm, y.SelfIm, -y.SelfIm, -y.MutualIm, -y.SelfIm,
                                       -y.MutualIm, y.SelfIm}};
    // The block's values are laid out for exactly this terminal order, with end- as the common
    // terminal; changing the order means rearranging both blocks too.
    const int beginMinus = record.LineBeginMinus(i);
    const int endPlus = record.LineEndPlus(i);
    const int beginPlus = record.LineBeginPlus(i);
    const int endMinus = record.LineEndMinus(i);
    StampFourTerminal(beginMinus, endPlus, beginPlus, endMinus, analysis.BlockG, analysis.ConductanceMatrix);
    StampFourTerminal(beginMinus, endPlus, beginPlus, endMinus, analysis.BlockB, analysis.SusceptanceMatrix);
  }
}

// An unknown letter adds nothing. A letter passed twice stamps its elements twice, since no record
// is kept of the kinds already done.
void StampKind(char letter, const ac_record::AcCircuitRecord& record, double ratio, AcAnalysis& analysis) {
  switch (letter) {
    case 'R': StampResistors(record, analysis); break;
    case 'C': StampCapacitors(record, ratio, analysis); break;
    case 'L': StampInductors(record, ratio, analysis); break;
    case 'M': StampMutuals(record, ratio, analysis); break;
    case 'O': StampAmps(record, analysis); break;
    case 'T': StampTransistors(record, ratio, analysis); break;
    case 'I': StampSources(record, analysis); break;
    case 'V': StampLines(record, ratio, analysis); break;
    default: break;
  }
}

}  // namespace ac
