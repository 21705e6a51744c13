/*
 * Assembles and reduces the nodal matrix at two or four frequency ratios at once, with one vector
 * lane per ratio. A call brings the plan and program up to date, fills the slots lane by lane,
 * sums them into the work area, eliminates along the pivot order kept in the program's lists, and
 * copies out the four port entries. All lanes must agree on every pivot position and on which
 * factors are zero; otherwise the call returns false before any result is stored. The PointLanes
 * object carries values and work entries from call to call, and its Dirty masks say which entries
 * must be cleared.
 */
#include "ac/point_lanes.h"

#include <cstring>
#include <utility>

#include "ac/fast_point/elimination_lists.h"
#include "ac/fast_point/fast_point.h"
#include "ac/reduce.h"
#include "ac/fast_point/wide_division.h"
#include "base/simd.h"

namespace ac {

namespace {

// L points, lane by lane: a vector of L doubles and the mask its comparisons give.
// Vectors are passed by reference only, so that a function compiled for the
// processor's wider vectors and one compiled without them agree on every call.
template <int L>
struct Lanes {
  typedef typename base::Lanes<L>::Doubles Vector;
  typedef typename base::Lanes<L>::Mask Mask;
  // The bits of all lanes together: 3 for two lanes, 15 for four.
  static constexpr int kAll = (1 << L) - 1;
};

// Which lanes hold an entry other than 0: bit i for point i.
template <int L>
inline __attribute__((always_inline)) int NonZeroLanes(const typename Lanes<L>::Vector& re,
                                                       const typename Lanes<L>::Vector& im) {
  // A true comparison sets every bit of its mask lane, so the lowest bit is enough. Values 0 and 5
  // in two lanes give 2. A negative zero counts as zero, a NaN as non-zero.
  const typename Lanes<L>::Vector zero{};
  const typename Lanes<L>::Mask m = (re != zero) | (im != zero);
  int bits = 0;
  for (int i = 0; i < L; ++i) bits |= static_cast<int>(m[i] & 1) << i;
  return bits;
}

// The work area: entry (r, c), part q (0 real, 1 imaginary) at work[2 (r stride +
// c) + q], one lane per point; slot s of the values at Values[L s + lane].
template <int L>
void SetUp(const PointProgram& p, PointLanes<L>& lanes) {
  // Every slot is copied to all lanes here, the constant ones included, because TakeValues later
  // refreshes only those that change with the ratio. Work and Dirty are cleared together, as a
  // mask must cover whatever its row still holds.
  lanes.Program = &p;
  lanes.Generation = p.Generation;
  lanes.Stride = p.Stride;
  for (int s = 0; s < p.SlotCount; ++s) {
    for (int i = 0; i < L; ++i) lanes.Values[L * s + i] = p.Values[s];
  }
  std::memset(lanes.Work, 0, sizeof lanes.Work);
  for (NodeMask& d : lanes.Dirty) d = 0;
}

template <int L>
void TakeValues(const PointProgram& p, int lane, PointLanes<L>& lanes) {
  for (int s = 0; s < p.ConstantFirst; ++s) lanes.Values[L * s + lane] = p.Values[s];
  for (int s = p.NegatedFirst, end = p.NegatedFirst + p.NegatedCount; s < end; ++s) {
    lanes.Values[L * s + lane] = p.Values[s];
  }
}

// StampPoint for every lane.
template <int L>
inline __attribute__((always_inline)) void StampLanes(const ac_record::AcCircuitRecord& record, const PointPlan& plan,
                                                      const double (&ratio)[L], PointProgram& p,
                                                      PointLanes<L>& lanes) {
  using Vector = typename Lanes<L>::Vector;
  const int n = record.NodeCount;
  const int stride = p.Stride;
  Vector* work = reinterpret_cast<Vector*>(lanes.Work);
  for (int r = 1; r <= n; ++r) {
    // Only leftovers outside the current pattern need clearing. With columns 2, 3 and 5 dirty and
    // 2 and 3 written by the program, just column 5 is zeroed.
    for (NodeMask stale = lanes.Dirty[r] & ~p.Written[r]; stale != 0;) {
      const int e = r * stride + PopLowestNode(stale);
      work[2 * e] = work[2 * e + 1] = Vector{};
    }
    lanes.Dirty[r] = p.Written[r];
  }

  // ComputePointValues puts each ratio's values into the same p.Values, so a lane must be copied
  // out before the next ratio is computed.
  for (int lane = 0; lane < L; ++lane) {
    ComputePointValues(plan, ratio[lane], p);
    TakeValues(p, lane, lanes);
  }
  const Vector* v = reinterpret_cast<const Vector*>(lanes.Values);
  const std::uint16_t* op = p.Ops;
  int l = 0;
  for (int g = 0; g < p.GroupCount; ++g) {
    const int size = p.GroupSize[g];
    // Entries are grouped by their number of summands, and l and op run on across the groups. With
    // sizes 1 and 2 and ends 4 and 6, the first four entries take operands 0 to 3 and the next two
    // take 4 to 7.
    for (const int end = p.GroupEnd[g]; l < end; ++l, op += size) {
      Vector x;
      for (int i = 0; i < L; ++i) x[i] = p.LanePrefix[l];  // the sum starts from the prefix itself
      for (int k = 0; k < size; ++k) x += v[op[k]];
      work[p.LaneAt[l]] = x;
    }
  }

  // The plus row is added to the minus row first, then the plus column to the minus column, so the
  // second pass picks up what the first one added. With both masks covering the port nodes and
  // entries pp 1, pm 2, mp 3, mm 4, the rows give mp 4 and mm 6, and the columns then give mm 10.
  if (p.FoldColumns != 0 || p.FoldRows != 0) {
    const int plus = plan.Port.Plus;
    const int minus = plan.Port.Minus;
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

// ChoosesPosition for every lane at once.
template <int L>
inline __attribute__((always_inline)) bool AllChoosePosition(const typename Lanes<L>::Vector* square, int k, int b) {
  using Mask = typename Lanes<L>::Mask;
  // The first of equal maxima wins: b must exceed every earlier candidate and be no smaller than
  // any later one. With squares 2, 7, 7 at positions 3 to 5, position 4 passes and 5 fails. The
  // negated test against position 3 also refuses a NaN on either side.
  const typename Lanes<L>::Vector& s = square[b];
  Mask other{};
  if (b > 3) other |= ~(s > square[3]);
  for (int j = 4; j < b; ++j) other |= square[j] >= s;
  for (int j = b + 1; j <= k; ++j) other |= square[j] > s;
  long long any = 0;
  for (int i = 0; i < L; ++i) any |= other[i];
  return any == 0;
}

// The listed form of the reduction (as in Reduce) for every lane; false at the
// first step where the pivot search of any would choose another position, or
// where a factor is zero in some lanes only (the single points would skip
// different products).  Wide, for two lanes: both parts in one four-lane
// division.
template <int L, bool Wide>
inline __attribute__((always_inline)) bool ReduceLanes(int n, const EliminationLists& lists, int* order,
                                                       typename Lanes<L>::Vector* work, int stride) {
  using Vector = typename Lanes<L>::Vector;
  using Mask = typename Lanes<L>::Mask;
  // Squared magnitudes of the diagonals, kept up to date during the steps so that the pivot check
  // needs no pass over the matrix. Positions 1, 2 and n are never candidates.
  Vector square[base::NodeLimit + 1];  // by position
  for (int k = 3; k <= n - 1; ++k) {
    const int e = order[k] * stride + order[k];
    square[k] = work[2 * e] * work[2 * e] + work[2 * e + 1] * work[2 * e + 1];
  }
  int pivotColumns[base::NodeLimit];
  Vector entryRe[base::NodeLimit];
  Vector entryIm[base::NodeLimit];

  for (int k = n - 1; k >= 3; --k) {
    const int best = lists.Best[k];
    if (!AllChoosePosition<L>(square, k, best)) return false;
    const Vector bestSquare = square[best];
    // Order and squares are swapped together, so both stay indexed by position for the steps that
    // follow.
    std::swap(order[best], order[k]);
    std::swap(square[best], square[k]);
    const int p = lists.Pivot[k];

    // Decided lane by lane: a lane whose square is 0 gets the substitute pivot with its matching
    // square, while the others keep their own. The square can also be 0 by underflow of a tiny
    // pivot.
    const Mask zeroPivot = bestSquare == Vector{};
    const Vector* pivotRow = work + 2 * p * stride;
    const Vector pivotRe = zeroPivot ? Vector{} + kZeroPivot : pivotRow[2 * p];
    const Vector pivotIm = zeroPivot ? Vector{} : pivotRow[2 * p + 1];
    const Vector divisor = zeroPivot ? Vector{} + kZeroPivotSquare : bestSquare;

    int used = 0;
    for (int j = lists.ColumnFirst[k], end = lists.ColumnFirst[k - 1]; j < end; ++j) {
      const int c = lists.Column[j];
      const int nonZero = NonZeroLanes<L>(pivotRow[2 * c], pivotRow[2 * c + 1]);
      // A column that is zero in every lane is dropped by leaving used where it is, so the next
      // column overwrites its place.
      if (nonZero != 0 && nonZero != Lanes<L>::kAll) return false;
      pivotColumns[used] = c;
      entryRe[used] = pivotRow[2 * c];
      entryIm[used] = pivotRow[2 * c + 1];
      used += nonZero != 0;
    }
    // With no column left, no row would change, and the kept squares stay right.
    if (used == 0) continue;

    for (int j = lists.RowFirst[k], end = lists.RowFirst[k - 1]; j < end; ++j) {
      Vector* row = work + 2 * lists.RowBase[j];
      const Vector leftRe = row[2 * p];
      const Vector leftIm = row[2 * p + 1];
      const int left = NonZeroLanes<L>(leftRe, leftIm);
      if (left == 0) continue;
      if (left != Lanes<L>::kAll) return false;
      for (int u = 0; u < used; ++u) {
        // Subtracts left times entry over pivot, the division done as a product with the conjugate
        // pivot over its squared magnitude. For a product of 4 and a pivot of 2i, re is 0 and im
        // is -8; divided by 4 this gives -2i.
        const Vector tRe = leftRe * entryRe[u] - leftIm * entryIm[u];
        const Vector tIm = leftRe * entryIm[u] + leftIm * entryRe[u];
        Vector* x = row + 2 * pivotColumns[u];
        const Vector re = tRe * pivotRe + tIm * pivotIm;
        const Vector im = tIm * pivotRe - tRe * pivotIm;
        if constexpr (Wide && L == 2) {
          using Quad = base::DoubleQuad;
          // Real and imaginary parts share the divisor of their lane, so it is repeated for the
          // upper half.
          const Quad q = Quad{re[0], re[1], im[0], im[1]} / Quad{divisor[0], divisor[1], divisor[0], divisor[1]};
          x[0] -= Vector{q[0], q[1]};
          x[1] -= Vector{q[2], q[3]};
        } else {
          x[0] -= re / divisor;
          x[1] -= im / divisor;
        }
      }
      const int place = lists.RowPlace[j];
      if (place != 0) {
        // The row's diagonal may just have changed, and the next pivot check reads its square. The
        // pointer already stands at the row, so only the column is added.
        const int e = 2 * order[place];
        square[place] = row[e] * row[e] + row[e + 1] * row[e + 1];
      }
    }
  }
  return true;
}

// AssembleAndReduce for L points at the ratios given (each as the record holds it).
template <int L, bool Wide>
inline __attribute__((always_inline)) bool AssembleAndReduceLanes(ac_record::AcCircuitRecord& record, AcAnalysis& analysis,
                                                                  const double (&ratios)[L], PointLanes<L>& lanes) {
  using Vector = typename Lanes<L>::Vector;
  double ratio[L];
  // A ratio of 0 or below is computed at the smallest positive Real6, but the record later
  // receives the ratio as given.
  for (int i = 0; i < L; ++i) ratio[i] = ratios[i] > 0.0 ? ratios[i] : base::Real6::MinPositive();
  const int n = record.NodeCount;
  FastPoint& fast = FastPointOf(analysis);
  PointPlan& plan = fast.Plan;
  UpdatePointPlan(record, plan);
  PointProgram& program = fast.Program;
  if (!plan.DistinctOrder) return false;
  UpdatePointProgram(record, plan, program);
  if (!program.Valid) return false;
  const EliminationLists& lists = program.Lists;
  // With three nodes there is no elimination step, so lists are needed only above that.
  if (n > 3 && !(lists.Valid && lists.NodeCount == n)) return false;
  // Checked after the update, since that may have rebuilt the program; the slots and dirty masks
  // held in lanes fit only the program, generation and stride they were set up for.
  if (lanes.Program != &program || lanes.Generation != program.Generation || lanes.Stride != program.Stride) {
    SetUp(program, lanes);
  }

  StampLanes<L>(record, plan, ratio, program, lanes);
  const int stride = program.Stride;
  Vector* work = reinterpret_cast<Vector*>(lanes.Work);
  int order[base::NodeLimit + 1];
  for (int k = 1; k <= n; ++k) order[k] = plan.Order[k - 1];
  if (n > 3) {
    // What the fill-in reaches, cleared at the next call whether this one ends
    // or not.
    for (int k = 1; k <= n - 1; ++k) lanes.Dirty[order[k]] |= lists.Pattern[order[k]];
    if (!ReduceLanes<L, Wide>(n, lists, order, work, stride)) return false;
  }

  const OutputPort& port = plan.Port;
  const int in = record.InputPlus;
  const int out = port.Plus;
  const double sign = port.Reversed ? -1.0 : 1.0;
  const int at[4] = {in * stride + in, in * stride + out, out * stride + in, out * stride + out};
  for (int lane = 0; lane < L; ++lane) {
    for (int y = 0; y < 4; ++y) {
      const double g = work[2 * at[y]][lane];
      const double b = work[2 * at[y] + 1][lane];
      // y12 and y21 carry the sign of the port, as AssembleAndReduce gives
      // them.
      lanes.G[lane][y] = y == 1 || y == 2 ? sign * g : g;
      lanes.B[lane][y] = y == 1 || y == 2 ? sign * b : b;
    }
  }
  // Reached only when every lane came through. The analysis and the record are left holding the
  // last ratio's result, along with the node order the swaps produced.
  for (int y = 0; y < 4; ++y) {
    analysis.BlockG.y[y] = lanes.G[L - 1][y];
    analysis.BlockB.y[y] = lanes.B[L - 1][y];
  }
  record.FrequencyRatio = ratios[L - 1];
  for (int k = 1; k <= n; ++k) record.NodeOrder[k - 1] = static_cast<std::uint8_t>(order[k]);
  if (n > 3) record.PivotPosition = lists.Best[3];
  return true;
}

// The templates are inlined into each of these wrappers, so the same steps are compiled once per
// instruction set. The wide ones may be entered only after WideDivisionAvailable has said yes.
bool PairNarrow(ac_record::AcCircuitRecord& record, AcAnalysis& analysis, const double (&ratios)[2], PointPair& pair) {
  return AssembleAndReduceLanes<2, false>(record, analysis, ratios, pair);
}

AC_WIDE_DIVISION bool PairWide(ac_record::AcCircuitRecord& record, AcAnalysis& analysis, const double (&ratios)[2],
                               PointPair& pair) {
  return AssembleAndReduceLanes<2, true>(record, analysis, ratios, pair);
}

AC_WIDE_DIVISION bool QuadWide(ac_record::AcCircuitRecord& record, AcAnalysis& analysis, const double (&ratios)[4],
                               PointQuad& quad) {
  return AssembleAndReduceLanes<4, true>(record, analysis, ratios, quad);
}

}  // namespace

bool AssembleAndReducePair(ac_record::AcCircuitRecord& record, AcAnalysis& analysis, double first, double second,
                           PointPair& pair) {
  const double ratios[2] = {first, second};
  return WideDivisionAvailable() ? PairWide(record, analysis, ratios, pair)
                                 : PairNarrow(record, analysis, ratios, pair);
}

bool AssembleAndReduceQuad(ac_record::AcCircuitRecord& record, AcAnalysis& analysis, const double (&ratios)[4],
                           PointQuad& quad) {
  // Four lanes have no narrow form: without wide division this returns false and touches nothing,
  // which looks the same to the caller as a departure from the pivot order.
  return WideDivisionAvailable() && QuadWide(record, analysis, ratios, quad);
}

bool QuadsAvailable() { return WideDivisionAvailable(); }

void AllowFourLanes(bool allowed) { WideDivisionAllowed().store(allowed ? 1 : 0); }

}  // namespace ac
