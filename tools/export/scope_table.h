// The points of a transient circuit's scope graph, computed headless: the run the
// Graphic command makes (the pre-run up to ScopeStart, then one time point per
// pixel column across the stored window) with the voltages of the two scope nodes
// against the reference node, as the graph takes them from NodeVector.
#pragma once

#include <string>

#include "kwel_record/circuit_record.h"

namespace circuit_export {

// Sets the scope window as the scope dialogue does: ScopeStart, ScopeEnd and
// TimePerPixel = (ScopeEnd - ScopeStart) / 510.  False when `to` is not above
// `from` or `from` is negative.
bool SetScopeWindow(kwel_record::CircuitRecord& rec, double from, double to);

// Whether the record holds a scope window (a graph was drawn before the circuit
// was saved, or --window gave one); otherwise false with `why` naming the option.
bool ScopeWindowStored(const kwel_record::CircuitRecord& rec, std::string& why);

// A time point that is still not converged after this many Newton iterations ends
// the run: the headless run has no user to press a key.
inline constexpr long kIterationLimit = 100000;

// The headless run has no Esc: a run of more time points than this (the pre-run up
// to a window far from the start) is refused before it begins.
inline constexpr double kTimePointLimit = 10000000.0;

// The time points of the run: the pre-run's up to ScopeStart (steps of the
// integration step, at most one time unit; two when the step is 0) and the 511 of
// the window.
double RunTimePoints(const kwel_record::CircuitRecord& rec);

// Runs the circuit (the record's work values change as in the program) and returns
// the table: a header line, then one line per point "t,v1,v2" with t in seconds and
// the voltages in V.  On failure (no scope window stored, a run of more than
// kTimePointLimit points, a point that does not converge) returns false with `why`.
bool ScopeTable(kwel_record::CircuitRecord& rec, std::string& table, std::string& why);

}  // namespace circuit_export
