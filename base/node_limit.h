// The largest node number of a circuit, in every program: node numbers run
// 1..NodeLimit, and the circuit records hold one list entry per possible node.
#pragma once

namespace base {

inline constexpr int NodeLimit = 50;

}  // namespace base
