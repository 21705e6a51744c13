// The stamps of one analysis point as a program derived once per circuit.
//
// Every stamp adds or subtracts a value into one entry of the real or the
// imaginary matrix, and an entry's sum is only the same bits when the same
// additions happen in the same order.  The program therefore lists, per entry,
// the values added to it in the order the stamps of KindOrder add them, placing
// the blocks of each element's description (element_stamps.h) as the plain
// analysis places them.  The leading run of values of blocks that do not follow
// the frequency (resistors, op amps, current sources, the transistors' g) is
// summed once when the program is built; per point only the rest is added, in
// order, to that sum.  The values themselves are computed per point by the same
// descriptions into one flat table, with the sums the multi-terminal stamps form
// (block_slots.h), so the loop over the entries has no branch on an element's
// kind.
//
// A subtraction x - v is stored as the addition x + w with w = -v, which is the
// same operation for every v that is a number; for a NaN v the subtraction gives v
// itself, and so w is then v, not its negation.
//
// The matrices live in the program's own work area, complex entries with the real
// part first, rows of NodeCount + 1 entries by node number; only the entries a
// stamp, the folding of the output port or the fill-in of the reduction can have
// made non-zero are ever written, and those of the fill-in are cleared at the
// start of the next point.  Nothing is allocated.
#pragma once

#include <cstdint>

#include "ac_record/circuit_record.h"
#include "ac/fast_point/elimination_lists.h"
#include "ac/fast_point/node_mask.h"
#include "ac/fast_point/point_plan.h"
#include "ac/point_lanes.h"

namespace ac {

struct PointProgram {
  static constexpr int kSlotLimit = kPointSlotLimit;
  static constexpr int kOpLimit = 24576;
  static constexpr int kLaneLimit = 2 * base::NodeLimit * base::NodeLimit;

  bool Valid = false;       // false: the circuit does not fit; use the plain analysis
  unsigned Generation = 0;  // the plan generation the program was built from
  int Stride = 0;           // entries per row of the work area: NodeCount + 1

  // Values by slot: constants written when the program is built, the rest per
  // point.  Slots [NegatedFirst, NegatedFirst + NegatedCount) hold the negated
  // values of the slots listed in Negated.
  double Values[kSlotLimit];
  int NegatedFirst = 0;
  int NegatedCount = 0;
  // Slots [0, ConstantFirst) and the negated run hold values of the point; the
  // others, up to SlotCount, constants.
  int ConstantFirst = 0;
  int SlotCount = 0;
  std::uint16_t Negated[kSlotLimit];

  // By description (AllStamps position): the first slot of its elements' values
  // of the point and of their constants, one element after another
  // (block_slots.h).
  int PointSlot[kStampCount];
  int ConstantSlot[kStampCount];
  int ElementCount[kStampCount];  // the plan's, beside the slots the point reads

  // Lanes (one part of one entry): where, the sum of the leading
  // frequency-independent values, and the slots of the values added after it.
  // The lanes come in runs of equal numbers of values: run g holds the lanes
  // before GroupEnd[g], each adding GroupSize[g] values, the slots of one lane
  // after another in Ops.
  int LaneCount = 0;
  std::uint16_t LaneAt[kLaneLimit];
  double LanePrefix[kLaneLimit];
  int GroupCount = 0;
  int GroupSize[kLaneLimit];
  int GroupEnd[kLaneLimit];
  std::uint16_t Ops[kOpLimit];

  // The folding of the output port: the columns of row Minus and the rows of
  // column Minus it adds to (empty when the output's minus is InputMinus).
  NodeMask FoldColumns = 0;
  NodeMask FoldRows = 0;

  // Scratch of the build: the stamps' additions in their order.
  std::uint16_t RawLane[kOpLimit];
  std::uint16_t RawSlot[kOpLimit];
  bool RawSubtract[kOpLimit];
  int RawCount = 0;
  std::uint16_t RawOrder[kOpLimit];
  int LaneFirst[2 * (base::NodeLimit + 1) * (base::NodeLimit + 1) + 1];
  std::uint16_t OpStart[kLaneLimit + 1];
  double SortedPrefix[kLaneLimit];
  std::int16_t NegatedSlotOf[kSlotLimit];

  // By node: the columns of its row that the stamps and the folding write.
  NodeMask Written[base::NodeLimit + 1];
  // By node: the columns of its row that may be non-zero in the work area now.
  NodeMask Dirty[base::NodeLimit + 1];

  // The index lists of the elimination order the last points found.
  EliminationLists Lists;

  // The work area: entry (r, c) at Work[2 * (r * Stride + c)] (real part) and the
  // next double (imaginary part).
  alignas(16) double Work[2 * (base::NodeLimit + 1) * (base::NodeLimit + 1)];
};

// Builds the program from the plan unless it is the one built from it already.
// The plan must be derived from the record.
void UpdatePointProgram(const ac_record::AcCircuitRecord& record, const PointPlan& plan, PointProgram& program);

// The values of one point at frequency ratio `ratio` into the slots of the point,
// their negations included.
void ComputePointValues(const PointPlan& plan, double ratio, PointProgram& program);

// The stamps of one point at frequency ratio `ratio` into the work area, with the
// output port folded.
void StampPoint(const ac_record::AcCircuitRecord& record, const PointPlan& plan, double ratio, PointProgram& program);

}  // namespace ac
