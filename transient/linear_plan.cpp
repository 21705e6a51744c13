#include "transient/linear_plan.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "transient/inductors.h"
#include "transient/sources.h"

namespace transient {

namespace {

int Clamped(int count) { return count < kwel_record::ListSize ? count : kwel_record::ListSize; }

// Whether `count` bytes agree, taken eight at a time with no early exit (they agree
// at nearly every point).  Not memcmp: the web page's C library compares byte by
// byte, and these comparisons run at every time point.
bool SameBytes(const void* x, const void* y, std::size_t count) {
  const auto* a = static_cast<const unsigned char*>(x);
  const auto* b = static_cast<const unsigned char*>(y);
  std::uint64_t differ = 0;
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    std::uint64_t p;
    std::uint64_t q;
    std::memcpy(&p, a + i, 8);
    std::memcpy(&q, b + i, 8);
    differ |= p ^ q;
  }
  for (; i < count; ++i) differ |= static_cast<std::uint64_t>(a[i] ^ b[i]);
  return differ == 0;
}

template <typename List>
bool SameEntries(const List& x, const List& y, int count) {
  return SameBytes(x.item, y.item, sizeof x.item[0] * static_cast<std::size_t>(Clamped(count)));
}

int KindsInUse(const kwel_record::CircuitRecord& rec) {
  return rec.KindCount < kwel_record::KindLimit ? rec.KindCount : kwel_record::KindLimit;
}

// Everything the matrix (and the plan's compact values) is built from: the
// counts, the node count, the element order, the reference node, and the nodes
// and matrix values of every element.
bool SameCircuit(const kwel_record::CircuitRecord& x, const kwel_record::CircuitRecord& y) {
  const auto* xb = reinterpret_cast<const unsigned char*>(&x);
  const auto* yb = reinterpret_cast<const unsigned char*>(&y);
  constexpr std::size_t countsBegin = offsetof(kwel_record::CircuitRecord, CapacitorCount);
  constexpr std::size_t countsEnd = offsetof(kwel_record::CircuitRecord, NodeCount) + 1;
  if (!SameBytes(xb + countsBegin, yb + countsBegin, countsEnd - countsBegin)) return false;
  if (x.ReferenceNode != y.ReferenceNode) return false;
  if (!SameBytes(x.ElementOrder.item, y.ElementOrder.item, sizeof x.ElementOrder.item)) return false;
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

bool LinearPlan::Applies(const kwel_record::CircuitRecord& rec) {
  const int kinds = KindsInUse(rec);
  for (int i = 1; i <= kinds; ++i) {
    const char kind = rec.ElementOrder(i);
    if (kind == 'D' || kind == 'T' || kind == 'O') return false;
  }
  return true;
}

bool LinearPlan::Holds(const Assembly& a) const {
  return HoldsSameCircuit(a) && SameCircuit(a.record, data_);
}

namespace {

// A hash of the whole map, to pass over the records of other start maps quickly.
std::uint64_t MapKey(const network::NodeMap& map) {
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < map.size(); i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, map.data() + i, map.size() - i < 8 ? map.size() - i : 8);
    key = (key ^ word) * 0x9E3779B97F4A7C15u;
    key ^= key >> 29;
  }
  return key;
}

}  // namespace

bool LinearPlan::Matches(const network::NodeMap& map, network::NodeMap& left) {
  if (built_ == 0) return false;
  const std::uint64_t key = MapKey(map);
  for (int i = 0; i < kRecords && records_[i] != nullptr; ++i) {
    const Kept& r = *records_[i];
    if (r.valid && r.key == key && r.elimination.startMap == map) {
      left = r.elimination.endMap;
      matched_ = latest_ = i;
      return true;
    }
  }
  if (latest_ >= 0 && records_[latest_]->valid && network::ReplayOrder(records_[latest_]->elimination, map, left)) {
    Kept& r = *records_[latest_];
    r.key = MapKey(r.elimination.startMap);  // ReplayOrder takes a map it accepts as the start
    matched_ = latest_;
    return true;
  }
  return false;
}

