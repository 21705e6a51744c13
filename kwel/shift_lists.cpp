#include "kwel/shift_lists.h"

#include <initializer_list>

namespace kwel {

namespace {

template <typename T, int N>
void Shift(kwel_record::List<T, N>& list, int n, int count) {
  for (int i = n; i < count; ++i) list(i) = list(i + 1);
}

template <typename... Lists>
void ShiftAll(int n, int count, Lists&... lists) {
  (Shift(lists, n, count), ...);
}

}  // namespace

void ShiftLists(kwel_record::CircuitRecord& r, char kind, int n) {
  const int count = ElementCount(r, kind);
  switch (kind) {
    case 'R': ShiftAll(n, count, r.ResistorNodeA, r.ResistorNodeB, r.ResistorConductance); break;
    case 'C': ShiftAll(n, count, r.CapacitorNodeA, r.CapacitorNodeB, r.Capacitance); break;
    case 'L': ShiftAll(n, count, r.InductorNodeB, r.InductorNodeE, r.Inductance, r.InductorResistance); break;
    case 'M':
      ShiftAll(n, count, r.CouplingInductorA, r.CouplingInductorB, r.MutualInductance, r.CouplingPercent);
      break;
    case 'O':
      ShiftAll(n, count, r.OpAmpMinusInput, r.OpAmpPlusInput, r.OpAmpOutput, r.OpAmpCommon, r.OpAmpUpperLimit,
               r.OpAmpLowerLimit, r.OpAmpGain, r.OpAmpBias);
      break;
    case 'T':
      ShiftAll(n, count, r.TransistorCollector, r.TransistorBase, r.TransistorEmitter, r.TransistorSubstrate,
               r.TransistorType, r.TransistorVbe, r.TransistorVce);
      break;
    case 'I':
      ShiftAll(n, count, r.VccsPlusControl, r.VccsMinusControl, r.VccsPlusOutput, r.VccsMinusOutput,
               r.Transconductance);
      break;
    case 'E':
      ShiftAll(n, count, r.SourcePlusNode, r.SourceMinusNode, r.SourceType, r.SourceAmplitude, r.SourceConductance,
               r.SourceDelay, r.SourceRate, r.SourceCarrier);
      break;
    case 'D': ShiftAll(n, count, r.DiodeAnode, r.DiodeCathode, r.DiodeVoltage); break;
    default: break;
  }
}

}  // namespace kwel
