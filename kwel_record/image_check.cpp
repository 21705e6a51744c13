#include "kwel_record/image_check.h"

#include <cstdio>
#include <string_view>

namespace kwel_record {

namespace {

constexpr std::string_view kKinds = "ERCLMOTID";
constexpr std::string_view kNonlinearKinds = "DOT";
constexpr int kColourLimit = 15;

bool IsOneOf(char c, std::string_view letters) { return letters.find(c) != std::string_view::npos; }

struct Checker {
  const CircuitRecord& rec;
  std::string& why;

  bool Fail(const char* text) {
    why = text;
    return false;
  }

  // A problem of element k of a kind, e.g. "R3: node 7 is not a node of the circuit".
  bool FailElement(char kind, int k, const char* text, int value = -1) {
    char buffer[96];
    if (value >= 0) {
      std::snprintf(buffer, sizeof buffer, "%c%d: %s %d", kind, k, text, value);
    } else {
      std::snprintf(buffer, sizeof buffer, "%c%d: %s", kind, k, text);
    }
    why = buffer;
    return false;
  }

  bool InRange(int value, int low, int high) const { return value >= low && value <= high; }

  // Entries 1..count of every list must name a node of the circuit.
  bool Nodes(char kind, int count, std::initializer_list<const NodeList*> lists) {
    for (const NodeList* list : lists) {
      for (int k = 1; k <= count; ++k) {
        const int node = (*list)(k);
        if (!InRange(node, 1, rec.NodeCount)) {
          return FailElement(kind, k, "names a node outside the circuit:", node);
        }
      }
    }
    return true;
  }

  bool Run() {
    if (!InRange(rec.NodeCount, 2, ListSize)) return Fail("node count outside 2..50");
    if (!InRange(rec.ReferenceNode, 1, rec.NodeCount)) return Fail("reference node is not a node of the circuit");
    if (!InRange(rec.ScopeNode1, 1, rec.NodeCount) || !InRange(rec.ScopeNode2, 1, rec.NodeCount)) {
      return Fail("scope node is not a node of the circuit");
    }
    for (char kind : kKinds) {
      const int count = ElementCount(rec, kind);
      if (count > ListSize) {
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, "%c: more than 50 elements", kind);
        return Fail(buffer);
      }
    }
    if (rec.KindCount > KindLimit) return Fail("more than 9 element kinds");
    for (int i = 1; i <= rec.KindCount; ++i) {
      if (!IsOneOf(rec.ElementOrder(i), kKinds)) return Fail("unknown element kind in the kind list");
    }
    if (rec.NonlinearKindCount > NonlinearKindLimit) return Fail("more than 3 nonlinear kinds");
    for (int i = 1; i <= rec.NonlinearKindCount; ++i) {
      if (!IsOneOf(NonlinearKind(rec, i), kNonlinearKinds)) return Fail("unknown nonlinear kind");
    }
    if (rec.UsedElements.length > 10) return Fail("used-elements string too long");
    for (int i = 0; i < rec.UsedElements.Length(); ++i) {
      if (!IsOneOf(rec.UsedElements[i], kKinds)) return Fail("unknown element kind among the used elements");
    }
    if (rec.DrawColour > kColourLimit) return Fail("drawing colour above 15");
    // Entry stores these steps above 0, or leaves them 0 until they are first
    // asked; a negative one would run time backwards.
    if (double(rec.IntegrationStep) < 0.0) return Fail("negative integration step");
    if (double(rec.TimePerPixel) < 0.0) return Fail("negative time per pixel");
    if (double(rec.ScopeStep) < 0.0) return Fail("negative scope step");

    if (!Nodes('R', rec.ResistorCount, {&rec.ResistorNodeA, &rec.ResistorNodeB})) return false;
    if (!Nodes('C', rec.CapacitorCount, {&rec.CapacitorNodeA, &rec.CapacitorNodeB})) return false;
    if (!Nodes('L', rec.InductorCount, {&rec.InductorNodeB, &rec.InductorNodeE})) return false;
    if (!Nodes('O', rec.OpAmpCount, {&rec.OpAmpMinusInput, &rec.OpAmpPlusInput, &rec.OpAmpOutput, &rec.OpAmpCommon})) return false;
    if (!Nodes('T', rec.TransistorCount, {&rec.TransistorCollector, &rec.TransistorBase, &rec.TransistorEmitter})) return false;
    if (!Nodes('I', rec.VccsCount, {&rec.VccsPlusControl, &rec.VccsMinusControl, &rec.VccsPlusOutput, &rec.VccsMinusOutput})) return false;
    if (!Nodes('E', rec.SourceCount, {&rec.SourcePlusNode, &rec.SourceMinusNode})) return false;
    if (!Nodes('D', rec.DiodeCount, {&rec.DiodeAnode, &rec.DiodeCathode})) return false;

    // A coupling names inductors by number.  After an inductor is removed the
    // program may keep (and save) a coupling that still names the old last
    // number, whose list entries are left as they were; so a number counts as
    // long as it lies within the lists and its entry names nodes of the circuit.
    for (int k = 1; k <= rec.CouplingCount; ++k) {
      for (int inductor : {int{rec.CouplingInductorA(k)}, int{rec.CouplingInductorB(k)}}) {
        if (!InRange(inductor, 1, ListSize)) return FailElement('M', k, "names no inductor:", inductor);
        if (!InRange(rec.InductorNodeB(inductor), 1, rec.NodeCount) || !InRange(rec.InductorNodeE(inductor), 1, rec.NodeCount)) {
          return FailElement('M', k, "names an inductor with a node outside the circuit:", inductor);
        }
      }
    }
    for (int k = 1; k <= rec.SourceCount; ++k) {
      if (!InRange(rec.SourceType(k), '1', '9')) return FailElement('E', k, "unknown waveform");
    }
    // The limiter divides by the range between the limits; entry always keeps U-
    // below U+.  A working gain of 0 is taken as the entered gain at the start of
    // a run, so it is accepted.
    for (int k = 1; k <= rec.OpAmpCount; ++k) {
      if (!(double(rec.OpAmpUpperLimit(k)) > double(rec.OpAmpLowerLimit(k)))) {
        return FailElement('O', k, "has its lower limit not below the upper one");
      }
    }
    for (int k = 1; k <= rec.TransistorCount; ++k) {
      const char type = rec.TransistorType(k);
      if (!InRange(type, '1', '6')) return FailElement('T', k, "unknown transistor type");
      if (type >= '3' && !InRange(rec.TransistorSubstrate(k), 1, rec.NodeCount)) {
        return FailElement('T', k, "substrate outside the circuit:", rec.TransistorSubstrate(k));
      }
    }
    return true;
  }
};

}  // namespace

bool CheckKwelImage(const CircuitRecord& image, std::string& why) {
  Checker checker{image, why};
  return checker.Run();
}

}  // namespace kwel_record
