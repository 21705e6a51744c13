#include "tools/export/ground_paths.h"

#include <algorithm>
#include <array>

#include "ac_record/element_kinds.h"

namespace circuit_export {

namespace {

// Nodes joined into groups; each group is named by its lowest node.
class NodeGroups {
 public:
  NodeGroups() {
    for (int n = 0; n <= base::NodeLimit; ++n) parent_[n] = n;
  }
  void Join(int a, int b) {
    a = Root(a);
    b = Root(b);
    if (a != b) parent_[std::max(a, b)] = std::min(a, b);
  }
  int Root(int n) {
    while (parent_[n] != n) n = parent_[n] = parent_[parent_[n]];
    return n;
  }
  // A node that some element or port names; ngspice sees no other.
  void Touch(int n) { touched_[n] = true; }
  bool Touched(int n) const { return touched_[n]; }

 private:
  int parent_[base::NodeLimit + 1];
  bool touched_[base::NodeLimit + 1] = {};
};

using ac_record::AcCircuitRecord;

// Every terminal of the elements in use, and the ports.
void TouchElements(const AcCircuitRecord& r, NodeGroups& g) {
  for (const ac_record::AcKindRow& row : ac_record::kAcKinds) {
    const int count = ac_record::ElementsInUse(r, row.kind);
    for (ac_record::Terminal terminal : row.terminals) {
      if (terminal == nullptr) continue;
      for (int i = 1; i <= count; ++i) g.Touch((r.*terminal)(i));
    }
  }
  for (int n : {int{r.InputPlus}, int{r.InputMinus}, int{r.OutputPlus}, int{r.OutputMinus}}) g.Touch(n);
}

// What element i of each kind joins by a current at any frequency (`dc` false) or
// at DC (`dc` true): what conducts at DC is resistors, inductors, the op amps'
// input and output resistances and the resistive pad of a lossy line.

void JoinResistor(const AcCircuitRecord& r, int i, bool, NodeGroups& g) {
  if (r.ResistorConductance(i) != 0.0) g.Join(r.ResistorNodeA(i), r.ResistorNodeB(i));
}
void JoinCapacitor(const AcCircuitRecord& r, int i, bool dc, NodeGroups& g) {
  if (!dc && r.CapacitorSusceptance(i) != 0.0) g.Join(r.CapacitorNodeA(i), r.CapacitorNodeB(i));
}
void JoinInductor(const AcCircuitRecord& r, int i, bool, NodeGroups& g) { g.Join(r.InductorNodeB(i), r.InductorNodeE(i)); }
// A mutual inductance joins what its inductors join.
void JoinMutual(const AcCircuitRecord&, int, bool, NodeGroups&) {}
void JoinLine(const AcCircuitRecord& r, int i, bool dc, NodeGroups& g) {
  // Each port of a line carries a current in at its plus node and out at its
  // minus node; the pad of a lossy line joins the end's two nodes at DC too.
  if (!dc) g.Join(r.LineBeginPlus(i), r.LineBeginMinus(i));
  if (!dc || r.LineAttenuation(i) != 0.0) g.Join(r.LineEndPlus(i), r.LineEndMinus(i));
}
void JoinOpAmp(const AcCircuitRecord& r, int i, bool, NodeGroups& g) {
  g.Join(r.AmpPlusInput(i), r.AmpMinusInput(i));
  g.Join(r.AmpOutput(i), r.AmpCommon(i));
}
void JoinTransistor(const AcCircuitRecord& r, int i, bool dc, NodeGroups& g) {
  if (dc) return;
  g.Join(r.TransistorB(i), r.TransistorE(i));
  g.Join(r.TransistorC(i), r.TransistorE(i));
}
void JoinSource(const AcCircuitRecord& r, int i, bool dc, NodeGroups& g) {
  if (!dc) g.Join(r.SourceOutputPlus(i), r.SourceOutputMinus(i));
}

using ac_record::AcKind;

struct Joiner {
  AcKind kind;
  void (*join)(const AcCircuitRecord& r, int i, bool dc, NodeGroups& g);
};

constexpr std::array<Joiner, ac_record::kAcKindCount> kJoiners{{
    {AcKind::Resistor, &JoinResistor},
    {AcKind::Capacitor, &JoinCapacitor},
    {AcKind::Inductor, &JoinInductor},
    {AcKind::Mutual, &JoinMutual},
    {AcKind::Line, &JoinLine},
    {AcKind::OpAmp, &JoinOpAmp},
    {AcKind::Transistor, &JoinTransistor},
    {AcKind::Source, &JoinSource},
}};
static_assert(ac_record::CoversEveryAcKind(kJoiners));

void JoinElements(const AcCircuitRecord& r, bool dc, NodeGroups& g) {
  for (const Joiner& joiner : kJoiners) {
    for (int i = 1; i <= ac_record::ElementsInUse(r, joiner.kind); ++i) joiner.join(r, i, dc, g);
  }
}

// The lowest node of each group of the nodes ngspice sees that does not hold the
// ground.
int Unreached(const ac_record::AcCircuitRecord& r, NodeGroups& g, int* lowest) {
  bool seen[base::NodeLimit + 1] = {};
  for (int n = 1; n <= r.NodeCount; ++n) {
    if (g.Touched(n)) seen[g.Root(n)] = true;
  }
  int count = 0;
  const int ground = g.Root(r.InputMinus);
  for (int n = 1; n <= r.NodeCount; ++n) {
    if (seen[n] && g.Root(n) == n && n != ground) lowest[count++] = n;
  }
  return count;
}

}  // namespace

GroundPaths FindGroundPaths(const ac_record::AcCircuitRecord& r) {
  GroundPaths paths;
  NodeGroups ac;
  TouchElements(r, ac);
  JoinElements(r, false, ac);
  ac.Join(r.InputPlus, r.InputMinus);
  ac.Join(r.OutputPlus, r.OutputMinus);
  paths.floatingCount = Unreached(r, ac, paths.floating);

  NodeGroups dc;
  TouchElements(r, dc);
  JoinElements(r, true, dc);
  for (int k = 0; k < paths.floatingCount; ++k) dc.Join(paths.floating[k], r.InputMinus);
  paths.dcOnlyCount = Unreached(r, dc, paths.dcOnly);
  return paths;
}

}  // namespace circuit_export
