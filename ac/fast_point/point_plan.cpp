#include "ac/fast_point/point_plan.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "ac_record/frequency_unit.h"
#include "ac/reduce.h"

namespace ac {

namespace {

struct ByteRange {
  std::size_t first;
  std::size_t size;
};

// The record fields the analysis reads, as byte ranges of its image.  The kind
// order and the counts come first: the range of the typed transistor parameters
// depends on the transistor count.
int AnalysisRanges(const ac_record::AcCircuitRecord& r, ByteRange (&ranges)[8]) {
  const std::size_t transistors = std::min<std::size_t>(r.TransistorCount, ac_record::kElementLimit);
  int n = 0;
  ranges[n++] = {offsetof(ac_record::AcCircuitRecord, KindOrder), offsetof(ac_record::AcCircuitRecord, ChangeKindChosen) -
                                                           offsetof(ac_record::AcCircuitRecord, KindOrder)};
  ranges[n++] = {offsetof(ac_record::AcCircuitRecord, MeasurementFrequency), sizeof(base::Real6)};
  ranges[n++] = {offsetof(ac_record::AcCircuitRecord, InputPlus), 4};
  ranges[n++] = {offsetof(ac_record::AcCircuitRecord, FrequencyUnit), 1};
  ranges[n++] = {offsetof(ac_record::AcCircuitRecord, ReferenceFrequency), sizeof(base::Real6)};
  ranges[n++] = {offsetof(ac_record::AcCircuitRecord, ResistorConductance),
                 offsetof(ac_record::AcCircuitRecord, TransistorParameterList) - offsetof(ac_record::AcCircuitRecord, ResistorConductance)};
  ranges[n++] = {offsetof(ac_record::AcCircuitRecord, TransistorParameterList), transistors * sizeof(ac_record::TransistorParameters)};
  ranges[n++] = {offsetof(ac_record::AcCircuitRecord, ResistorNodeA),
                 offsetof(ac_record::AcCircuitRecord, UnitLetters) - offsetof(ac_record::AcCircuitRecord, ResistorNodeA)};
  return n;
}

bool SameInputs(const ac_record::AcCircuitRecord& record, const PointPlan& plan) {
  const std::uint8_t* now = ac_record::ImageBytes(record);
  ByteRange ranges[8];
  const int count = AnalysisRanges(record, ranges);
  // The counts first: with them equal, the ranges of both images are the same.
  for (int i = 0; i < count; ++i) {
    if (std::memcmp(plan.Image + ranges[i].first, now + ranges[i].first, ranges[i].size) != 0) return false;
  }
  return true;
}

// Every node of an element can be coupled to every other of its nodes.
void Connect(PointPlan& plan, NodeMask nodes) {
  for (NodeMask rest = nodes; rest != 0;) plan.Rows[PopLowestNode(rest)] |= nodes;
}

int Count(std::uint8_t count) { return std::min<int>(count, ac_record::kElementLimit); }

// A node of 1..NodeLimit as its bit; anything else (which a checked record does
// not hold) as no node.
NodeMask Node(int node) { return node >= 1 && node <= base::NodeLimit ? NodeBit(node) : 0; }

void ConnectKind(char letter, const ac_record::AcCircuitRecord& r, PointPlan& plan) {
  auto inductor = [&](int l) {
    return l >= 1 && l <= ac_record::kElementLimit ? Node(r.InductorNodeB(l)) | Node(r.InductorNodeE(l)) : NodeMask{0};
  };
  switch (letter) {
    case 'R':
      for (int i = 1; i <= Count(r.ResistorCount); ++i) Connect(plan, Node(r.ResistorNodeA(i)) | Node(r.ResistorNodeB(i)));
      break;
    case 'C':
      for (int i = 1; i <= Count(r.CapacitorCount); ++i) {
        Connect(plan, Node(r.CapacitorNodeA(i)) | Node(r.CapacitorNodeB(i)));
      }
      break;
    case 'L':
      for (int i = 1; i <= Count(r.InductorCount); ++i) Connect(plan, inductor(i));
      break;
    case 'M': {
      for (int i = 1; i <= Count(r.MutualCount); ++i) {
        Connect(plan, inductor(r.CoupledInductorA(i)) | inductor(r.CoupledInductorB(i)));
      }
      const InductorGroups& groups = plan.Groups;
      for (int g = 0; g < groups.GroupCount; ++g) {
        NodeMask nodes = 0;
        for (int p = groups.Start[g]; p < groups.Start[g + 1]; ++p) nodes |= inductor(groups.Members[p]);
        Connect(plan, nodes);
      }
      break;
    }
    case 'O':
      for (int i = 1; i <= Count(r.AmpCount); ++i) {
        Connect(plan, Node(r.AmpPlusInput(i)) | Node(r.AmpMinusInput(i)) | Node(r.AmpOutput(i)) | Node(r.AmpCommon(i)));
      }
      break;
    case 'T':
      for (int i = 1; i <= Count(r.TransistorCount); ++i) {
        Connect(plan, Node(r.TransistorC(i)) | Node(r.TransistorB(i)) | Node(r.TransistorE(i)));
      }
      break;
    case 'I':
      for (int i = 1; i <= Count(r.SourceCount); ++i) {
        Connect(plan, Node(r.SourceControlPlus(i)) | Node(r.SourceControlMinus(i)) | Node(r.SourceOutputPlus(i)) |
                          Node(r.SourceOutputMinus(i)));
      }
      break;
    case 'V':
      for (int i = 1; i <= Count(r.LineCount); ++i) {
        Connect(plan, Node(r.LineBeginMinus(i)) | Node(r.LineEndPlus(i)) | Node(r.LineBeginPlus(i)) |
                          Node(r.LineEndMinus(i)));
      }
      break;
    default: break;
  }
}

void DerivePattern(const ac_record::AcCircuitRecord& r, PointPlan& plan) {
  std::fill(std::begin(plan.Rows), std::end(plan.Rows), NodeMask{0});
  const int kinds = std::min<int>(r.KindCount, sizeof r.KindOrder);
  for (int k = 1; k <= kinds; ++k) ConnectKind(r.KindOrder[k - 1], r, plan);

  // The folded output port: row Plus added to row Minus, then column Plus to
  // column Minus.
  const int n = r.NodeCount;
  const OutputPort& port = plan.Port;
  if (port.Minus != r.InputMinus) {
    plan.Rows[port.Minus] |= plan.Rows[port.Plus];
    for (int j = 1; j <= n; ++j) {
      if ((plan.Rows[j] & NodeBit(port.Plus)) != 0) plan.Rows[j] |= NodeBit(port.Minus);
    }
  }
  std::fill(std::begin(plan.Columns), std::end(plan.Columns), NodeMask{0});
  for (int row = 1; row <= n; ++row) {
    for (NodeMask columns = plan.Rows[row]; columns != 0;) plan.Columns[PopLowestNode(columns)] |= NodeBit(row);
  }
}

void DeriveValues(const ac_record::AcCircuitRecord& r, PointPlan& plan) {
  for (int i = 1; i <= Count(r.ResistorCount); ++i) plan.ResistorConductance[i - 1] = r.ResistorConductance(i);
  for (int i = 1; i <= Count(r.CapacitorCount); ++i) plan.CapacitorSusceptance[i - 1] = r.CapacitorSusceptance(i);
  for (int i = 1; i <= Count(r.InductorCount); ++i) {
    plan.InductorSusceptance[i - 1] = r.InductorSusceptance(i);
    plan.InductorQ[i - 1] = r.InductorQ(i);
  }
  for (int i = 1; i <= Count(r.MutualCount); ++i) {
    plan.MutualSelfA[i - 1] = r.MutualSelfA(i);
    plan.MutualSelfB[i - 1] = r.MutualSelfB(i);
    plan.MutualCoupling[i - 1] = r.MutualCoupling(i);
  }
  for (int i = 1; i <= Count(r.SourceCount); ++i) plan.SourceTransconductance[i - 1] = r.SourceTransconductance(i);
  for (int i = 1; i <= Count(r.LineCount); ++i) {
    plan.Line[i - 1] = LineFactorsOf(r.LineAttenuation(i));
    plan.LineAngle[i - 1] = r.LineAngle(i);
    plan.LineAdmittance[i - 1] = r.LineAdmittance(i);
  }
  for (int i = 1; i <= Count(r.TransistorCount); ++i) {
    const ac_record::TransistorParameters& typed = r.TransistorParameterList(i);
    for (int k = 0; k < 4; ++k) {
      plan.TypedG[i - 1][k] = typed.G[k];
      plan.TypedB[i - 1][k] = typed.B[k];
    }
  }
  plan.ReferenceFrequency = r.ReferenceFrequency;
  plan.MeasurementFrequency = r.MeasurementFrequency;
  plan.MegahertzPerUnit = ac_record::MegahertzPerUnit(r.FrequencyUnit);
}

}  // namespace

void UpdatePointPlan(const ac_record::AcCircuitRecord& record, PointPlan& plan) {
  if (plan.Valid && SameInputs(record, plan)) return;
  std::memcpy(plan.Image, ac_record::ImageBytes(record), sizeof plan.Image);
  plan.Port = ChooseOutputPort(record);
  ArrangeNodes(record, plan.Port, plan.Order);
  UpdateInductorGroups(record, plan.Groups);
  DeriveValues(record, plan);
  DerivePattern(record, plan);
  // The reduction follows the pattern by node; it needs the positions
  // 1..NodeCount-1 to hold distinct nodes, as they do for every checked record.
  NodeMask seen = 0;
  plan.DistinctOrder = true;
  for (int k = 1; k < record.NodeCount; ++k) {
    const NodeMask bit = Node(plan.Order[k - 1]);
    if (bit == 0 || (seen & bit) != 0) plan.DistinctOrder = false;
    seen |= bit;
  }
  plan.Valid = true;
  ++plan.Generation;
}

}  // namespace ac
