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

// A node of 1..NodeLimit as its bit; anything else (which a checked record does
// not hold) as no node.
NodeMask Node(int node) { return node >= 1 && node <= base::NodeLimit ? NodeBit(node) : 0; }

template <class Kind>
struct ConnectKind {
  static void Run(const ElementSource& source, PointPlan& plan) {
    Kind::Each(source, [&](const typename Kind::Input&, const Terminals& terminals) {
      NodeMask nodes = 0;
      for (int k = 0; k < KindTerminalCount<Kind>(); ++k) nodes |= Node(terminals.node[k]);
      Connect(plan, nodes);
    });
  }
};

template <class Kind>
struct TakeInputs {
  static void Run(const ElementSource& source, PointPlan& plan) {
    KindInputs<Kind>& inputs = InputsOf<Kind>(plan.Inputs);
    inputs.Count = 0;
    Kind::Each(source, [&](const typename Kind::Input& input, const Terminals&) {
      inputs.Input[inputs.Count++] = input;
    });
  }
};

constexpr auto kConnectKinds = StampTable<ConnectKind>(AllStamps{});
constexpr auto kTakeInputs = StampTable<TakeInputs>(AllStamps{});

void DerivePattern(const ac_record::AcCircuitRecord& r, PointPlan& plan) {
  std::fill(std::begin(plan.Rows), std::end(plan.Rows), NodeMask{0});
  const ElementSource source{r, plan.Groups};
  const int kinds = std::min<int>(r.KindCount, sizeof r.KindOrder);
  for (int k = 1; k <= kinds; ++k) RunKind(kConnectKinds, r.KindOrder[k - 1], source, plan);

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
  ForEachStamp(AllStamps{}, [&]<class Kind>() { InputsOf<Kind>(plan.Inputs).Count = 0; });
  const ElementSource source{r, plan.Groups};
  const int kinds = std::min<int>(r.KindCount, sizeof r.KindOrder);
  for (int k = 1; k <= kinds; ++k) RunKind(kTakeInputs, r.KindOrder[k - 1], source, plan);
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
