#include "tools/export/ground_paths.h"

#include <algorithm>
#include <initializer_list>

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

// The node numbers of the elements of a kind: n arrays of NodeCount-checked bytes.
void TouchAll(NodeGroups& g, int count, std::initializer_list<const ac_record::NodeList*> lists) {
  for (const ac_record::NodeList* list : lists) {
    for (int i = 1; i <= count; ++i) g.Touch((*list)(i));
  }
}

void TouchElements(const ac_record::AcCircuitRecord& r, NodeGroups& g) {
  TouchAll(g, ac_record::ElementsInUse(r, 'R'), {&r.ResistorNodeA, &r.ResistorNodeB});
  TouchAll(g, ac_record::ElementsInUse(r, 'C'), {&r.CapacitorNodeA, &r.CapacitorNodeB});
  TouchAll(g, ac_record::ElementsInUse(r, 'L'), {&r.InductorNodeB, &r.InductorNodeE});
  TouchAll(g, ac_record::ElementsInUse(r, 'O'), {&r.AmpPlusInput, &r.AmpMinusInput, &r.AmpOutput, &r.AmpCommon});
  TouchAll(g, ac_record::ElementsInUse(r, 'I'),
           {&r.SourceControlPlus, &r.SourceControlMinus, &r.SourceOutputPlus, &r.SourceOutputMinus});
  TouchAll(g, ac_record::ElementsInUse(r, 'T'), {&r.TransistorC, &r.TransistorB, &r.TransistorE});
  TouchAll(g, ac_record::ElementsInUse(r, 'V'), {&r.LineBeginPlus, &r.LineBeginMinus, &r.LineEndPlus, &r.LineEndMinus});
  for (int n : {int{r.InputPlus}, int{r.InputMinus}, int{r.OutputPlus}, int{r.OutputMinus}}) g.Touch(n);
}

// Joins what every element joins by a current at any frequency (`dc` false) or at
// DC (`dc` true): what conducts at DC is resistors, inductors, the op amps' input
// and output resistances and the resistive pad of a lossy line.
void JoinElements(const ac_record::AcCircuitRecord& r, bool dc, NodeGroups& g) {
  for (int i = 1; i <= ac_record::ElementsInUse(r, 'R'); ++i) {
    if (r.ResistorConductance(i) != 0.0) g.Join(r.ResistorNodeA(i), r.ResistorNodeB(i));
  }
  for (int i = 1; i <= ac_record::ElementsInUse(r, 'C'); ++i) {
    if (!dc && r.CapacitorSusceptance(i) != 0.0) g.Join(r.CapacitorNodeA(i), r.CapacitorNodeB(i));
  }
  for (int i = 1; i <= ac_record::ElementsInUse(r, 'L'); ++i) g.Join(r.InductorNodeB(i), r.InductorNodeE(i));
  for (int i = 1; i <= ac_record::ElementsInUse(r, 'O'); ++i) {
    g.Join(r.AmpPlusInput(i), r.AmpMinusInput(i));
    g.Join(r.AmpOutput(i), r.AmpCommon(i));
  }
  for (int i = 1; i <= ac_record::ElementsInUse(r, 'I'); ++i) {
    if (!dc) g.Join(r.SourceOutputPlus(i), r.SourceOutputMinus(i));
  }
  for (int i = 1; i <= ac_record::ElementsInUse(r, 'T'); ++i) {
    if (dc) continue;
    g.Join(r.TransistorB(i), r.TransistorE(i));
    g.Join(r.TransistorC(i), r.TransistorE(i));
  }
  for (int i = 1; i <= ac_record::ElementsInUse(r, 'V'); ++i) {
    // Each port of a line carries a current in at its plus node and out at its
    // minus node; the pad of a lossy line joins the end's two nodes at DC too.
    if (!dc) g.Join(r.LineBeginPlus(i), r.LineBeginMinus(i));
    if (!dc || r.LineAttenuation(i) != 0.0) g.Join(r.LineEndPlus(i), r.LineEndMinus(i));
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
