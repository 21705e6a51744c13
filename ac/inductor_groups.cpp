/*
 * Partitions the inductors into connected sets by union-find over the valid couplings, then, for
 * each set with two or more couplings, inverts the matrix of coupling factors and stores what must
 * be added to the inductors' own stamps. The record's inputs are copied first and the derivation
 * reads those copies, which also serve as the key that lets a later call with equal inputs return
 * at once. A set that cannot be inverted falls back to separate blocks, marked in OwnBlock.
 */
#include "ac/inductor_groups.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace ac {

namespace {

// Below this pivot magnitude the coupling matrix counts as singular: such a group
// has no inverse inductance matrix and keeps its per-coupling blocks.
constexpr double kSingularPivot = 1.0E-12;

// Compares the full arrays byte for byte, entries past the counts included. A change in an unused
// entry costs a needless derivation but cannot leave stale groups. Any further input read by
// Derive must be added both here and in CopyInputs.
bool SameInputs(const ac_record::AcCircuitRecord& record, const InductorGroups& groups) {
  return groups.InductorCount == record.InductorCount && groups.MutualCount == record.MutualCount &&
         std::memcmp(groups.Susceptance, record.InductorSusceptance.item, sizeof groups.Susceptance) == 0 &&
         std::memcmp(groups.Factor, record.MutualFactor.item, sizeof groups.Factor) == 0 &&
         std::memcmp(groups.CoupledA, record.CoupledInductorA.item, sizeof groups.CoupledA) == 0 &&
         std::memcmp(groups.CoupledB, record.CoupledInductorB.item, sizeof groups.CoupledB) == 0;
}

void CopyInputs(const ac_record::AcCircuitRecord& record, InductorGroups& groups) {
  groups.InductorCount = record.InductorCount;
  groups.MutualCount = record.MutualCount;
  std::memcpy(groups.Susceptance, record.InductorSusceptance.item, sizeof groups.Susceptance);
  std::memcpy(groups.Factor, record.MutualFactor.item, sizeof groups.Factor);
  std::memcpy(groups.CoupledA, record.CoupledInductorA.item, sizeof groups.CoupledA);
  std::memcpy(groups.CoupledB, record.CoupledInductorB.item, sizeof groups.CoupledB);
}

int Root(int (&parent)[ac_record::kElementLimit + 1], int i) {
  while (parent[i] != i) {
    // Points the visited node at its grandparent, which shortens later lookups without changing
    // the root.
    parent[i] = parent[parent[i]];
    i = parent[i];
  }
  return i;
}

// Inverts the size x size matrix a into inverse by Gauss-Jordan elimination with
// row pivoting; false when a pivot is below kSingularPivot.  a is destroyed.
bool Invert(double (&a)[ac_record::kElementLimit][ac_record::kElementLimit], int size, double (&inverse)[ac_record::kElementLimit][ac_record::kElementLimit]) {
  for (int i = 0; i < size; ++i) {
    for (int j = 0; j < size; ++j) inverse[i][j] = i == j ? 1.0 : 0.0;
  }
  for (int col = 0; col < size; ++col) {
    int best = col;
    for (int row = col + 1; row < size; ++row) {
      if (std::fabs(a[row][col]) > std::fabs(a[best][col])) best = row;
    }
    // Written as a negated comparison so that a NaN pivot is refused too.
    if (!(std::fabs(a[best][col]) >= kSingularPivot)) return false;
    if (best != col) {
      std::swap(a[best], a[col]);
      std::swap(inverse[best], inverse[col]);
    }
    const double pivot = a[col][col];
    for (int j = 0; j < size; ++j) {
      a[col][j] /= pivot;
      inverse[col][j] /= pivot;
    }
    for (int row = 0; row < size; ++row) {
      // Held in a local because the loop below overwrites a[row][col] while later columns still
      // need the factor.
      const double f = a[row][col];
      if (row == col || f == 0.0) continue;
      for (int j = 0; j < size; ++j) {
        a[row][j] -= f * a[col][j];
        inverse[row][j] -= f * inverse[col][j];
      }
    }
  }
  return true;
}

bool Coupled(const InductorGroups& groups, int i, int inductorCount) {
  const int a = groups.CoupledA[i];
  const int b = groups.CoupledB[i];
  return a >= 1 && a <= inductorCount && b >= 1 && b <= inductorCount && a != b;
}

// The correction of the group members[0..size-1]; false when the group cannot be
// taken as one inductance matrix (a susceptance that is not that of an inductor, a
// factor that is no number, or a singular coupling matrix).
bool DeriveGroup(InductorGroups& groups, const std::uint8_t* members, int size, int mutualCount) {
  int position[ac_record::kElementLimit + 1];
  std::fill(std::begin(position), std::end(position), -1);
  double magnitude[ac_record::kElementLimit];
  for (int p = 0; p < size; ++p) {
    position[members[p]] = p;
    const double b = groups.Susceptance[members[p] - 1];
    // The square root below needs positive magnitudes; the negated test also turns away zero and
    // NaN.
    if (!(b < 0.0) || !std::isfinite(b)) return false;
    magnitude[p] = -b;
  }
  double k[ac_record::kElementLimit][ac_record::kElementLimit];
  for (int p = 0; p < size; ++p) {
    for (int q = 0; q < size; ++q) k[p][q] = p == q ? 1.0 : 0.0;
  }
  for (int i = 0; i < mutualCount; ++i) {
    const int a = groups.CoupledA[i];
    const int b = groups.CoupledB[i];
    // Keeps the lookups inside position. Number 0 passes, but its entry stays -1 because members
    // start at 1, so the test below skips it.
    if (a > ac_record::kElementLimit || b > ac_record::kElementLimit) continue;
    const int p = position[a];
    const int q = position[b];
    if (p < 0 || q < 0 || p == q) continue;
    const double factor = groups.Factor[i];
    if (!std::isfinite(factor)) return false;
    // Two mutual inductances on one pair add their mutual inductances.
    k[p][q] += factor;
    k[q][p] += factor;
  }
  double inverse[ac_record::kElementLimit][ac_record::kElementLimit];
  if (!Invert(k, size, inverse)) return false;
  for (int p = 0; p < size; ++p) {
    for (int q = 0; q < size; ++q) {
      const int i = members[p] - 1;
      const int j = members[q] - 1;
      // Example: three inductors with b = -2 and factors 0.5 between 1-2 and 2-3 give K^-1 entries
      // 1.5 at (1,1) and -1 at (1,2). The corrections are then -2 * 0.5 = -1 on that diagonal
      // entry and 1 * sqrt(4) = 2 beside it.
      groups.Correction[i][j] = p == q ? -magnitude[p] * (inverse[p][p] - 1.0)
                                       : -inverse[p][q] * std::sqrt(magnitude[p] * magnitude[q]);
    }
  }
  return true;
}

void Derive(InductorGroups& groups) {
  const int inductors = std::min<int>(groups.InductorCount, ac_record::kElementLimit);
  const int mutuals = std::min<int>(groups.MutualCount, ac_record::kElementLimit);
  int parent[ac_record::kElementLimit + 1];
  for (int i = 0; i <= ac_record::kElementLimit; ++i) parent[i] = i;
  for (int i = 0; i < mutuals; ++i) {
    if (Coupled(groups, i, inductors)) {
      parent[Root(parent, groups.CoupledA[i])] = Root(parent, groups.CoupledB[i]);
    }
  }
  int couplings[ac_record::kElementLimit + 1] = {};
  for (int i = 0; i < mutuals; ++i) {
    // Counted in a second pass, since roots can still change while sets are being joined. Two
    // couplings on one pair count as two, so such a pair is also tried as a matrix group.
    if (Coupled(groups, i, inductors)) ++couplings[Root(parent, groups.CoupledA[i])];
  }
  bool matrixGroup[ac_record::kElementLimit + 1] = {};
  groups.GroupCount = 0;
  int used = 0;
  for (int root = 1; root <= inductors; ++root) {
    if (Root(parent, root) != root || couplings[root] < 2) continue;
    const int start = used;
    for (int i = 1; i <= inductors; ++i) {
      if (Root(parent, i) == root) groups.Members[used++] = static_cast<std::uint8_t>(i);
    }
    // The members are already written when the outcome is known; on failure used returns to start,
    // so the next group overwrites them.
    if (DeriveGroup(groups, groups.Members + start, used - start, mutuals)) {
      matrixGroup[root] = true;
      groups.Start[groups.GroupCount++] = static_cast<std::uint8_t>(start);
    } else {
      used = start;  // the group keeps its per-coupling blocks
    }
  }
  // End mark of the last group; without any group it makes Start[0] zero.
  groups.Start[groups.GroupCount] = static_cast<std::uint8_t>(used);
  for (int i = 0; i < ac_record::kElementLimit; ++i) {
    // The index test comes first, so entries at or past the mutual count become true without their
    // inductor numbers being looked at.
    groups.OwnBlock[i] = !(i < mutuals && Coupled(groups, i, inductors) && matrixGroup[Root(parent, groups.CoupledA[i])]);
  }
}

}  // namespace

void UpdateInductorGroups(const ac_record::AcCircuitRecord& record, InductorGroups& groups) {
  if (groups.Valid && SameInputs(record, groups)) return;
  CopyInputs(record, groups);
  Derive(groups);
  groups.Valid = true;
}

}  // namespace ac
