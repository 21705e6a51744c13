#include "ac_record/image_check.h"

#include <utility>

#include "ac_record/kind_letters.h"

namespace ac_record {

namespace {

using NodeArray = NodeList;

bool Fail(std::string& why, std::string text) {
  why = std::move(text);
  return false;
}

std::string Element(char kind, int i) { return std::string(1, kind) + std::to_string(i); }

// The node arrays of each kind (M has none: its two numbers name inductors).
struct NodeArrays {
  const NodeArray* list[4];
  int size;
};

NodeArrays NodesOf(const AcCircuitRecord& r, char kind) {
  switch (kind) {
    case 'R': return {{&r.ResistorNodeA, &r.ResistorNodeB}, 2};
    case 'C': return {{&r.CapacitorNodeA, &r.CapacitorNodeB}, 2};
    case 'L': return {{&r.InductorNodeB, &r.InductorNodeE}, 2};
    case 'O': return {{&r.AmpPlusInput, &r.AmpMinusInput, &r.AmpOutput, &r.AmpCommon}, 4};
    case 'T': return {{&r.TransistorC, &r.TransistorB, &r.TransistorE}, 3};
    case 'I': return {{&r.SourceControlPlus, &r.SourceControlMinus, &r.SourceOutputPlus, &r.SourceOutputMinus}, 4};
    case 'V': return {{&r.LineBeginMinus, &r.LineEndPlus, &r.LineBeginPlus, &r.LineEndMinus}, 4};
    default: return {{}, 0};
  }
}

bool NodeFits(int node, int nodeCount) { return node >= 1 && node <= nodeCount; }

bool CheckInductorNodes(const AcCircuitRecord& r, int inductor, char kind, int i, std::string& why) {
  if (inductor < 1 || inductor > kElementLimit) {
    return Fail(why, Element(kind, i) + " couples inductor " + std::to_string(inductor));
  }
  const int n = r.NodeCount;
  if (!NodeFits(r.InductorNodeB(inductor), n) || !NodeFits(r.InductorNodeE(inductor), n)) {
    return Fail(why, Element(kind, i) + " couples inductor " + std::to_string(inductor) + " whose nodes are outside");
  }
  return true;
}

bool CheckKind(const AcCircuitRecord& r, char kind, std::string& why) {
  const int count = ElementCount(r, kind);
  if (count > kElementLimit) return Fail(why, std::string("count of ") + kind + " is " + std::to_string(count));
  const int n = r.NodeCount;
  const NodeArrays arrays = NodesOf(r, kind);
  for (int i = 1; i <= count; ++i) {
    for (int a = 0; a < arrays.size; ++a) {
      const int node = (*arrays.list[a])(i);
      if (!NodeFits(node, n)) return Fail(why, Element(kind, i) + " has node " + std::to_string(node));
    }
    if (kind == 'T') {
      const int type = r.TransistorType(i);
      if (type < 1 || type > 4) return Fail(why, Element(kind, i) + " has type " + std::to_string(type));
      // Typed y-parameters are carried from MeasurementFrequency, which is typed
      // (above 0) with them.
      if (type == 4 && !(static_cast<double>(r.MeasurementFrequency) > 0.0)) {
        return Fail(why, Element(kind, i) + " is typed but MeasurementFrequency is not above 0");
      }
    }
    if (kind == 'L' && !(static_cast<double>(r.InductorQ(i)) > 0.0)) {
      return Fail(why, Element(kind, i) + " has a Q that is not above 0");
    }
    if (kind == 'M') {
      if (!CheckInductorNodes(r, r.CoupledInductorA(i), kind, i, why)) return false;
      if (!CheckInductorNodes(r, r.CoupledInductorB(i), kind, i, why)) return false;
    }
  }
  return true;
}

bool CheckPorts(const AcCircuitRecord& r, std::string& why) {
  const int n = r.NodeCount;
  const int ip = r.InputPlus, im = r.InputMinus, op = r.OutputPlus, om = r.OutputMinus;
  for (int node : {ip, im, op, om}) {
    if (!NodeFits(node, n)) return Fail(why, "port node " + std::to_string(node) + " is outside 1..NodeCount");
  }
  if (ip == im || op == om) return Fail(why, "a port joins a node to itself");
  if ((ip == op && im == om) || (ip == om && im == op)) return Fail(why, "input and output are the same pair");
  return true;
}

}  // namespace

bool CheckAcImage(const AcCircuitRecord& r, std::string& why) {
  if (r.NodeCount < 3 || r.NodeCount > NodeLimit) {
    return Fail(why, "NodeCount " + std::to_string(r.NodeCount) + " is outside 3.." + std::to_string(NodeLimit));
  }
  if (r.FrequencyUnit < 1 || r.FrequencyUnit > 3) {
    return Fail(why, "FrequencyUnit " + std::to_string(r.FrequencyUnit) + " is outside 1..3");
  }
  if (r.KindCount > sizeof r.KindOrder) return Fail(why, "KindCount " + std::to_string(r.KindCount) + " exceeds 9");
  for (int k = 1; k <= r.KindCount; ++k) {
    if (!IsKindLetter(r.KindOrder[k - 1])) return Fail(why, "KindOrder holds a letter that is no element kind");
  }
  const std::string used = r.UsedElements.Str();
  for (char letter : used) {
    if (!IsKindLetter(letter)) return Fail(why, "UsedElements holds a letter that is no element kind");
  }
  if (!CheckPorts(r, why)) return false;
  // The reference frequency is typed above 0; every analysis frequency is divided by
  // it, and the typed y-parameters are carried with it.
  if (!(static_cast<double>(r.ReferenceFrequency) > 0.0)) return Fail(why, "ReferenceFrequency is not above 0");
  // Rg and Rl are typed above 0; the two-port quantities divide by them.
  if (!(static_cast<double>(r.SourceResistance) > 0.0) || !(static_cast<double>(r.LoadResistance) > 0.0)) {
    return Fail(why, "SourceResistance or LoadResistance is not above 0");
  }
  // Only the kinds in use are visited by the analysis (KindOrder) and the dialogues
  // (KindOrder, UsedElements); the bytes of the others are never read.
  for (char kind : kKindLetters) {
    if ((KindInUse(r, kind) || used.find(kind) != std::string::npos) && !CheckKind(r, kind, why)) return false;
  }
  why.clear();
  return true;
}

}  // namespace ac_record
