// Sets of node numbers as bit masks (bit n for node n), for following the non-zero
// pattern of the nodal matrices.
#pragma once

#include <bit>
#include <cstdint>

#include "base/node_limit.h"

namespace ac {

using NodeMask = std::uint64_t;  // as PointLanes::Dirty holds it
static_assert(base::NodeLimit < 64);

constexpr NodeMask NodeBit(int node) { return NodeMask{1} << node; }

// Takes the lowest node off `nodes` and returns its number.
inline int PopLowestNode(NodeMask& nodes) {
  const int node = std::countr_zero(nodes);
  nodes &= nodes - 1;
  return node;
}

}  // namespace ac
