/*
 * Stamps elements whose matrix values do not depend on the voltages being solved for; only the
 * capacitors also add to the right-hand side, from the previous point's voltages.
 */
#include "transient/linear_elements.h"

namespace transient {

void AddResistors(Assembly& a) {
  const kwel_record::CircuitRecord& rec = a.record;
  for (int k = 1; k <= rec.ResistorCount; ++k) {
    network::StampConductance(rec.ResistorNodeA(k), rec.ResistorNodeB(k), rec.ResistorConductance(k), a.matrix);
  }
}

void AddCapacitors(Assembly& a) {
  if (a.dcMode) return;
  const kwel_record::CircuitRecord& rec = a.record;
  for (int k = 1; k <= rec.CapacitorCount; ++k) {
    const int na = rec.CapacitorNodeA(k);
    const int nb = rec.CapacitorNodeB(k);
    const double g = rec.Capacitance(k) / a.step;
    // With C = 2, h = 0.5 and 3 V before, g = 4 and j = 12; if the voltage stays at 3 V, the
    // conductance carries the same 12 and the net current is zero.
    const double j = g * (a.previous(na) - a.previous(nb));
    network::StampConductance(na, nb, g, a.matrix);
    a.Inject(na, j);
    a.Inject(nb, -j);
  }
}

void AddVccs(Assembly& a) {
  const kwel_record::CircuitRecord& rec = a.record;
  for (int k = 1; k <= rec.VccsCount; ++k) {
    network::StampTransconductance(rec.VccsPlusControl(k), rec.VccsMinusControl(k), rec.VccsPlusOutput(k),
                                   rec.VccsMinusOutput(k), rec.Transconductance(k), a.matrix);
  }
}

}  // namespace transient
