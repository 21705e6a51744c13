#include "ac/fast_point/point_program.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ac/fast_point/block_slots.h"
#include "ac/kind_stamps.h"

namespace ac {

namespace {

// Writes down the additions of the stamps in their order, as network::Stamp*
// make them, entry by entry.  Entries outside rows and columns 1..NodeCount are
// never read and are left out, and so are the row and the column of the node
// that stays at the last position of the order (InputMinus): neither the
// folding's rows and columns nor the reduction nor the result read them.
class Recorder {
 public:
  Recorder(PointProgram& p, int n, int reference) : p_(p), n_(n), reference_(reference) {}

  bool Overflow() const { return overflow_; }

  void Add(int lane, int r, int c, int slot, bool subtract) {
    if (r < 1 || r > n_ || c < 1 || c > n_ || r == reference_ || c == reference_) return;
    if (p_.RawCount == PointProgram::kOpLimit) {
      overflow_ = true;
      return;
    }
    const int k = p_.RawCount++;
    p_.RawLane[k] = static_cast<std::uint16_t>(2 * (r * p_.Stride + c) + lane);
    p_.RawSlot[k] = static_cast<std::uint16_t>(slot);
    p_.RawSubtract[k] = subtract;
  }

  void Conductance(int lane, int i, int j, int slot) {
    Add(lane, i, i, slot, false);
    Add(lane, i, j, slot, true);
    Add(lane, j, i, slot, true);
    Add(lane, j, j, slot, false);
  }

  void Transconductance(int lane, int cPlus, int cMinus, int oPlus, int oMinus, int slot) {
    Add(lane, oPlus, cPlus, slot, true);
    Add(lane, oPlus, cMinus, slot, false);
    Add(lane, oMinus, cPlus, slot, false);
    Add(lane, oMinus, cMinus, slot, true);
  }

  // Entries at `y`, the three sums at `sums`.
  void ThreeTerminal(int lane, int a, int b, int c, int y, int sums) {
    Add(lane, b, a, y + 1, false);
    Add(lane, a, b, y + 2, false);
    Add(lane, a, a, y + 3, false);
    Add(lane, a, c, sums + 0, true);
    Add(lane, b, c, y + 1, true);
    Add(lane, c, a, sums + 1, true);
    Add(lane, c, b, y + 2, true);
    Add(lane, c, c, sums + 2, false);
    Conductance(lane, b, c, y + 0);
  }

  void FourTerminal(int lane, int a, int b, int c, int d, int y) {
    Add(lane, c, a, y + 4, false);
    Add(lane, a, c, y + 6, false);
    Add(lane, a, a, y + 8, false);
    Add(lane, b, a, y + 5, false);
    Add(lane, a, b, y + 7, false);
    Add(lane, a, d, y + 9, true);
    Add(lane, b, d, y + 5, true);
    Add(lane, c, d, y + 4, true);
    Add(lane, d, a, y + 10, true);
    Add(lane, d, b, y + 7, true);
    Add(lane, d, c, y + 6, true);
    Add(lane, d, d, y + 11, false);
    ThreeTerminal(lane, b, c, d, y, y + 12);
  }

  // A block of an element, its values from `slot` on.
  void Place(const Block& block, const Terminals& terminals, int slot) {
    const int lane = block.part == Part::G ? 0 : 1;
    const int* t = terminals.node;
    switch (block.form) {
      case Form::Conductance: Conductance(lane, t[0], t[1], slot); break;
      case Form::Transconductance: Transconductance(lane, t[0], t[1], t[2], t[3], slot); break;
      case Form::Coupling:
        Add(lane, t[0], t[2], slot, false);
        Add(lane, t[0], t[3], slot, true);
        Add(lane, t[1], t[2], slot, true);
        Add(lane, t[1], t[3], slot, false);
        break;
      case Form::ThreeTerminal: ThreeTerminal(lane, t[0], t[1], t[2], slot, slot + 4); break;
      case Form::FourTerminal: FourTerminal(lane, t[0], t[1], t[2], t[3], slot); break;
    }
  }

