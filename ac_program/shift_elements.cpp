#include "ac_program/shift_elements.h"

#include <algorithm>

#include "console/coupling_removal.h"

namespace ac_program {

namespace {

template <typename T>
void Shift(base::List<T, ac_record::kElementLimit>& list, int n, int count) {
  for (int i = n; i < count; ++i) list(i) = list(i + 1);
}

template <typename... Lists>
void ShiftAll(int n, int count, Lists&... lists) {
  (Shift(lists, n, count), ...);
}

}  // namespace

void ShiftElements(ac_record::AcCircuitRecord& r, char kind, int n, int count) {
  count = std::min(count, ac_record::kElementLimit);
  if (n < 1) return;
  switch (kind) {
    case 'R': ShiftAll(n, count, r.ResistorNodeA, r.ResistorNodeB, r.ResistorConductance); break;
    case 'C': ShiftAll(n, count, r.CapacitorNodeA, r.CapacitorNodeB, r.CapacitorSusceptance); break;
    case 'L': ShiftAll(n, count, r.InductorNodeB, r.InductorNodeE, r.InductorSusceptance, r.InductorQ); break;
    case 'M':
      ShiftAll(n, count, r.CoupledInductorA, r.CoupledInductorB, r.MutualSelfA, r.MutualSelfB, r.MutualCoupling,
               r.MutualFactor, r.MutualSpare);
      break;
    case 'O': ShiftAll(n, count, r.AmpPlusInput, r.AmpMinusInput, r.AmpOutput, r.AmpCommon); break;
    case 'T':
      ShiftAll(n, count, r.TransistorC, r.TransistorB, r.TransistorE, r.TransistorType, r.TransistorParameterList);
      break;
    case 'I':
      ShiftAll(n, count, r.SourceControlPlus, r.SourceControlMinus, r.SourceOutputPlus, r.SourceOutputMinus,
               r.SourceTransconductance);
      break;
    case 'V':
      ShiftAll(n, count, r.LineBeginMinus, r.LineEndPlus, r.LineBeginPlus, r.LineEndMinus, r.LineAttenuation,
               r.LineAdmittance, r.LineAngle, r.LineLength);
      break;
    default:
      break;
  }
}

void RenumberCoupledInductors(ac_record::AcCircuitRecord& r, int n) {
  console::RemoveInductorFromCouplings(r.CoupledInductorA, r.CoupledInductorB, r.MutualCount, n,
                                       [&r](int i) { ShiftElements(r, 'M', i, r.MutualCount); });
}

}  // namespace ac_program
