#include "ac/fast_point/point_program.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ac/element_stamps.h"
#include "ac/line_stamp.h"
#include "ac/transistor_tables.h"

namespace ac {

namespace {

// Slots of a four-terminal block: its nine entries (as AdmittanceBlock::y), the
// three sums of the four-terminal stamp, then the three of the three-terminal
// stamp of its first four entries.
constexpr int kFourSlots = 15;
// Slots of a three-terminal block: its four entries, then the three sums.
constexpr int kThreeSlots = 7;

// The sums exactly as network::StampThreeTerminal forms them from ybb = y[0],
// yba = y[1], yab = y[2], yaa = y[3].
void ThreeTerminalSums(const double* y, double* sums) {
  sums[0] = y[2] + y[3];
  sums[1] = y[1] + y[3];
  sums[2] = y[1] + y[2] + y[3];
}

void ThreeTerminalSlots(const double* y, double* s) {
  for (int k = 0; k < 4; ++k) s[k] = y[k];
  ThreeTerminalSums(y, s + 4);
}

// The sums exactly as network::StampFourTerminal forms them (yca = y[4], yba =
// y[5], yac = y[6], yab = y[7], yaa = y[8]).
void FourTerminalSlots(const double* y, double* s) {
  for (int k = 0; k < 9; ++k) s[k] = y[k];
  s[9] = y[6] + y[7] + y[8];
  s[10] = y[4] + y[5] + y[8];
  s[11] = y[4] + y[5] + y[6] + y[7] + y[8];
  ThreeTerminalSums(y, s + 12);
}

int Count(std::uint8_t count) { return std::min<int>(count, ac_record::kElementLimit); }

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

