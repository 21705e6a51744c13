// The index lists of one elimination order: for every pivot step, the node taken,
// the position the pivot search must choose for it, the columns of its row and the
// rows of its column that can hold a non-zero entry at that step (the entries the
// stamps write, grown by the fill-in of the steps before).  In a fine sweep the
// pivot search mostly chooses the same positions from one frequency to the next,
// so the lists are written down by the masked form of the reduction from the order
// a point found and kept while the order repeats; the reduction then runs over
// them without keeping masks up to date, and knows the next pivot before the check
// of the search has finished.  At the first step where the search chooses another
// position the masked form takes over from the rows kept for that step and writes
// the lists anew from there.
//
// The lists hold every entry the fill-in can reach for that order whatever the
// values, so they are a superset of what the values actually fill in; the
// reduction still tests each entry it reads for zero, as the plain form does.
// Nothing is allocated.
#pragma once

#include <cstdint>

#include "ac/fast_point/node_mask.h"
#include "base/node_limit.h"

namespace ac {

struct EliminationLists {
  // Columns (and rows) over all steps: at most NodeLimit - 1 at each of them.
  static constexpr int kEntryLimit = base::NodeLimit * base::NodeLimit;

  bool Valid = false;  // false: derive them from the next order found
  int NodeCount = 0;

  // By step k (the pivot goes to position k, k = NodeCount-1 down to 3): the
  // position the search chooses and the node found there.
  std::uint8_t Best[base::NodeLimit + 1];
  std::uint8_t Pivot[base::NodeLimit + 1];

  // By step k: the columns of the pivot row, Column[ColumnFirst[k] ..
  // ColumnFirst[k - 1]), and its rows, RowBase/RowPlace[RowFirst[k] ..
  // RowFirst[k - 1]).  RowBase is the row's first entry in the work area (node *
  // stride); RowPlace its position during the step, or 0 at positions 1 and 2,
  // whose diagonals the pivot search does not read.
  std::uint16_t ColumnFirst[base::NodeLimit + 1];
  std::uint16_t RowFirst[base::NodeLimit + 1];
  std::uint8_t Column[kEntryLimit];
  std::uint16_t RowBase[kEntryLimit];
  std::uint8_t RowPlace[kEntryLimit];

  // By node: the columns of its row the stamps write or the order can fill in.
  NodeMask Pattern[base::NodeLimit + 1];
  // By step k, then by node: the columns of its row before step k, for going on
  // from a step at which the search chose another position.
  NodeMask Before[base::NodeLimit + 1][base::NodeLimit + 1];
};

}  // namespace ac
