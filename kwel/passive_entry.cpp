// Entry of resistors, capacitors, inductors and the mutual inductances between
// inductors.
#include <cmath>

#include "kwel/entry_kinds.h"
#include "kwel/session.h"

namespace kwel {

namespace {
constexpr double kValueLimit = 1E20;
constexpr double kSeriesOhmLimit = 100000.0;
constexpr double kPercentLimit = 100.0;
}  // namespace

void EnterResistor(Session& s, int k) {
  CircuitRecord& r = s.Rec();
  s.fields.ReadNodePair(r.ResistorNodeA(k), r.ResistorNodeB(k), r.NodeCount);
  const double kiloOhm = s.fields.ReadRealOpen(0.0, kValueLimit);
  r.ResistorConductance(k) = 1.0 / kiloOhm;
}

void EnterCapacitor(Session& s, int k) {
  CircuitRecord& r = s.Rec();
  s.fields.ReadNodePair(r.CapacitorNodeA(k), r.CapacitorNodeB(k), r.NodeCount);
  r.Capacitance(k) = s.fields.ReadRealOpen(0.0, kValueLimit);
}

void EnterInductor(Session& s, int k) {
  CircuitRecord& r = s.Rec();
  s.fields.ReadNodePair(r.InductorNodeB(k), r.InductorNodeE(k), r.NodeCount);
  r.Inductance(k) = s.fields.ReadRealOpen(0.0, kValueLimit);
  s.console.GotoField(5);
  const double ohm = s.fields.ReadRealOpen(0.0, kSeriesOhmLimit);
  r.InductorResistance(k) = ohm / 1000.0;
}

void EnterCoupling(Session& s, int k) {
  CircuitRecord& r = s.Rec();
  // The two "nodes" of a coupling are the numbers of the coupled inductors.
  s.fields.ReadNodePair(r.CouplingInductorA(k), r.CouplingInductorB(k), r.InductorCount,
                        console::FieldEntry::Kept::AsHeld);
  const double percent = s.fields.ReadRealOpen(0.0, kPercentLimit);
  r.CouplingPercent(k) = percent;
  const double la = r.Inductance(r.CouplingInductorA(k));
  const double lb = r.Inductance(r.CouplingInductorB(k));
  r.MutualInductance(k) = std::sqrt(la * lb) * percent / 100.0;
}

}  // namespace kwel
