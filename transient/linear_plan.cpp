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

bool LinearPlan::Matches(const Assembly& a, const network::NodeMap& map, network::NodeMap& left) {
  return valid_ && a.dcMode == dcMode_ && std::bit_cast<std::uint64_t>(a.step) == std::bit_cast<std::uint64_t>(step_) &&
         SameCircuit(a.record, data_) && network::ReplayOrder(elimination_, map, left);
}

network::EliminationRecord* LinearPlan::StartRecording() {
  valid_ = false;
  return &elimination_;
}

void LinearPlan::Build(const Assembly& a) {
  if (!elimination_.valid) return;
  const kwel::CircuitRecord& rec = a.record;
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
  valid_ = true;
}

void LinearPlan::Solve(Assembly& a) const {
  kwel::CircuitRecord& rec = a.record;
  const int kinds = KindsInUse(rec);
  for (int i = 1; i <= kinds; ++i) {
    switch (rec.ElementOrder(i)) {
      case 'E':
        for (int k = 1; k <= rec.SourceCount; ++k) {
          const double current = SourceCurrent(a, k);
          a.Inject(rec.SourcePlusNode(k), current);
          a.Inject(rec.SourceMinusNode(k), -current);
        }
        break;
      case 'C':
        if (a.dcMode) break;
        for (int k = 0; k < capacitorCount_; ++k) {
          const Capacitor& c = capacitors_[k];
          const double j = c.g * (a.previous(c.a) - a.previous(c.b));
          a.Inject(c.a, j);
          a.Inject(c.b, -j);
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
          a.Inject(l.b, -history);
          a.Inject(l.e, history);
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
  network::ReplayElimination(elimination_, a.currents);
}

}  // namespace transient
