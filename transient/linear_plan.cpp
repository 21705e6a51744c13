#include "transient/linear_plan.h"

#include <bit>
#include <cstring>

#include "transient/inductors.h"
#include "transient/sources.h"

namespace transient {

namespace {

int Clamped(int count) { return count < kwel::ListSize ? count : kwel::ListSize; }

template <typename List>
bool SameEntries(const List& x, const List& y, int count) {
  return std::memcmp(x.item, y.item, sizeof x.item[0] * static_cast<std::size_t>(Clamped(count))) == 0;
}

int KindsInUse(const kwel::CircuitRecord& rec) {
  return rec.KindCount < kwel::KindLimit ? rec.KindCount : kwel::KindLimit;
}

// Everything the matrix (and the plan's compact values) is built from: the
// counts, the node count, the element order, the reference node, and the nodes
// and matrix values of every element.
bool SameCircuit(const kwel::CircuitRecord& x, const kwel::CircuitRecord& y) {
  const auto* xb = reinterpret_cast<const unsigned char*>(&x);
  const auto* yb = reinterpret_cast<const unsigned char*>(&y);
  constexpr std::size_t countsBegin = offsetof(kwel::CircuitRecord, CapacitorCount);
  constexpr std::size_t countsEnd = offsetof(kwel::CircuitRecord, NodeCount) + 1;
  if (std::memcmp(xb + countsBegin, yb + countsBegin, countsEnd - countsBegin) != 0) return false;
  if (x.ReferenceNode != y.ReferenceNode) return false;
  if (std::memcmp(x.ElementOrder.item, y.ElementOrder.item, sizeof x.ElementOrder.item) != 0) return false;
  return SameEntries(x.SourcePlusNode, y.SourcePlusNode, x.SourceCount) &&
         SameEntries(x.SourceMinusNode, y.SourceMinusNode, x.SourceCount) &&
         SameEntries(x.SourceConductance, y.SourceConductance, x.SourceCount) &&
         SameEntries(x.ResistorNodeA, y.ResistorNodeA, x.ResistorCount) &&
         SameEntries(x.ResistorNodeB, y.ResistorNodeB, x.ResistorCount) &&
         SameEntries(x.ResistorConductance, y.ResistorConductance, x.ResistorCount) &&
         SameEntries(x.CapacitorNodeA, y.CapacitorNodeA, x.CapacitorCount) &&
         SameEntries(x.CapacitorNodeB, y.CapacitorNodeB, x.CapacitorCount) &&
         SameEntries(x.Capacitance, y.Capacitance, x.CapacitorCount) &&
         SameEntries(x.InductorNodeB, y.InductorNodeB, x.InductorCount) &&
         SameEntries(x.InductorNodeE, y.InductorNodeE, x.InductorCount) &&
         SameEntries(x.Inductance, y.Inductance, x.InductorCount) &&
         SameEntries(x.InductorResistance, y.InductorResistance, x.InductorCount) &&
         SameEntries(x.CouplingInductorA, y.CouplingInductorA, x.CouplingCount) &&
         SameEntries(x.CouplingInductorB, y.CouplingInductorB, x.CouplingCount) &&
         SameEntries(x.MutualInductance, y.MutualInductance, x.CouplingCount) &&
         SameEntries(x.VccsPlusControl, y.VccsPlusControl, x.VccsCount) &&
         SameEntries(x.VccsMinusControl, y.VccsMinusControl, x.VccsCount) &&
         SameEntries(x.VccsPlusOutput, y.VccsPlusOutput, x.VccsCount) &&
         SameEntries(x.VccsMinusOutput, y.VccsMinusOutput, x.VccsCount) &&
         SameEntries(x.Transconductance, y.Transconductance, x.VccsCount);
}

}  // namespace

bool LinearPlan::Applies(const kwel::CircuitRecord& rec) {
  const int kinds = KindsInUse(rec);
  for (int i = 1; i <= kinds; ++i) {
    const char kind = rec.ElementOrder(i);
    if (kind == 'D' || kind == 'T' || kind == 'O') return false;
  }
  return true;
}

bool LinearPlan::SameSetting(const Assembly& a) const {
  return kept_ && a.dcMode == dcMode_ && std::bit_cast<std::uint64_t>(a.step) == std::bit_cast<std::uint64_t>(step_) &&
         SameCircuit(a.record, data_);
}

bool LinearPlan::Matches(const Assembly& a, const network::NodeMap& map, network::NodeMap& left) {
  return valid_ && SameSetting(a) && network::ReplayOrder(elimination_, map, left);
}

namespace {

// The reference node when it stands at the map's last position and at no earlier
// one: a solve from the map never reads its current, and its voltage is set to 0
// after the solve.  0 otherwise.
int UnreadNode(const network::NodeMap& map, int nodeCount, int reference) {
  if (nodeCount < 1 || nodeCount > network::NodeLimit || map[nodeCount] != reference) return 0;
  for (int i = 1; i < nodeCount; ++i) {
    if (map[i] == reference) return 0;
  }
  return reference;
}

}  // namespace

bool LinearPlan::KnowsMatrix(const Assembly& a, const network::NodeMap& map) {
  if (!SameSetting(a) || a.record.NodeCount != rowCount_) return false;
  // The solve reads the rows of the nodes at positions 1..NodeCount - 1.
  for (int i = 1; i < rowCount_; ++i) {
    if (map[i] < 1 || map[i] > rowCount_) return false;
  }
  unread_ = UnreadNode(map, rowCount_, a.record.ReferenceNode);
  return true;
}

void LinearPlan::RestoreMatrix(network::NetworkMatrix& m) {
  for (int r = 1; r <= rowCount_; ++r) {
    for (std::uint64_t bits = written_[r]; bits != 0; bits &= bits - 1) {
      const int c = std::countr_zero(bits);
      m.at[r][c] = matrix_.at[r][c];
    }
    written_[r] = 0;
  }
}

network::EliminationRecord* LinearPlan::StartRecording() {
  valid_ = false;
  return &elimination_;
}

void LinearPlan::KeepMatrix(const Assembly& a) {
  valid_ = false;
  const kwel::CircuitRecord& rec = a.record;
  rowCount_ = rec.NodeCount > network::NodeLimit ? network::NodeLimit : static_cast<int>(rec.NodeCount);
  if (rowCount_ > 0) {
    std::memcpy(matrix_.at[1], a.matrix.at[1], sizeof matrix_.at[0] * static_cast<std::size_t>(rowCount_));
  }
  network::FindMatrixPattern(a.matrix, rowCount_, pattern_);
  written_.fill(0);
  data_ = rec;
  dcMode_ = a.dcMode;
  step_ = a.step;
  capacitorCount_ = Clamped(rec.CapacitorCount);
  for (int k = 1; k <= capacitorCount_; ++k) {
    capacitors_[k - 1] = {rec.CapacitorNodeA(k), rec.CapacitorNodeB(k), rec.Capacitance(k) / a.step};
  }
  inductorCount_ = Clamped(rec.InductorCount);
  for (int k = 1; k <= inductorCount_; ++k) {
    // As AddInductors forms it: x = L / h, G = 1 / (x + r), history (x * G) * old.
    const double x = static_cast<double>(rec.Inductance(k)) / a.step;
    const double g = 1.0 / (x + static_cast<double>(rec.InductorResistance(k)));
    inductors_[k - 1] = {rec.InductorNodeB(k), rec.InductorNodeE(k), x * g};
  }
  kept_ = true;
}

void LinearPlan::Build() {
  valid_ = kept_ && elimination_.valid;
  // A map the record is replayed from has the recorded one's last node and the
  // same nodes before it (ReplayOrder), so it leaves the same current unread.
  recordUnread_ = valid_ ? UnreadNode(elimination_.startMap, elimination_.nodeCount, data_.ReferenceNode) : 0;
}

void LinearPlan::Solve(Assembly& a) const {
  AddRightHandSide(a, recordUnread_);
  network::ReplayElimination(elimination_, a.currents);
}

void LinearPlan::AddRightHandSide(Assembly& a, int unread) const {
  auto inject = [&a, unread](int node, double current) {
    if (node != unread) a.Inject(node, current);
  };
  kwel::CircuitRecord& rec = a.record;
  const int kinds = KindsInUse(rec);
  for (int i = 1; i <= kinds; ++i) {
    switch (rec.ElementOrder(i)) {
      case 'E':
        for (int k = 1; k <= rec.SourceCount; ++k) {
          const double current = SourceCurrent(a, k);
          inject(rec.SourcePlusNode(k), current);
          inject(rec.SourceMinusNode(k), -current);
        }
        break;
      case 'C':
        if (a.dcMode) break;
        for (int k = 0; k < capacitorCount_; ++k) {
          const Capacitor& c = capacitors_[k];
          const double j = c.g * (a.previous(c.a) - a.previous(c.b));
          inject(c.a, j);
          inject(c.b, -j);
        }
        break;
      case 'L':
        for (int k = 1; k <= inductorCount_; ++k) {
          const Inductor& l = inductors_[k - 1];
          if (a.dcMode) {
            rec.InductorHistory(k) = 0.0;
          } else {
            rec.InductorHistory(k) = l.xg * static_cast<double>(rec.InductorHistoryOld(k));
          }
          const double history = rec.InductorHistory(k);
          inject(l.b, -history);
          inject(l.e, history);
        }
        break;
      case 'M': {
        Assembly rightHandSide = a;
        rightHandSide.stampMatrix = false;
        AddCouplings(rightHandSide);
        break;
      }
      default: break;  // R and I add to the matrix only
    }
  }
}

}  // namespace transient
