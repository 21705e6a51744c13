/*
 * Copies two fields out of the record and later writes them back, so the copy has to be taken
 * while the old record still stands.
 */
#include "ac_record/load_carry.h"

namespace ac_record {

AcLoadCarry KeepCarriedFields(const AcCircuitRecord& record) {
  AcLoadCarry carry{};
  carry.CircuitFileName = record.CircuitFileName;
  carry.LastGraph = record.LastGraph;
  return carry;
}

void RestoreCarriedFields(AcCircuitRecord& record, const AcLoadCarry& carry) {
  record.CircuitFileName = carry.CircuitFileName;
  record.LastGraph = carry.LastGraph;
  record.CurrentKind = 'a';
  record.LastKey = 'Z';
  record.NoFileFlag = 0;
}

}  // namespace ac_record
