/*
 * Decides whether a loaded record can be used, stopping at the first fault and describing it in
 * the caller's string. CheckAcImage tests the record-wide limits first, then the ports, then walks
 * the kind table and runs CheckKind for the kinds in use. CheckKind tests the count and terminals
 * common to the kinds and calls the row's own check for the rest. The order matters, because later
 * steps use NodeCount, KindCount and the element counts as bounds.
 */
#include "ac_record/image_check.h"

#include <utility>

#include "ac_record/element_kinds.h"
#include "ac_record/kind_letters.h"

namespace ac_record {

namespace {

// The result is false in every case, so a check can record its fault and leave in one return
// statement.
bool Fail(std::string& why, std::string text) {
  why = std::move(text);
  return false;
}

// Names an element for a message: 'L' and 3 give "L3".
std::string Element(char kind, int i) { return std::string(1, kind) + std::to_string(i); }

bool NodeFits(int node, int nodeCount) { return node >= 1 && node <= nodeCount; }

// The number is tested before it indexes the node lists. It is held against the list size, not
// InductorCount, so a number above the count passes when the nodes stored there fit.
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

bool CheckKind(const AcCircuitRecord& r, const AcKindRow& row, std::string& why) {
  const char kind = row.letter;
  const int count = ElementCount(r, kind);
  // This must come before the loop, since the count is the highest index read from the lists. A
  // count of 0 passes with nothing to check.
  if (count > kElementLimit) return Fail(why, std::string("count of ") + kind + " is " + std::to_string(count));
  const int n = r.NodeCount;
  for (int i = 1; i <= count; ++i) {
    for (Terminal terminal : row.terminals) {
      // Unused places are skipped; M has no terminals at all and goes straight to its own check.
      if (terminal == nullptr) continue;
      const int node = (r.*terminal)(i);
      if (!NodeFits(node, n)) return Fail(why, Element(kind, i) + " has node " + std::to_string(node));
    }
    if (row.check != nullptr && !row.check(r, i, why)) return false;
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
  // Both orientations are refused: input 1, 2 with output 2, 1 is the same pair. Sharing a single
  // node is allowed, as with input 1, 2 and output 3, 2.
  if ((ip == op && im == om) || (ip == om && im == op)) return Fail(why, "input and output are the same pair");
  return true;
}

}  // namespace

bool CheckInductorQ(const AcCircuitRecord& r, int i, std::string& why) {
  if (!(static_cast<double>(r.InductorQ(i)) > 0.0)) return Fail(why, Element('L', i) + " has a Q that is not above 0");
  return true;
}

bool CheckCoupledInductors(const AcCircuitRecord& r, int i, std::string& why) {
  return CheckInductorNodes(r, r.CoupledInductorA(i), 'M', i, why) &&
         CheckInductorNodes(r, r.CoupledInductorB(i), 'M', i, why);
}

bool CheckTransistorType(const AcCircuitRecord& r, int i, std::string& why) {
  const int type = r.TransistorType(i);
  if (type < 1 || type > 4) return Fail(why, Element('T', i) + " has type " + std::to_string(type));
  // Typed y-parameters are carried from MeasurementFrequency, which is typed
  // (above 0) with them.
  if (type == 4 && !(static_cast<double>(r.MeasurementFrequency) > 0.0)) {
    return Fail(why, Element('T', i) + " is typed but MeasurementFrequency is not above 0");
  }
  return true;
}

bool CheckAcImage(const AcCircuitRecord& r, std::string& why) {
  // Tested first because the port and element checks take NodeCount as the upper limit of a valid
  // node.
  if (r.NodeCount < 3 || r.NodeCount > NodeLimit) {
    return Fail(why, "NodeCount " + std::to_string(r.NodeCount) + " is outside 3.." + std::to_string(NodeLimit));
  }
  if (r.FrequencyUnit < 1 || r.FrequencyUnit > 3) {
    return Fail(why, "FrequencyUnit " + std::to_string(r.FrequencyUnit) + " is outside 1..3");
  }
  // Bounds the loop below, which reads KindOrder up to KindCount.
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
  for (const AcKindRow& row : kAcKinds) {
    const char kind = row.letter;
    // A kind found in either list is checked, so one listed in UsedElements but absent from
    // KindOrder is still covered.
    if ((KindInUse(r, kind) || used.find(kind) != std::string::npos) && !CheckKind(r, row, why)) return false;
  }
  // Success leaves no text from an earlier failure in the caller's string.
  why.clear();
  return true;
}

}  // namespace ac_record
