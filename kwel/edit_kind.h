// Entering or re-entering elements first..last of the kind being edited, and the
// source-derived values recomputed after every such edit: the radio-pulse and
// time-dependent flags and the default integration step.
#pragma once

namespace kwel {

struct Session;
struct CircuitRecord;

// first 0: asks for the count of the kind first, shows the column header, and
// enters every element; first and last are then 1 and the count, so a second call
// re-enters them all.
void EditKind(Session& s, int& first, int& last);

// The default integration step is a twentieth of the shortest period, pulse length
// or carrier value of the periodic and pulse sources, 0 when there is none.
void RecomputeSourceFlags(CircuitRecord& r);

}  // namespace kwel
