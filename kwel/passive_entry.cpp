// Entry of resistors, capacitors, inductors and the mutual inductances between
// inductors.
#include "kwel/entry_kinds.h"
#include "kwel/session.h"
#include "kwel_record/typed_values.h"

namespace kwel {

namespace {
constexpr double kValueLimit = 1E20;
constexpr double kSeriesOhmLimit = 100000.0;
constexpr double kPercentLimit = 100.0;
}  // namespace

void EnterResistor(Session& s, int k) {
  kwel_record::CircuitRecord& r = s.Rec();
  s.fields.ReadNodePair(r.ResistorNodeA(k), r.ResistorNodeB(k), r.NodeCount);
  kwel_record::StoreResistor(r, k, s.fields.ReadRealOpen(0.0, kValueLimit, "R in k\xEA"));
}

void EnterCapacitor(Session& s, int k) {
  kwel_record::CircuitRecord& r = s.Rec();
  s.fields.ReadNodePair(r.CapacitorNodeA(k), r.CapacitorNodeB(k), r.NodeCount);
  kwel_record::StoreCapacitor(r, k, s.fields.ReadRealOpen(0.0, kValueLimit, "C in " + r.CapacitancePrefix.Str() + "F"));
}

void EnterInductor(Session& s, int k) {
  kwel_record::CircuitRecord& r = s.Rec();
  s.fields.ReadNodePair(r.InductorNodeB(k), r.InductorNodeE(k), r.NodeCount);
  const double inductance = s.fields.ReadRealOpen(0.0, kValueLimit, "L in " + r.InductancePrefix.Str() + "H");
  s.console.GotoField(5);
  kwel_record::StoreInductor(r, k, inductance, s.fields.ReadRealOpen(0.0, kSeriesOhmLimit, "r in \xEA"));
}

void EnterCoupling(Session& s, int k) {
  kwel_record::CircuitRecord& r = s.Rec();
  // The two "nodes" of a coupling are the numbers of the coupled inductors.
  s.fields.ReadNodePair(r.CouplingInductorA(k), r.CouplingInductorB(k), r.InductorCount, "inductors",
                        console::FieldEntry::Kept::AsHeld);
  kwel_record::StoreCoupling(r, k, s.fields.ReadRealOpen(0.0, kPercentLimit, "k in %"));
}

}  // namespace kwel
