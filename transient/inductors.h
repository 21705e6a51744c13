// Inductors with series resistance and the mutual inductances between them, as
// companion models of the backward-Euler rule.
//
// With the step h, an inductor's current obeys r·i + (L/h)·(i − i_prev) = v, so
// i = G·v + H with G = 1/(L/h + r) and the history H = (L/h)·G·i_prev, where
// i_prev is the current of the last accepted point (kept in InductorHistoryOld).
// At the operating point an inductor is its series resistance: G = 1/r, H = 0.
// Since the history is built from the accepted current, a step of any length
// (the shortened last step of a pre-run) continues the run correctly.
//
// Inductors joined by couplings form a group whose windings share the group's
// inductance matrix Λ (L on the diagonal, M between coupled windings): the group
// is i = Y·v + Y·(Λ/h)·i_prev with Y = (R + Λ/h)⁻¹.
#pragma once

#include "network/network.h"
#include "transient/assembly.h"

namespace transient {

// Whether coupling k takes part in the run: it names two different inductors of
// the circuit (1..InductorCount).  A coupling left naming an inductor that a
// removal took away, or one inductor twice, is left out.
bool CouplingJoinsTwoInductors(const kwel_record::CircuitRecord& rec, int k);

// Every inductor on its own: conductance G and history H.  InductorHistory
// holds H afterwards.
void AddInductors(Assembly& a);

// Replaces the single inductors of each coupled group by the group's admittance
// matrix and histories.  Reads what AddInductors has just stamped and stored, so
// it must come after it in the assembly.  CouplingHistoryA/B of each coupling
// hold the group's history currents of its two windings, and InductorHistory
// those of every coupled inductor.
void AddCouplings(Assembly& a);

// At the acceptance of a time point solved with `step` (or as the operating
// point): stores each inductor's current, G·v + H (or the group's Y·v + H), in
// InductorHistoryOld, from which the next point's histories are built.
void KeepInductorCurrents(kwel_record::CircuitRecord& rec, const network::NodeVector& v, double step, bool dcMode);

}  // namespace transient
