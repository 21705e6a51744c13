// The stamps of one point from the point program: the values of the point into
// the slots, their negations, then every written entry as its constant prefix plus
// the values added after it, and the folding of the output port.  Each value is
// computed with the operations the element stamps use, so every entry gets the
// same bits as in the plain analysis.
#include <cstddef>

#include "ac/line_stamp.h"
#include "ac/fast_point/point_program.h"
#include "ac/transistor_tables.h"
#include "base/simd.h"

namespace ac {

namespace {

using Pair = base::DoublePair;

void FourTerminalSlots(const double* y, double* s) {
  for (int k = 0; k < 9; ++k) s[k] = y[k];
  s[9] = y[6] + y[7] + y[8];
  s[10] = y[4] + y[5] + y[8];
  s[11] = y[4] + y[5] + y[6] + y[7] + y[8];
  s[12] = y[2] + y[3];
  s[13] = y[1] + y[3];
  s[14] = y[1] + y[2] + y[3];
}

void ThreeTerminalSlots(const double* y, double* s) {
  for (int k = 0; k < 4; ++k) s[k] = y[k];
  s[4] = y[2] + y[3];
  s[5] = y[1] + y[3];
  s[6] = y[1] + y[2] + y[3];
}

}  // namespace

void ComputePointValues(const ac_record::AcCircuitRecord& record, const PointPlan& plan, double ratio, PointProgram& p) {
  double* v = p.Values;
  for (int i = 0; i < p.CapacitorCount; ++i) v[p.CapacitorSlot + i] = p.Capacitor[i] * ratio;
  for (int i = 0; i < p.InductorCount; ++i) {
    const double susceptance = p.InductorB[i] / ratio;
    v[p.InductorSlot + 2 * i] = susceptance;
    v[p.InductorSlot + 2 * i + 1] = -susceptance / p.InductorQ[i];
  }
  for (int i = 0; i < p.MutualCount; ++i) {
    const double sA = p.MutualA[i] / ratio;
    const double sB = p.MutualB[i] / ratio;
    const double x = -p.MutualC[i] / ratio;
    const double block[9] = {sB, -x, -x, sA, x, -sA, x, -sA, sA};
    FourTerminalSlots(block, v + p.MutualSlot + 15 * i);
  }
  for (int i = 0; i < p.CorrectionCount; ++i) v[p.CorrectionSlot + i] = p.Correction[i] / ratio;
  for (int i = 0; i < p.TransistorCount; ++i) {
    double b[4];
    if (p.TransistorTyped[i]) {
      for (int k = 0; k < 4; ++k) {
        b[k] = CarriedSusceptance(p.TransistorB[i][k], ratio, plan.ReferenceFrequency, plan.MeasurementFrequency,
                                  record.FrequencyUnit);
      }
    } else {
      for (int k = 0; k < 4; ++k) b[k] = p.TransistorB[i][k] * ratio;
    }
    ThreeTerminalSlots(b, v + p.TransistorSlot + 7 * i);
  }
  const double angleScale = ratio * plan.MegahertzPerUnit;
  for (int i = 0; i < p.LineCount; ++i) {
    const LineAdmittances y = ComputeLineWith(p.Line[i], p.LineAngle[i] * angleScale, p.LineAdmittance[i]);
    const double g[9] = {y.SelfRe, y.MutualRe, y.MutualRe, y.SelfRe, -y.SelfRe, -y.MutualRe, -y.SelfRe, -y.MutualRe,
                         y.SelfRe};
    const double b[9] = {y.SelfIm, y.MutualIm, y.MutualIm, y.SelfIm, -y.SelfIm, -y.MutualIm, -y.SelfIm, -y.MutualIm,
                         y.SelfIm};
    FourTerminalSlots(g, v + p.LineSlot + 30 * i);
    FourTerminalSlots(b, v + p.LineSlot + 30 * i + 15);
  }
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

  ComputePointValues(record, plan, ratio, p);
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
