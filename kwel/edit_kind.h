// Entering or re-entering elements first..last of the kind being edited; the
// source-derived values (RecomputeSourceFlags) are recomputed after every such edit.
#pragma once

namespace kwel {

struct Session;

// first 0: asks for the count of the kind first, shows the column header, and
// enters every element; first and last are then 1 and the count, so a second call
// re-enters them all.
void EditKind(Session& s, int& first, int& last);

}  // namespace kwel
