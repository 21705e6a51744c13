// What one analysis point needs of the circuit that does not depend on the
// frequency, derived once and reused point after point: the element values
// converted from the record's reals, the output port and the node order of the
// reduction, the groups of coupled inductors, and the pattern of matrix entries the
// elements can make non-zero.
//
// The plan keeps the bytes of the record fields it was derived from; it is derived
// again whenever one of them differs (a value, a node, a count, the kind order, the
// ports, the frequency unit, the reference or measurement frequency).  Nothing is
// allocated.
#pragma once

#include <cstdint>

#include "ac_record/circuit_record.h"
#include "ac/inductor_groups.h"
#include "ac/fast_point/kind_inputs.h"
#include "ac/fast_point/node_mask.h"
#include "ac/reduce.h"

namespace ac {

struct PointPlan {
  bool Valid = false;
  unsigned Generation = 0;  // counts the derivations, so that what is built on the plan follows it
  // The record as it was when the plan was derived; only the fields named above
  // are compared.
  std::uint8_t Image[ac_record::kRecordSize];

  OutputPort Port{};
  std::uint8_t Order[base::NodeLimit];  // NodeOrder positions 1..NodeCount before the reduction
  bool DistinctOrder = false;     // positions 1..NodeCount-1 hold distinct nodes

  // The inputs of the elements of the kinds in KindOrder, by description; the
  // others hold none.
  InputTables Inputs;
  double ReferenceFrequency = 0.0;
  double MeasurementFrequency = 0.0;
  double MegahertzPerUnit = 0.0;

  InductorGroups Groups;

  // By node: the columns of its row that an element, or the folding of the output
  // port, can make non-zero (Rows), and the rows of its column (Columns).
  NodeMask Rows[base::NodeLimit + 1];
  NodeMask Columns[base::NodeLimit + 1];
};

// Derives the plan from the record unless it is the one already derived.  The
// record must pass CheckAcImage.
void UpdatePointPlan(const ac_record::AcCircuitRecord& record, PointPlan& plan);

}  // namespace ac
