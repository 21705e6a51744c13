/*
 * Walks the record's list of element kinds and hands the one shared Assembly to the routine of
 * each kind in turn, so the contributions add up in the list's order.
 */
#include "transient/assemble_network.h"

#include "transient/inductors.h"
#include "transient/junctions.h"
#include "transient/linear_elements.h"
#include "transient/op_amp.h"
#include "transient/sources.h"
#include "transient/transistors.h"

namespace transient {

void AssembleNetwork(Assembly& a) {
  const kwel_record::CircuitRecord& rec = a.record;
  // The count is capped at KindLimit, so a larger one in the record cannot lead the loop beyond
  // that many entries.
  const int kinds = rec.KindCount < kwel_record::KindLimit ? rec.KindCount : kwel_record::KindLimit;
  for (int i = 1; i <= kinds; ++i) {
    switch (rec.ElementOrder(i)) {
      case 'E': AddSources(a); break;
      case 'R': AddResistors(a); break;
      case 'C': AddCapacitors(a); break;
      case 'L': AddInductors(a); break;
      case 'M': AddCouplings(a); break;
      case 'O': AddOpAmps(a); break;
      case 'T': AddTransistors(a); break;
      case 'I': AddVccs(a); break;
      case 'D': AddDiodes(a); break;
      default: break;  // a free entry
    }
  }
}

}  // namespace transient