void LinearPlan::DropRecords() {
  for (auto& r : records_) {
    if (r != nullptr) r->valid = false;
  }
  built_ = 0;
  latest_ = matched_ = recording_ = -1;
  oldest_ = 0;
}

namespace {

// The reference node when it stands at the map's last position and at no earlier
// one: a solve from the map never reads its current, and its voltage is set to 0
// after the solve.  0 otherwise.
int UnreadNode(const network::NodeMap& map, int nodeCount, int reference) {
  if (nodeCount < 1 || nodeCount > network::NodeLimit || map[nodeCount] != reference) return 0;
  // Counted without a branch (the compiler takes the bytes several at a time).
  unsigned seen = 0;
  for (int i = 1; i < nodeCount; ++i) seen |= static_cast<unsigned>(map[i] == reference);
  return seen != 0 ? 0 : reference;
}

}  // namespace

bool LinearPlan::KnowsMatrix(const Assembly& a, const network::NodeMap& map) {
  if (a.record.NodeCount != rowCount_) return false;
  // The solve reads the rows of the nodes at positions 1..NodeCount - 1.
  // (Without a branch: a node outside 1..rowCount_ is rare.)
  const unsigned limit = static_cast<unsigned>(rowCount_);
  unsigned outside = 0;
  for (int i = 1; i < rowCount_; ++i) outside |= static_cast<unsigned>(static_cast<unsigned>(map[i]) - 1u >= limit);
  if (outside != 0) return false;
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
  recording_ = oldest_;
  oldest_ = (oldest_ + 1) % inUse_;
  // Made at its first use, default-initialised: its arrays are written by the solve
  // that fills it, and clearing them would touch pages it never uses.
  if (records_[recording_] == nullptr) records_[recording_].reset(new Kept);
  Kept& r = *records_[recording_];
  if (r.valid) --built_;
  r.valid = false;
  if (latest_ == recording_) latest_ = -1;
  return &r.elimination;
}

void LinearPlan::KeepMatrix(const Assembly& a) {
  DropRecords();
  inUse_ = a.record.NodeCount <= kCyclingNodes ? kRecords : kFewRecords;
  const kwel_record::CircuitRecord& rec = a.record;
  rowCount_ = rec.NodeCount > network::NodeLimit ? network::NodeLimit : static_cast<int>(rec.NodeCount);
  if (rowCount_ > 0) {
    std::memcpy(matrix_.at[1], a.matrix.at[1], sizeof matrix_.at[0] * static_cast<std::size_t>(rowCount_));
  }
  network::FindMatrixPattern(a.matrix, rowCount_, pattern_);
  network::FindChains(a.matrix, pattern_, rowCount_, rec.ReferenceNode, chains_);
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
  if (recording_ < 0) return;
  Kept& r = *records_[recording_];
  const int index = recording_;
  recording_ = -1;
  r.valid = kept_ && r.elimination.valid;
  if (!r.valid) return;
  ++built_;
  r.key = MapKey(r.elimination.startMap);
  // A map the record is replayed from has the recorded one's last node and the
  // same nodes before it (ReplayOrder), so it leaves the same current unread.
  r.unread = UnreadNode(r.elimination.startMap, r.elimination.nodeCount, data_.ReferenceNode);
  latest_ = index;
}

void LinearPlan::Solve(Assembly& a) const {
  const Kept& r = *records_[matched_];
  AddRightHandSide(a, r.unread);
  network::ReplayElimination(r.elimination, a.currents);
}

void LinearPlan::AddRightHandSide(Assembly& a, int unread) const {
  auto inject = [&a, unread](int node, double current) {
    if (node != unread) a.Inject(node, current);
  };
  kwel_record::CircuitRecord& rec = a.record;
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
