/*
 * Puts inductors into the network equations in two passes and, once a point is solved, recovers
 * their currents. AddInductors stamps each winding as if uncoupled and stores its history;
 * AddCouplings then finds the coupled groups, inverts each group's impedance and adds only the
 * difference between the group model and those single stamps. KeepInductorCurrents rebuilds the
 * same models, so it needs the step and dcMode the point was assembled with, and InductorHistory
 * as the assembly left it. The currents it writes to InductorHistoryOld feed the next point's
 * histories.
 */
#include "transient/inductors.h"

#include <cmath>
#include <utility>

namespace transient {

namespace {

constexpr int kLimit = network::NodeLimit;  // inductors and couplings per circuit

// The conductance of inductor k on its own.
double SingleConductance(const kwel_record::CircuitRecord& rec, int k, double step, bool dcMode) {
  const double r = rec.InductorResistance(k);
  if (dcMode) return 1.0 / r;
  return 1.0 / (static_cast<double>(rec.Inductance(k)) / step + r);
}

// Whether the assembly adds the couplings (their kind is in the element order).
bool CouplingsAssembled(const kwel_record::CircuitRecord& rec) {
  const int kinds = rec.KindCount < kwel_record::KindLimit ? rec.KindCount : kwel_record::KindLimit;
  for (int i = 1; i <= kinds; ++i) {
    if (rec.ElementOrder(i) == 'M') return true;
  }
  return false;
}

// The inductors joined by couplings, as groups of at least two.
struct Groups {
  int count = 0;
  int size[kLimit + 1] = {};
  int member[kLimit + 1][kLimit] = {};  // ascending inductor numbers of each group
};

// Follows parents up to the group's representative, pointing visited entries at their grandparents
// on the way so that later searches are shorter.
int Root(int (&parent)[kLimit + 1], int k) {
  while (parent[k] != k) k = parent[k] = parent[parent[k]];
  return k;
}

void FindGroups(const kwel_record::CircuitRecord& rec, Groups& groups) {
  const int n = rec.InductorCount < kLimit ? rec.InductorCount : kLimit;
  int parent[kLimit + 1];
  for (int k = 0; k <= kLimit; ++k) parent[k] = k;
  const int couplings = rec.CouplingCount < kLimit ? rec.CouplingCount : kLimit;
  for (int k = 1; k <= couplings; ++k) {
    if (!CouplingJoinsTwoInductors(rec, k)) continue;
    const int a = Root(parent, rec.CouplingInductorA(k));
    const int b = Root(parent, rec.CouplingInductorB(k));
    // The smaller root wins, so a group's root is its lowest inductor number. Couplings 3-2 and
    // then 2-1 set parent[3] = 2 and parent[2] = 1, and all three end in one group under root 1.
    if (a != b) parent[a < b ? b : a] = a < b ? a : b;
  }
  int slot[kLimit + 1] = {};  // group number of each root, 0 for none yet
  int rootSize[kLimit + 1] = {};
  for (int k = 1; k <= n; ++k) ++rootSize[Root(parent, k)];
  groups.count = 0;
  for (int k = 1; k <= n; ++k) {
    const int root = Root(parent, k);
    // An inductor alone under its root keeps the single stamp of AddInductors.
    if (rootSize[root] < 2) continue;
    if (slot[root] == 0) slot[root] = ++groups.count;
    const int g = slot[root];
    groups.member[g][groups.size[g]++] = k;
  }
}

// One coupled group's backward-Euler model: Λ/h and Y = (R + Λ/h)⁻¹, indexed by
// the position of the winding in the group.  At the operating point Λ/h is 0.
struct GroupModel {
  int n = 0;
  double lambda[kLimit][kLimit];
  double y[kLimit][kLimit];
};

void BuildModel(const kwel_record::CircuitRecord& rec, const Groups& groups, int g, double step, bool dcMode,
                GroupModel& model) {
  const int n = groups.size[g];
  const int* m = groups.member[g];
  model.n = n;
  double z[kLimit][kLimit];
  for (int a = 0; a < n; ++a) {
    for (int b = 0; b < n; ++b) {
      model.lambda[a][b] = 0.0;
      // Y starts as the identity: the row operations that reduce z to the identity below turn it
      // into z's inverse.
      model.y[a][b] = a == b ? 1.0 : 0.0;
    }
    if (!dcMode) model.lambda[a][a] = static_cast<double>(rec.Inductance(m[a])) / step;
  }
  if (!dcMode) {
    const int couplings = rec.CouplingCount < kLimit ? rec.CouplingCount : kLimit;
    for (int k = 1; k <= couplings; ++k) {
      if (!CouplingJoinsTwoInductors(rec, k)) continue;
      int a = -1;
      int b = -1;
      for (int p = 0; p < n; ++p) {
        if (m[p] == rec.CouplingInductorA(k)) a = p;
        if (m[p] == rec.CouplingInductorB(k)) b = p;
      }
      if (a < 0 || b < 0) continue;
      const double xm = static_cast<double>(rec.MutualInductance(k)) / step;
      // Added, not assigned, so several couplings between the same two windings sum; both halves
      // are written to keep Λ symmetric.
      model.lambda[a][b] += xm;
      model.lambda[b][a] += xm;
    }
  }
  for (int a = 0; a < n; ++a) {
    for (int b = 0; b < n; ++b) z[a][b] = model.lambda[a][b];
    z[a][a] += static_cast<double>(rec.InductorResistance(m[a]));
  }
  // Gauss-Jordan inversion with row pivoting; a vanishing pivot (a winding
  // coupled by 100 % with no resistance) becomes a small number, as in the solver.
  for (int c = 0; c < n; ++c) {
    int best = c;
    for (int r = c + 1; r < n; ++r) {
      if (std::fabs(z[r][c]) > std::fabs(z[best][c])) best = r;
    }
    if (best != c) {
      for (int k = 0; k < n; ++k) {
        std::swap(z[c][k], z[best][k]);
        std::swap(model.y[c][k], model.y[best][k]);
      }
    }
    double pivot = z[c][c];
    if (std::fabs(pivot) < 1e-30) pivot = 1e-30;
    for (int k = 0; k < n; ++k) {
      z[c][k] /= pivot;
      model.y[c][k] /= pivot;
    }
    for (int r = 0; r < n; ++r) {
      if (r == c || z[r][c] == 0.0) continue;
      const double f = z[r][c];
      for (int k = 0; k < n; ++k) {
        z[r][k] -= f * z[c][k];
        model.y[r][k] -= f * model.y[c][k];
      }
    }
  }
}

}  // namespace

bool CouplingJoinsTwoInductors(const kwel_record::CircuitRecord& rec, int k) {
  const int i = rec.CouplingInductorA(k);
  const int j = rec.CouplingInductorB(k);
  return i >= 1 && j >= 1 && i <= rec.InductorCount && j <= rec.InductorCount && i != j;
}

void AddInductors(Assembly& a) {
  kwel_record::CircuitRecord& rec = a.record;
  for (int k = 1; k <= rec.InductorCount; ++k) {
    const int nb = rec.InductorNodeB(k);
    const int ne = rec.InductorNodeE(k);
    const double g = SingleConductance(rec, k, a.step, a.dcMode);
    if (a.dcMode) {
      rec.InductorHistory(k) = 0.0;
    } else {
      const double x = static_cast<double>(rec.Inductance(k)) / a.step;
      // With L = 2, h = 1, r = 2 and an old current of 4, x = 2 and g = 0.25 give a history of 2;
      // at 8 V the new current is 0.25 · 8 + 2 = 4, the steady value 8 / 2.
      rec.InductorHistory(k) = x * g * static_cast<double>(rec.InductorHistoryOld(k));
    }
    // Read back from the record, so the current injected is the stored value that
    // KeepInductorCurrents adds later.
    const double history = rec.InductorHistory(k);
    network::StampConductance(nb, ne, g, a.matrix);
    a.Inject(nb, -history);
    a.Inject(ne, history);
  }
}

void AddCouplings(Assembly& a) {
  kwel_record::CircuitRecord& rec = a.record;
  Groups groups;
  FindGroups(rec, groups);
  GroupModel model;
  for (int g = 1; g <= groups.count; ++g) {
    BuildModel(rec, groups, g, a.step, a.dcMode, model);
    const int n = model.n;
    const int* m = groups.member[g];
    // (Λ/h)·i_prev, then the group's histories Y·(Λ/h)·i_prev.
    double flux[kLimit];
    for (int p = 0; p < n; ++p) {
      flux[p] = 0.0;
      for (int q = 0; q < n; ++q) flux[p] += model.lambda[p][q] * static_cast<double>(rec.InductorHistoryOld(m[q]));
    }
    for (int p = 0; p < n; ++p) {
      const int bp = rec.InductorNodeB(m[p]);
      const int ep = rec.InductorNodeE(m[p]);
      for (int q = 0; q < n; ++q) {
        const int bq = rec.InductorNodeB(m[q]);
        const int eq = rec.InductorNodeE(m[q]);
        // With stampMatrix off only the histories are wanted, as when LinearPlan replays a kept
        // elimination whose matrix already holds the couplings.
        if (!a.stampMatrix) continue;
        // With L = 2 for both windings, M = 1, h = 1 and no resistance, Y is 2/3 on the diagonal
        // and -1/3 off it; the single stamp was 1/2, so the diagonal adds 1/6.
        double y = model.y[p][q];
        if (p == q) y -= SingleConductance(rec, m[p], a.step, a.dcMode);  // already stamped
        a.matrix(bp, bq) += y;
        a.matrix(bp, eq) -= y;
        a.matrix(ep, bq) -= y;
        a.matrix(ep, eq) += y;
      }
      double history = 0.0;
      for (int q = 0; q < n; ++q) history += model.y[p][q] * flux[q];
      // The right-hand side already carries the single history, so only the change is injected:
      // for a single history of 2 and a coupled one of 3, node B's share goes from -2 by -1 to -3.
      const double single = rec.InductorHistory(m[p]);
      rec.InductorHistory(m[p]) = history;
      const double coupled = rec.InductorHistory(m[p]);
      a.Inject(bp, single - coupled);
      a.Inject(ep, coupled - single);
    }
  }
  for (int k = 1; k <= rec.CouplingCount; ++k) {
    if (!CouplingJoinsTwoInductors(rec, k)) continue;
    rec.CouplingHistoryA(k) = rec.InductorHistory(rec.CouplingInductorA(k));
    rec.CouplingHistoryB(k) = rec.InductorHistory(rec.CouplingInductorB(k));
  }
}

void KeepInductorCurrents(kwel_record::CircuitRecord& rec, const network::NodeVector& v, double step, bool dcMode) {
  auto voltage = [&](int k) { return v(rec.InductorNodeB(k)) - v(rec.InductorNodeE(k)); };
  for (int k = 1; k <= rec.InductorCount; ++k) {
    // For a winding in an assembled group this value is provisional, since InductorHistory then
    // holds the group's history, which does not belong with the single conductance; the group loop
    // below overwrites it.
    rec.InductorHistoryOld(k) = SingleConductance(rec, k, step, dcMode) * voltage(k) + rec.InductorHistory(k);
  }
  // Without 'M' in the element order no coupling was stamped, so the single currents match the
  // solved network.
  if (!CouplingsAssembled(rec)) return;
  Groups groups;
  FindGroups(rec, groups);
  GroupModel model;
  for (int g = 1; g <= groups.count; ++g) {
    BuildModel(rec, groups, g, step, dcMode, model);
    const int* m = groups.member[g];
    for (int p = 0; p < model.n; ++p) {
      double i = rec.InductorHistory(m[p]);
      for (int q = 0; q < model.n; ++q) i += model.y[p][q] * voltage(m[q]);
      rec.InductorHistoryOld(m[p]) = i;
    }
  }
}

}  // namespace transient
