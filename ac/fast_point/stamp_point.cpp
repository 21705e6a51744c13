// The stamps of one point from the point program: the values of the point into
// the slots, their negations, then every written entry as its constant prefix plus
// the values added after it, and the folding of the output port.  Each value is
// computed by the element's own description (element_stamps.h), which the plain
// analysis runs too, so every entry gets the same bits as in the plain analysis.
#include <cstddef>

#include "ac/fast_point/block_slots.h"
#include "ac/fast_point/point_program.h"
#include "ac/kind_stamps.h"
#include "base/simd.h"

namespace ac {

namespace {

using Pair = base::DoublePair;

}  // namespace

void ComputePointValues(const PointPlan& plan, double ratio, PointProgram& p) {
  const Frequency f{ratio, plan.ReferenceFrequency, plan.MeasurementFrequency, plan.MegahertzPerUnit};
  double* v = p.Values;
  ForEachStamp(AllStamps{}, [&]<class Kind>() {
    constexpr int per = KindSlotCount<Kind, true>();
    if constexpr (per > 0) {
      const KindInputs<Kind>& inputs = InputsOf<Kind>(plan.Inputs);
      double* s = v + p.PointSlot[kStampIndex<Kind>];
      for (int e = 0, count = p.ElementCount[kStampIndex<Kind>]; e < count; ++e, s += per) {
        double values[KindValueCount<Kind>()];
        Kind::Values(inputs.Input[e], f, values);
        FillKindSlots<Kind, true>(values, s);
      }
    }
  });
  // x - v is x + (-v) for every number v; a NaN v is what the subtraction gives.
  for (int i = 0; i < p.NegatedCount; ++i) {
    const double value = v[p.Negated[i]];
    v[p.NegatedFirst + i] = value != value ? value : -value;
  }
}

void StampPoint(const ac_record::AcCircuitRecord& record, const PointPlan& plan, double ratio, PointProgram& p) {
  const int n = record.NodeCount;
  const int stride = p.Stride;
  Pair* work = reinterpret_cast<Pair*>(p.Work);
  // What the reduction of the last point filled in and no stamp writes now.
  for (int r = 1; r <= n; ++r) {
    for (NodeMask stale = p.Dirty[r] & ~p.Written[r]; stale != 0;) work[r * stride + PopLowestNode(stale)] = Pair{0.0, 0.0};
    p.Dirty[r] = p.Written[r];
  }

  ComputePointValues(plan, ratio, p);
  const double* v = p.Values;
  const std::uint16_t* op = p.Ops;
  int l = 0;
  for (int g = 0; g < p.GroupCount; ++g) {
    const int size = p.GroupSize[g];
    for (const int end = p.GroupEnd[g]; l < end; ++l, op += size) {
      double x = p.LanePrefix[l];
      for (int k = 0; k < size; ++k) x += v[op[k]];
      p.Work[p.LaneAt[l]] = x;
    }
  }

  // Row Plus added to row Minus, then column Plus to column Minus, both parts;
  // entries neither holds stay +0.
  if (p.FoldColumns != 0 || p.FoldRows != 0) {
    const int plus = plan.Port.Plus;
    const int minus = plan.Port.Minus;
    for (NodeMask columns = p.FoldColumns; columns != 0;) {
      const int c = PopLowestNode(columns);
      work[minus * stride + c] += work[plus * stride + c];
    }
    for (NodeMask rows = p.FoldRows; rows != 0;) {
      const int r = PopLowestNode(rows);
      work[r * stride + minus] += work[r * stride + plus];
    }
  }
}

}  // namespace ac
