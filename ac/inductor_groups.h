// Inductors joined by mutual inductances into groups.
//
// A pair of inductors joined by one mutual inductance and no other is stamped with
// that element's stored coupling terms (MutualSelfA, MutualSelfB, MutualCoupling),
// which make the pair exactly (1 / jw) L^-1 of its 2 x 2 inductance matrix.  When
// an inductor takes part in more than one coupling, per-coupling blocks no longer
// add up to that inverse; such a group is stamped from its whole inductance matrix
// instead, built from the stored susceptances (L_i proportional to -1 / b_i) and
// the stored factors k (M_ij = k sqrt(L_i L_j)).
//
// With K the matrix of unit diagonal and the factors k off it, the group's
// susceptances at the reference frequency are -(K^-1)_ij sqrt(b_i b_j) (mS): the
// inverse of the inductance matrix in the units of the stored b.  The inductors'
// own stamps already give j b_i / r on the diagonal; the group adds the rest,
// Correction_ij / r with Correction = -(K^-1)_ij sqrt(b_i b_j) - b_i [i = j].
//
// The groups depend only on the circuit, not on the frequency: they are derived
// when the inductors or mutual inductances differ from those they were derived
// from, and otherwise reused point after point.  Nothing is allocated.
#pragma once

#include <cstdint>

#include "ac_record/circuit_record.h"

namespace ac {

struct InductorGroups {
  // What the groups were derived from; Valid is false until the first derivation.
  bool Valid = false;
  std::uint8_t InductorCount = 0;
  std::uint8_t MutualCount = 0;
  base::Real6 Susceptance[ac_record::kElementLimit];
  base::Real6 Factor[ac_record::kElementLimit];
  std::uint8_t CoupledA[ac_record::kElementLimit];
  std::uint8_t CoupledB[ac_record::kElementLimit];

  // Mutual inductance i (index i - 1) is stamped as its own block: it is the only
  // coupling of its pair, or it names inductors outside 1..InductorCount or one
  // inductor twice, or its group could not be inverted.
  bool OwnBlock[ac_record::kElementLimit];

  // The groups stamped from their whole matrix: group g holds the inductor numbers
  // Members[Start[g]] .. Members[Start[g + 1] - 1].
  int GroupCount = 0;
  std::uint8_t Start[ac_record::kElementLimit + 1];
  std::uint8_t Members[ac_record::kElementLimit];
  // Correction[i - 1][j - 1] for inductors i and j of one group (mS at the
  // reference frequency); entries across groups are not used.
  double Correction[ac_record::kElementLimit][ac_record::kElementLimit];
};

// Derives the groups of the record's inductors and mutual inductances unless they
// are the ones already derived.
void UpdateInductorGroups(const ac_record::AcCircuitRecord& record, InductorGroups& groups);

}  // namespace ac
