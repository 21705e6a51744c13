/*
 * Visits each coupling once, dropping or renumbering it; the index moves on only past a coupling
 * that stays.
 */
#include "console/coupling_removal.h"

#include <algorithm>

namespace console {

void RemoveInductorFromCouplings(InductorNumbers& a, InductorNumbers& b, std::uint8_t& count, int removed,
                                 const std::function<void(int)>& drop) {
  for (int i = 1; i <= std::min<int>(count, InductorNumbers::Size());) {
    if (a(i) == removed || b(i) == removed) {
      drop(i);
      --count;
      continue;  // the next coupling has moved into place i
    }
    // With inductor 2 removed, a coupling of 1 and 3 becomes 1 and 2.
    if (a(i) > removed) --a(i);
    if (b(i) > removed) --b(i);
    ++i;
  }
}

}  // namespace console
