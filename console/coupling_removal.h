// The mutual inductances of a circuit after one of its inductors went, as the
// element dialogues of the three programs put them right before the user sees them.
// A coupling names its two inductors by number in two lists of the record; the
// inductors above a removed one move down by one.
#pragma once

#include <cstdint>
#include <functional>

#include "base/node_limit.h"
#include "base/numbered_list.h"

namespace console {

using InductorNumbers = base::List<std::uint8_t, base::NodeLimit>;

// Couplings 1..count name inductors a(i) and b(i); inductor `removed` went.  A
// coupling naming it goes: `drop(i)` closes the gap coupling i leaves in every list
// of its kind (a and b among them) while `count` still counts it, and `count` then
// goes down by one.  A coupling naming later inductors follows their new numbers,
// so it couples the same two inductors as before.
void RemoveInductorFromCouplings(InductorNumbers& a, InductorNumbers& b, std::uint8_t& count, int removed,
                                 const std::function<void(int)>& drop);

// Whether the mutual inductances leave the kinds in use: with fewer than two
// inductors nothing can couple, and with no coupling left none is to be put right.
inline bool CouplingsLeaveUse(int inductors, int couplings) { return inductors < 2 || couplings == 0; }

}  // namespace console