 private:
  PointProgram& p_;
  int n_;
  int reference_;
  bool overflow_ = false;
};

// Slot numbers handed out in order; false once the table is full.
struct Slots {
  int next = 0;
  bool Take(int count, int& first) {
    if (next + count > PointProgram::kSlotLimit) return false;
    first = next;
    next += count;
    return true;
  }
};

// The slots of every description: those of the point first, then the constants,
// which are computed now.
bool TakeSlots(const PointPlan& plan, PointProgram& p, Slots& slots, int& constantFirst) {
  bool fits = true;
  ForEachStamp(AllStamps{}, [&]<class Kind>() {
    const int count = InputsOf<Kind>(plan.Inputs).Count;
    p.ElementCount[kStampIndex<Kind>] = count;
    fits = fits && slots.Take(KindSlotCount<Kind, true>() * count, p.PointSlot[kStampIndex<Kind>]);
  });
  constantFirst = slots.next;
  const Frequency any{1.0, plan.ReferenceFrequency, plan.MeasurementFrequency, plan.MegahertzPerUnit};
  ForEachStamp(AllStamps{}, [&]<class Kind>() {
    const KindInputs<Kind>& inputs = InputsOf<Kind>(plan.Inputs);
    constexpr int per = KindSlotCount<Kind, false>();
    int& first = p.ConstantSlot[kStampIndex<Kind>];
    fits = fits && slots.Take(per * inputs.Count, first);
    if constexpr (per > 0) {
      for (int e = 0; fits && e < inputs.Count; ++e) {
        double values[KindValueCount<Kind>()];
        Kind::Values(inputs.Input[e], any, values);
        FillKindSlots<Kind, false>(values, p.Values + first + per * e);
      }
    }
  });
  return fits;
}

// The additions of one description's elements, in order, into the slots TakeSlots
// gave them.
template <class Kind>
struct RecordKind {
  static void Run(const ElementSource& source, const PointProgram& p, Recorder& rec) {
    int point = p.PointSlot[kStampIndex<Kind>];
    int constant = p.ConstantSlot[kStampIndex<Kind>];
    Kind::Each(source, [&](const typename Kind::Input&, const Terminals& terminals) {
      for (const Block& block : Kind::kBlocks) {
        int& slot = block.followsFrequency ? point : constant;
        rec.Place(block, terminals, slot);
        slot += SlotCount(block.form);
      }
    });
  }
};

constexpr auto kRecordKinds = StampTable<RecordKind>(AllStamps{});

// The value a subtraction of v adds: -v, or v itself when v is a NaN.
inline double Negated(double v) { return v != v ? v : -v; }

// Puts the lanes in order of the number of values they add (the loop over a run
// of equal lanes then always takes the same turns), their additions with them.
void GroupBySize(PointProgram& p) {
  const int lanes = p.LaneCount;
  for (int l = 0; l < lanes; ++l) {
    p.RawOrder[l] = static_cast<std::uint16_t>(l);
  }
  auto size = [&](int l) { return p.OpStart[l + 1] - p.OpStart[l]; };
  std::sort(p.RawOrder, p.RawOrder + lanes, [&](int a, int b) { return size(a) != size(b) ? size(a) < size(b) : a < b; });
  // Rebuilt in the scratch of the build, then copied back.
  int ops = 0;
  p.GroupCount = 0;
  for (int i = 0; i < lanes; ++i) {
    const int l = p.RawOrder[i];
    const int count = size(l);
    if (p.GroupCount == 0 || p.GroupSize[p.GroupCount - 1] != count) {
      p.GroupSize[p.GroupCount] = count;
      ++p.GroupCount;
    }
    p.GroupEnd[p.GroupCount - 1] = i + 1;
    p.RawLane[i] = p.LaneAt[l];
    p.SortedPrefix[i] = p.LanePrefix[l];
    for (int k = p.OpStart[l]; k < p.OpStart[l + 1]; ++k) p.RawSlot[ops++] = p.Ops[k];
  }
  std::copy(p.RawLane, p.RawLane + lanes, p.LaneAt);
  std::copy(p.SortedPrefix, p.SortedPrefix + lanes, p.LanePrefix);
  std::copy(p.RawSlot, p.RawSlot + ops, p.Ops);
}

// Sorts the recorded additions by lane (keeping their order within a lane), sums
// each lane's leading constants and lists the rest.  `fold` is the output port
// when it is folded (Plus, Minus in 1..n), else null.
bool Arrange(PointProgram& p, int n, int constantFirst, const OutputPort* fold, Slots& slots) {
  std::fill(p.NegatedSlotOf, p.NegatedSlotOf + PointProgram::kSlotLimit, std::int16_t{-1});

  // The per-point values ever subtracted: a constant prefix holds none of them,
  // so each is negated per point, in one run of slots.
  p.NegatedCount = 0;
  for (int k = 0; k < p.RawCount; ++k) {
    const int slot = p.RawSlot[k];
    if (!p.RawSubtract[k] || slot >= constantFirst || p.NegatedSlotOf[slot] >= 0) continue;
    p.NegatedSlotOf[slot] = 0;
    p.Negated[p.NegatedCount++] = static_cast<std::uint16_t>(slot);
  }
  if (!slots.Take(p.NegatedCount, p.NegatedFirst)) return false;
  for (int i = 0; i < p.NegatedCount; ++i) p.NegatedSlotOf[p.Negated[i]] = static_cast<std::int16_t>(p.NegatedFirst + i);

  // Counting sort by lane; LaneFirst first counts, then holds the starts.
  const int lanes = 2 * (n + 1) * p.Stride;
  std::fill(p.LaneFirst, p.LaneFirst + lanes + 1, 0);
  for (int k = 0; k < p.RawCount; ++k) ++p.LaneFirst[p.RawLane[k] + 1];
  for (int l = 0; l < lanes; ++l) p.LaneFirst[l + 1] += p.LaneFirst[l];
  for (int k = 0; k < p.RawCount; ++k) p.RawOrder[p.LaneFirst[p.RawLane[k]]++] = static_cast<std::uint16_t>(k);
  for (int l = lanes; l > 0; --l) p.LaneFirst[l] = p.LaneFirst[l - 1];
  p.LaneFirst[0] = 0;

  // The entries written: those with additions, and those the folding reaches (row
  // Plus added to row Minus, then column Plus to column Minus).
  std::fill(std::begin(p.Written), std::end(p.Written), NodeMask{0});
  for (int k = 0; k < p.RawCount; ++k) {
    const int entry = p.RawLane[k] / 2;
    p.Written[entry / p.Stride] |= NodeBit(entry % p.Stride);
  }
  p.FoldColumns = 0;
  p.FoldRows = 0;
  if (fold != nullptr) {
    p.FoldColumns = p.Written[fold->Minus] | p.Written[fold->Plus];
    p.Written[fold->Minus] = p.FoldColumns;
    for (int j = 1; j <= n; ++j) {
      if ((p.Written[j] & (NodeBit(fold->Plus) | NodeBit(fold->Minus))) != 0) p.FoldRows |= NodeBit(j);
    }
    for (NodeMask rows = p.FoldRows; rows != 0;) p.Written[PopLowestNode(rows)] |= NodeBit(fold->Minus);
  }

  // Lanes in order of the work area.
  p.LaneCount = 0;
  int ops = 0;
  for (int r = 1; r <= n; ++r) {
    for (NodeMask columns = p.Written[r]; columns != 0;) {
      const int c = PopLowestNode(columns);
      for (int lane = 0; lane < 2; ++lane) {
        const int at = 2 * (r * p.Stride + c) + lane;
        int k = p.LaneFirst[at];
        const int end = p.LaneFirst[at + 1];
        double prefix = 0.0;
        for (; k < end && p.RawSlot[p.RawOrder[k]] >= constantFirst; ++k) {
          const double v = p.Values[p.RawSlot[p.RawOrder[k]]];
          if (p.RawSubtract[p.RawOrder[k]]) prefix -= v;
          else prefix += v;
        }
        const int now = p.LaneCount++;
        p.LaneAt[now] = static_cast<std::uint16_t>(at);
        p.LanePrefix[now] = prefix;
        p.OpStart[now] = static_cast<std::uint16_t>(ops);
        for (; k < end; ++k) {
          int slot = p.RawSlot[p.RawOrder[k]];
          if (p.RawSubtract[p.RawOrder[k]]) {
            if (p.NegatedSlotOf[slot] < 0) {  // a constant after the prefix
              int target = 0;
              if (!slots.Take(1, target)) return false;
              p.NegatedSlotOf[slot] = static_cast<std::int16_t>(target);
              p.Values[target] = Negated(p.Values[slot]);
            }
            slot = p.NegatedSlotOf[slot];
          }
          p.Ops[ops++] = static_cast<std::uint16_t>(slot);
        }
      }
    }
  }
  p.OpStart[p.LaneCount] = static_cast<std::uint16_t>(ops);
  GroupBySize(p);
  return true;
}

}  // namespace

void UpdatePointProgram(const ac_record::AcCircuitRecord& record, const PointPlan& plan, PointProgram& p) {
  if (p.Generation == plan.Generation && p.Stride == record.NodeCount + 1) return;
  p.Generation = plan.Generation;
  const int n = record.NodeCount;
  p.Stride = n + 1;
  std::memset(p.Work, 0, sizeof p.Work);
  std::fill(std::begin(p.Dirty), std::end(p.Dirty), NodeMask{0});
  p.Valid = false;
  p.Lists.Valid = false;
  p.RawCount = 0;
  if (n < 1 || n > base::NodeLimit) return;

  Slots slots;
  int constantFirst = 0;
  if (!TakeSlots(plan, p, slots, constantFirst)) return;

  Recorder rec(p, n, plan.Order[n - 1]);
  const ElementSource source{record, plan.Groups};
  const int kinds = std::min<int>(record.KindCount, sizeof record.KindOrder);
  for (int k = 1; k <= kinds; ++k) RunKind(kRecordKinds, record.KindOrder[k - 1], source, p, rec);
  if (rec.Overflow()) return;
  const OutputPort& port = plan.Port;
  const bool folded = port.Minus != record.InputMinus;
  if (folded && (port.Plus < 1 || port.Plus > n || port.Minus < 1 || port.Minus > n)) return;
  if (!Arrange(p, n, constantFirst, folded ? &port : nullptr, slots)) return;
  p.ConstantFirst = constantFirst;
  p.SlotCount = slots.next;
  p.Valid = true;
}

}  // namespace ac
