// Entry of resistors, capacitors, inductors and the mutual inductances between
// inductors.
#include "kwel/kwel_entry.h"
#include "kwel_record/typed_values.h"

namespace kwel {

namespace {
constexpr double kValueLimit = 1E20;
constexpr double kSeriesOhmLimit = 100000.0;
constexpr double kPercentLimit = 100.0;
}  // namespace

// The node numbers go straight into element k of the record, while the value passes through
// StoreResistor. The \xEA in the hint is the ohm sign of code page 437.
void KwelEntry::EnterResistor(int k) {
  fields_.ReadNodePair(r_.ResistorNodeA(k), r_.ResistorNodeB(k), r_.NodeCount);
  kwel_record::StoreResistor(r_, k, fields_.ReadRealOpen(0.0, kValueLimit, "R in k\xEA"));
}

// The unit in the hint is built from the record's CapacitancePrefix, so it follows the circuit's
// setting.
void KwelEntry::EnterCapacitor(int k) {
  fields_.ReadNodePair(r_.CapacitorNodeA(k), r_.CapacitorNodeB(k), r_.NodeCount);
  kwel_record::StoreCapacitor(r_, k, fields_.ReadRealOpen(0.0, kValueLimit, "C in " + r_.CapacitancePrefix.Str() + "F"));
}

void KwelEntry::EnterInductor(int k) {
  fields_.ReadNodePair(r_.InductorNodeB(k), r_.InductorNodeE(k), r_.NodeCount);
  const double inductance = fields_.ReadRealOpen(0.0, kValueLimit, "L in " + r_.InductancePrefix.Str() + "H");
  // The inductance waits in a local variable while the cursor moves on to the series resistance,
  // because StoreInductor takes both values together.
  c_.GotoField(5);
  kwel_record::StoreInductor(r_, k, inductance, fields_.ReadRealOpen(0.0, kSeriesOhmLimit, "r in \xEA"));
}

// InductorCount takes the place of NodeCount as the upper limit, so the inductors must already be
// counted in the record when a coupling is typed. The coupling itself is entered in percent, with
// 100 as the limit.
void KwelEntry::EnterCoupling(int k) {
  // The two "nodes" of a coupling are the numbers of the coupled inductors.
  fields_.ReadNodePair(r_.CouplingInductorA(k), r_.CouplingInductorB(k), r_.InductorCount, "inductors",
                        console::FieldEntry::Kept::AsHeld);
  kwel_record::StoreCoupling(r_, k, fields_.ReadRealOpen(0.0, kPercentLimit, "k in %"));
}

}  // namespace kwel
