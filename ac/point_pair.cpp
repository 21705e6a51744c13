/*
 * Analyses two frequencies in one pass by holding each quantity as a vector with one lane per
 * point. AssembleAndReducePair brings the plan and the program up to date, StampPair fills the
 * work area from the program's value slots, ReducePair eliminates along the listed pivots, and the
 * four port entries are then read out. The record and the result blocks are written only once the
 * elimination has succeeded. The PointPair carries state from call to call: Dirty names the
 * entries to clear next time, and the stored program, generation and stride tell whether its
 * constants still apply.
 */
#include "ac/point_pair.h"

#include <cstring>
#include <utility>

#include "ac/elimination_lists.h"
#include "ac/point_plan.h"
#include "ac/reduce.h"
#include "ac/wide_division.h"

namespace ac {

namespace {

// The two points, lane by lane.
using Pair = double __attribute__((vector_size(16)));
using Mask = long long __attribute__((vector_size(16)));

// Which lanes hold an entry other than 0: bit 0 the first point, bit 1 the
// second.
int Lanes(Pair re, Pair im) {
  // A comparison gives all ones in a lane where it holds, so the masks 1 and 2 pick one bit per
  // point: zero in the first lane and 5 in the second gives 2. A negative zero counts as zero, a
  // NaN as non-zero.
  const Mask m = (re != Pair{0.0, 0.0}) | (im != Pair{0.0, 0.0});
  return static_cast<int>((m[0] & 1) | (m[1] & 2));
}

// The work area of the pair: entry (r, c), part q (0 real, 1 imaginary) at
// work[2 (r stride + c) + q], one lane per point.
void SetUp(const PointProgram& p, PointPair& pair) {
  pair.Program = &p;
  pair.Generation = p.Generation;
  pair.Stride = p.Stride;
  // Filling both lanes with every slot puts the constants in place for all later pairs; after this
  // only the slots TakeValues copies are refreshed.
  for (int s = 0; s < p.SlotCount; ++s) pair.Values[2 * s] = pair.Values[2 * s + 1] = p.Values[s];
  // Work has to be all zero here, because the Dirty masks start out empty and would not get old
  // entries cleared.
  std::memset(pair.Work, 0, sizeof pair.Work);
  for (NodeMask& d : pair.Dirty) d = 0;
}

// Copies the slots that change with frequency into one lane. With ConstantFirst 10, NegatedFirst
// 14 and NegatedCount 3 these are slots 0 to 9 and 14 to 16, slot 14 landing at Values[28 + lane].
void TakeValues(const PointProgram& p, int lane, PointPair& pair) {
  for (int s = 0; s < p.ConstantFirst; ++s) pair.Values[2 * s + lane] = p.Values[s];
  for (int s = p.NegatedFirst, end = p.NegatedFirst + p.NegatedCount; s < end; ++s) {
    pair.Values[2 * s + lane] = p.Values[s];
  }
}

// StampPoint for both points.
void StampPair(const AcCircuitRecord& record, const PointPlan& plan, const double (&ratio)[2], PointProgram& p,
               PointPair& pair) {
  const int n = record.NodeCount;
  const int stride = p.Stride;
  Pair* work = reinterpret_cast<Pair*>(pair.Work);
  for (int r = 1; r <= n; ++r) {
    // Only entries left from the last pair that this program does not write need clearing, as the
    // lanes below assign instead of adding. With columns 1, 2 and 5 dirty and 1 and 2 written,
    // just column 5 is zeroed.
    for (NodeMask stale = pair.Dirty[r] & ~p.Written[r]; stale != 0;) {
      const int e = r * stride + PopLowestNode(stale);
      work[2 * e] = work[2 * e + 1] = Pair{0.0, 0.0};
    }
    pair.Dirty[r] = p.Written[r];
  }

  for (int lane = 0; lane < 2; ++lane) {
    // The program has room for one point's values, so they must be copied to their lane before the
    // next ratio overwrites them.
    ComputePointValues(record, plan, ratio[lane], p);
    TakeValues(p, lane, pair);
  }
  const Pair* v = reinterpret_cast<const Pair*>(pair.Values);
  const std::uint16_t* op = p.Ops;
  int l = 0;
  for (int g = 0; g < p.GroupCount; ++g) {
    // Lanes of one group have the same number of operands, which lets op advance by a fixed size;
    // l runs on from group to group.
    const int size = p.GroupSize[g];
    for (const int end = p.GroupEnd[g]; l < end; ++l, op += size) {
      // The sum starts from the prefix and adds the operands in list order. Floating-point
      // addition is not associative, so another order could change the last bits.
      Pair x{p.LanePrefix[l], p.LanePrefix[l]};
      for (int k = 0; k < size; ++k) x += v[op[k]];
      work[p.LaneAt[l]] = x;
    }
  }

  if (p.FoldColumns != 0 || p.FoldRows != 0) {
    const int plus = plan.Port.Plus;
    const int minus = plan.Port.Minus;
    // Rows are folded before columns, as in FoldOutputPort, so that the second pass picks up the
    // sums of the first.
    for (NodeMask columns = p.FoldColumns; columns != 0;) {
      const int c = PopLowestNode(columns);
      for (int q = 0; q < 2; ++q) work[2 * (minus * stride + c) + q] += work[2 * (plus * stride + c) + q];
    }
    for (NodeMask rows = p.FoldRows; rows != 0;) {
      const int r = PopLowestNode(rows);
      for (int q = 0; q < 2; ++q) work[2 * (r * stride + minus) + q] += work[2 * (r * stride + plus) + q];
    }
  }
}

// ChoosesPosition for both points at once, lane by lane.
inline bool BothChoosePosition(const Pair* square, int k, int b) {
  const Pair s = square[b];
  Mask other{0, 0};
  // Written as the negation of a strict comparison so that a NaN on either side rejects position
  // b. Before b an equal value rejects it too, since the first of equal squares wins.
  if (b > 3) other |= ~(s > square[3]);
  for (int j = 4; j < b; ++j) other |= square[j] >= s;
  for (int j = b + 1; j <= k; ++j) other |= square[j] > s;
  return (other[0] | other[1]) == 0;
}

// The listed form of the reduction (as in Reduce) for both points; false at the
// first step where the pivot search of either would choose another position.
template <bool Wide>
inline __attribute__((always_inline)) bool ReducePairWith(int n, const EliminationLists& lists, int* order, Pair* work,
                                                          int stride) {
  Pair square[NodeLimit + 1];  // by position, one lane per point
  for (int k = 3; k <= n - 1; ++k) {
    // The squares are formed once and afterwards refreshed only for rows that change; being kept
    // by position, they are swapped along with the order.
    const int e = order[k] * stride + order[k];
    square[k] = work[2 * e] * work[2 * e] + work[2 * e + 1] * work[2 * e + 1];
  }
  int pivotColumns[NodeLimit];
  Pair entryRe[NodeLimit];
  Pair entryIm[NodeLimit];

  for (int k = n - 1; k >= 3; --k) {
    const int best = lists.Best[k];
    if (!BothChoosePosition(square, k, best)) return false;
    const Pair bestSquare = square[best];
    std::swap(order[best], order[k]);
    std::swap(square[best], square[k]);
    const int p = lists.Pivot[k];

    // The zero pivot is replaced lane by lane, so one point can take the substitute while the
    // other keeps its own pivot.
    const Mask zeroPivot = bestSquare == Pair{0.0, 0.0};
    const Pair* pivotRow = work + 2 * p * stride;
    const Pair pivotRe = zeroPivot ? Pair{kZeroPivot, kZeroPivot} : pivotRow[2 * p];
    const Pair pivotIm = zeroPivot ? Pair{0.0, 0.0} : pivotRow[2 * p + 1];
    const Pair divisor = zeroPivot ? Pair{kZeroPivotSquare, kZeroPivotSquare} : bestSquare;

    // Both points skip the same products, as each alone would: where a factor
    // is zero in one lane only, the pair declines.
    int used = 0;
    // The lists are stored from the highest k downwards, so the part for step k ends where that of
    // k - 1 begins.
    for (int j = lists.ColumnFirst[k], end = lists.ColumnFirst[k - 1]; j < end; ++j) {
      const int c = lists.Column[j];
      const Pair re = pivotRow[2 * c];
      const Pair im = pivotRow[2 * c + 1];
      const int nonZero = Lanes(re, im);
      if (nonZero == 1 || nonZero == 2) return false;
      // The entry is stored unconditionally and kept only if used advances; otherwise the next
      // column overwrites it.
      pivotColumns[used] = c;
      entryRe[used] = re;
      entryIm[used] = im;
      used += nonZero != 0;
    }
    if (used == 0) continue;

    for (int j = lists.RowFirst[k], end = lists.RowFirst[k - 1]; j < end; ++j) {
      Pair* row = work + 2 * lists.RowBase[j];
      const Pair leftRe = row[2 * p];
      const Pair leftIm = row[2 * p + 1];
      const int left = Lanes(leftRe, leftIm);
      if (left == 0) continue;
      if (left != 3) return false;
      for (int u = 0; u < used; ++u) {
        const Pair tRe = leftRe * entryRe[u] - leftIm * entryIm[u];
        const Pair tIm = leftRe * entryIm[u] + leftIm * entryRe[u];
        Pair* x = row + 2 * pivotColumns[u];
        // Division by the complex pivot is done as a product with its conjugate over its squared
        // magnitude. With t = 2 and a pivot of 1 + i the divisor is 2, giving 2 / 2 = 1 and -2 / 2
        // = -1, that is 1 - i.
        const Pair re = tRe * pivotRe + tIm * pivotIm;
        const Pair im = tIm * pivotRe - tRe * pivotIm;
        if constexpr (Wide) {
          // Both parts of both points in one four-lane division.
          using Quad = double __attribute__((vector_size(32)));
          const Quad q = Quad{re[0], re[1], im[0], im[1]} / Quad{divisor[0], divisor[1], divisor[0], divisor[1]};
          x[0] -= Pair{q[0], q[1]};
          x[1] -= Pair{q[2], q[3]};
        } else {
          x[0] -= re / divisor;
          x[1] -= im / divisor;
        }
      }
      const int place = lists.RowPlace[j];
      // Place 0 marks a row with no square to keep. For the others the diagonal may just have
      // changed, and the next pivot check needs the new square.
      if (place != 0) {
        const int e = 2 * order[place];
        square[place] = row[e] * row[e] + row[e + 1] * row[e + 1];
      }
    }
  }
  return true;
}

bool ReducePairNarrow(int n, const EliminationLists& lists, int* order, Pair* work, int stride) {
  return ReducePairWith<false>(n, lists, order, work, stride);
}

// The shared body is forced inline so that it is compiled under this function's own attributes;
// call it only behind the check in ReducePair.
AC_WIDE_DIVISION bool ReducePairWide(int n, const EliminationLists& lists, int* order, Pair* work, int stride) {
  return ReducePairWith<true>(n, lists, order, work, stride);
}

bool ReducePair(int n, const EliminationLists& lists, int* order, Pair* work, int stride) {
  return WideDivisionAvailable() ? ReducePairWide(n, lists, order, work, stride)
                                 : ReducePairNarrow(n, lists, order, work, stride);
}

}  // namespace

bool AssembleAndReducePair(AcCircuitRecord& record, AcAnalysis& analysis, double first, double second,
                           PointPair& pair) {
  double ratio[2] = {first, second};
  for (double& r : ratio) {
    // The negated test catches a NaN as well as zero and negative ratios, and keeps the divisions
    // by the ratio away from 0. Only the local copy is raised; the record later receives second as
    // it was passed.
    if (!(r > 0.0)) r = platform::Real6::MinPositive();
  }
  const int n = record.NodeCount;
  PointPlan& plan = analysis.Plan;
  UpdatePointPlan(record, plan);
  PointProgram& program = analysis.Program;
  if (!plan.DistinctOrder) return false;
  UpdatePointProgram(record, plan, program);
  if (!program.Valid) return false;
  const EliminationLists& lists = program.Lists;
  // With three nodes or fewer no position lies between 3 and n - 1, so nothing is eliminated and
  // no lists are needed.
  if (n > 3 && !(lists.Valid && lists.NodeCount == n)) return false;
  // The address alone does not show that a program was rebuilt in place, hence the comparison of
  // generations.
  if (pair.Program != &program || pair.Generation != program.Generation || pair.Stride != program.Stride) {
    SetUp(program, pair);
  }

  StampPair(record, plan, ratio, program, pair);
  const int stride = program.Stride;
  Pair* work = reinterpret_cast<Pair*>(pair.Work);
  int order[NodeLimit + 1];
  for (int k = 1; k <= n; ++k) order[k] = plan.Order[k - 1];
  if (n > 3) {
    // What the fill-in reaches, cleared at the next pair whether this one ends
    // or not.
    for (int k = 1; k <= n - 1; ++k) pair.Dirty[order[k]] |= lists.Pattern[order[k]];
    if (!ReducePair(n, lists, order, work, stride)) return false;
  }

  const OutputPort& port = plan.Port;
  const int in = record.InputPlus;
  const int out = port.Plus;
  const double sign = port.Reversed ? -1.0 : 1.0;
  // Rows and columns stay at their node numbers during the elimination, so the results are found
  // by node and not by position.
  const int at[4] = {in * stride + in, in * stride + out, out * stride + in, out * stride + out};
  for (int lane = 0; lane < 2; ++lane) {
    for (int y = 0; y < 4; ++y) {
      const double g = work[2 * at[y]][lane];
      const double b = work[2 * at[y] + 1][lane];
      // y12 and y21 carry the sign of the port, as AssembleAndReduce gives
      // them.
      pair.G[lane][y] = y == 1 || y == 2 ? sign * g : g;
      pair.B[lane][y] = y == 1 || y == 2 ? sign * b : b;
    }
  }
  for (int y = 0; y < 4; ++y) {
    analysis.BlockG.y[y] = pair.G[1][y];
    analysis.BlockB.y[y] = pair.B[1][y];
  }
  record.FrequencyRatio = second;
  for (int k = 1; k <= n; ++k) record.NodeOrder[k - 1] = static_cast<std::uint8_t>(order[k]);
  // The plain reduction overwrites PivotPosition at each step, so what remains is the choice of
  // its last step, k = 3.
  if (n > 3) record.PivotPosition = lists.Best[3];
  return true;
}

}  // namespace ac
