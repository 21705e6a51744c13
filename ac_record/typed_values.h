// What the AC entry dialogue stores for the values typed in: the kind letters with
// their bookkeeping, the frequency unit and reference frequency, each element's
// values converted at once into the stored forms at the reference frequency in
// force, and Rg and Rl.  The dialogue reads the fields and hands them over here;
// so does every other way a circuit is made from typed values, so that both
// store the same bytes.
#pragma once

#include <string>

#include "ac_record/circuit_record.h"

namespace ac_record {

// One kind letter typed: returns the letters taken, in order ("LM" when M brings L
// in first), empty when the key is no kind, not allowed or already used.
// `nextFree` is the next free entry of KindOrder (1 at the start).
std::string TakeKind(AcCircuitRecord& record, char key, std::uint8_t& nextFree);
// The end of the letter entry: KindCount, and M moved right behind L in KindOrder.
void EndKindChoice(AcCircuitRecord& record);

// The frequency unit by the key of its question ('H', 'K' or 'M') with the prefixes
// that follow it, and the reference frequency in that unit with ReferenceOmega.
void SetFrequencyUnit(AcCircuitRecord& record, char key);
void SetReferenceFrequency(AcCircuitRecord& record, double frequency);

// Element i's values as typed; the nodes are stored by the caller.
void StoreResistor(AcCircuitRecord& record, int i, double kiloOhm);
void StoreCapacitor(AcCircuitRecord& record, int i, double capacitance);
void StoreInductor(AcCircuitRecord& record, int i, double inductance, double q);
// The coupled inductors' numbers must be stored first: the coupling terms follow
// from their susceptances.
void StoreMutual(AcCircuitRecord& record, int i, double percent);
void StoreLine(AcCircuitRecord& record, int i, double ohm, double dbPerMetre, double metres, double shortening);

// Rg and Rl in kOhm, and the power-gain factor from them.
void StoreResistances(AcCircuitRecord& record, double sourceKiloOhm, double loadKiloOhm);

}  // namespace ac_record