 private:
  PointProgram& p_;
  int n_;
  int reference_;
  bool overflow_ = false;
};

constexpr int kG = 0;  // the real part of an entry
constexpr int kB = 1;  // the imaginary part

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

// Constant slots of the kinds that do not depend on the frequency.
struct Constants {
  int Resistor = 0, Amp = 0, Source = 0, TransistorG = 0;
};

bool TakeSlots(const ac_record::AcCircuitRecord& r, const PointPlan& plan, PointProgram& p, Slots& slots, Constants& k) {
  // Per point.
  p.CapacitorCount = Count(r.CapacitorCount);
  p.InductorCount = Count(r.InductorCount);
  p.TransistorCount = Count(r.TransistorCount);
  p.LineCount = Count(r.LineCount);
  const InductorGroups& groups = plan.Groups;
  p.MutualCount = 0;
  for (int i = 1; i <= Count(r.MutualCount); ++i) {
    if (!groups.OwnBlock[i - 1]) continue;
    p.MutualA[p.MutualCount] = plan.MutualSelfA[i - 1];
    p.MutualB[p.MutualCount] = plan.MutualSelfB[i - 1];
    p.MutualC[p.MutualCount] = plan.MutualCoupling[i - 1];
    ++p.MutualCount;
  }
  p.CorrectionCount = 0;
  for (int g = 0; g < groups.GroupCount; ++g) {
    for (int a = groups.Start[g]; a < groups.Start[g + 1]; ++a) {
      for (int b = groups.Start[g]; b < groups.Start[g + 1]; ++b) {
        p.Correction[p.CorrectionCount++] = groups.Correction[groups.Members[a] - 1][groups.Members[b] - 1];
      }
    }
  }
  for (int i = 0; i < p.CapacitorCount; ++i) p.Capacitor[i] = plan.CapacitorSusceptance[i];
  for (int i = 0; i < p.InductorCount; ++i) {
    p.InductorB[i] = plan.InductorSusceptance[i];
    p.InductorQ[i] = plan.InductorQ[i];
  }
  for (int i = 0; i < p.TransistorCount; ++i) {
    const int type = r.TransistorType(i + 1);
    p.TransistorTyped[i] = !(type >= 1 && type <= 3);
    for (int m = 0; m < 4; ++m) p.TransistorB[i][m] = p.TransistorTyped[i] ? plan.TypedB[i][m] : BuiltInTransistor(type).B[m];
  }
  for (int i = 0; i < p.LineCount; ++i) {
    p.Line[i] = plan.Line[i];
    p.LineAngle[i] = plan.LineAngle[i];
    p.LineAdmittance[i] = plan.LineAdmittance[i];
  }
  if (!slots.Take(p.CapacitorCount, p.CapacitorSlot) || !slots.Take(2 * p.InductorCount, p.InductorSlot) ||
      !slots.Take(kFourSlots * p.MutualCount, p.MutualSlot) || !slots.Take(p.CorrectionCount, p.CorrectionSlot) ||
      !slots.Take(kThreeSlots * p.TransistorCount, p.TransistorSlot) ||
      !slots.Take(2 * kFourSlots * p.LineCount, p.LineSlot)) {
    return false;
  }

  // Constants, computed now.
  const int resistors = Count(r.ResistorCount);
  const int amps = Count(r.AmpCount);
  const int sources = Count(r.SourceCount);
  if (!slots.Take(resistors, k.Resistor) || !slots.Take(kFourSlots * amps, k.Amp) ||
      !slots.Take(sources, k.Source) || !slots.Take(kThreeSlots * p.TransistorCount, k.TransistorG)) {
    return false;
  }
  for (int i = 0; i < resistors; ++i) p.Values[k.Resistor + i] = plan.ResistorConductance[i];
  for (int i = 0; i < amps; ++i) FourTerminalSlots(kOpAmpBlock.y, p.Values + k.Amp + kFourSlots * i);
  for (int i = 0; i < sources; ++i) p.Values[k.Source + i] = plan.SourceTransconductance[i];
  for (int i = 0; i < p.TransistorCount; ++i) {
    const double* g = p.TransistorTyped[i] ? plan.TypedG[i] : BuiltInTransistor(r.TransistorType(i + 1)).G;
    ThreeTerminalSlots(g, p.Values + k.TransistorG + kThreeSlots * i);
  }
  return true;
}

void RecordKind(char letter, const ac_record::AcCircuitRecord& r, const PointPlan& plan, const PointProgram& p,
                const Constants& k, Recorder& rec) {
  switch (letter) {
    case 'R':
      for (int i = 1; i <= Count(r.ResistorCount); ++i) {
        rec.Conductance(kG, r.ResistorNodeA(i), r.ResistorNodeB(i), k.Resistor + i - 1);
      }
      break;
    case 'C':
      for (int i = 1; i <= p.CapacitorCount; ++i) {
        rec.Conductance(kB, r.CapacitorNodeA(i), r.CapacitorNodeB(i), p.CapacitorSlot + i - 1);
      }
      break;
    case 'L':
      for (int i = 1; i <= p.InductorCount; ++i) {
        const int slot = p.InductorSlot + 2 * (i - 1);
        rec.Conductance(kB, r.InductorNodeB(i), r.InductorNodeE(i), slot);
        rec.Conductance(kG, r.InductorNodeB(i), r.InductorNodeE(i), slot + 1);
      }
      break;
    case 'M': {
      const InductorGroups& groups = plan.Groups;
      int own = 0;
      for (int i = 1; i <= Count(r.MutualCount); ++i) {
        if (!groups.OwnBlock[i - 1]) continue;
        const int la = r.CoupledInductorA(i);
        const int lb = r.CoupledInductorB(i);
        rec.FourTerminal(kB, r.InductorNodeB(la), r.InductorNodeE(la), r.InductorNodeB(lb), r.InductorNodeE(lb),
                         p.MutualSlot + kFourSlots * own);
        ++own;
      }
      int term = 0;
      for (int g = 0; g < groups.GroupCount; ++g) {
        for (int a = groups.Start[g]; a < groups.Start[g + 1]; ++a) {
          const int i = groups.Members[a];
          for (int b = groups.Start[g]; b < groups.Start[g + 1]; ++b) {
            const int j = groups.Members[b];
            const int slot = p.CorrectionSlot + term++;
            rec.Add(kB, r.InductorNodeB(i), r.InductorNodeB(j), slot, false);
            rec.Add(kB, r.InductorNodeB(i), r.InductorNodeE(j), slot, true);
            rec.Add(kB, r.InductorNodeE(i), r.InductorNodeB(j), slot, true);
            rec.Add(kB, r.InductorNodeE(i), r.InductorNodeE(j), slot, false);
          }
        }
      }
      break;
    }
    case 'O':
      for (int i = 1; i <= Count(r.AmpCount); ++i) {
        rec.FourTerminal(kG, r.AmpPlusInput(i), r.AmpMinusInput(i), r.AmpOutput(i), r.AmpCommon(i),
                         k.Amp + kFourSlots * (i - 1));
      }
      break;
    case 'T':
      for (int i = 1; i <= p.TransistorCount; ++i) {
        const int gy = k.TransistorG + kThreeSlots * (i - 1);
        const int by = p.TransistorSlot + kThreeSlots * (i - 1);
        rec.ThreeTerminal(kG, r.TransistorC(i), r.TransistorB(i), r.TransistorE(i), gy, gy + 4);
        rec.ThreeTerminal(kB, r.TransistorC(i), r.TransistorB(i), r.TransistorE(i), by, by + 4);
      }
      break;
    case 'I':
      for (int i = 1; i <= Count(r.SourceCount); ++i) {
        rec.Transconductance(kG, r.SourceControlPlus(i), r.SourceControlMinus(i), r.SourceOutputPlus(i),
                             r.SourceOutputMinus(i), k.Source + i - 1);
      }
      break;
    case 'V':
      for (int i = 1; i <= p.LineCount; ++i) {
        const int slot = p.LineSlot + 2 * kFourSlots * (i - 1);
        const int bm = r.LineBeginMinus(i), ep = r.LineEndPlus(i), bp = r.LineBeginPlus(i), em = r.LineEndMinus(i);
        rec.FourTerminal(kG, bm, ep, bp, em, slot);
        rec.FourTerminal(kB, bm, ep, bp, em, slot + kFourSlots);
      }
      break;
    default: break;
  }
}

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
  Constants constants;
  if (!TakeSlots(record, plan, p, slots, constants)) return;
  const int constantFirst = constants.Resistor;

  Recorder rec(p, n, plan.Order[n - 1]);
  const int kinds = std::min<int>(record.KindCount, sizeof record.KindOrder);
  for (int k = 1; k <= kinds; ++k) RecordKind(record.KindOrder[k - 1], record, plan, p, constants, rec);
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
