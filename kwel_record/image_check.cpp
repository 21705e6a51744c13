#include "kwel_record/image_check.h"

#include <array>
#include <cstdio>
#include <optional>

#include "kwel_record/element_kinds.h"

namespace kwel_record {

namespace {

constexpr int kColourLimit = 15;

bool IsKind(char c) { return KwelKindOfLetter(c).has_value(); }
bool IsNonlinearKind(char c) {
  const std::optional<KwelKind> kind = KwelKindOfLetter(c);
  return kind && Row(*kind).nonlinear;
}

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// The order in which the terminals and then the kinds' own checks are visited, so
// that a file with several faults is refused with the same one named first.
struct CheckStep {
  KwelKind kind;
};
constexpr std::array<CheckStep, kKwelKindCount> kTerminalOrder{{
    {KwelKind::Resistor}, {KwelKind::Capacitor}, {KwelKind::Inductor}, {KwelKind::Coupling}, {KwelKind::OpAmp},
    {KwelKind::Transistor}, {KwelKind::Vccs}, {KwelKind::Source}, {KwelKind::Diode},
}};
constexpr std::array<CheckStep, kKwelKindCount> kElementCheckOrder{{
    {KwelKind::Coupling}, {KwelKind::Source}, {KwelKind::OpAmp}, {KwelKind::Transistor}, {KwelKind::Resistor},
    {KwelKind::Capacitor}, {KwelKind::Inductor}, {KwelKind::Vccs}, {KwelKind::Diode},
}};
static_assert(NamesEveryKwelKindOnce(kTerminalOrder) && NamesEveryKwelKindOnce(kElementCheckOrder));

// A problem of element k of a kind, e.g. "R3: node 7 is not a node of the circuit".
bool FailElement(std::string& why, char kind, int k, const char* text, int value = -1) {
  char buffer[96];
  if (value >= 0) {
    std::snprintf(buffer, sizeof buffer, "%c%d: %s %d", kind, k, text, value);
  } else {
    std::snprintf(buffer, sizeof buffer, "%c%d: %s", kind, k, text);
  }
  why = buffer;
  return false;
}

struct Checker {
  const CircuitRecord& rec;
  std::string& why;

  bool Fail(const char* text) {
    why = text;
    return false;
  }

  bool FailElement(char kind, int k, const char* text, int value = -1) {
    return kwel_record::FailElement(why, kind, k, text, value);
  }

  // Entries 1..count of every list must name a node of the circuit.
  bool Nodes(const KwelKindRow& row) {
    const int count = rec.*row.count;
    for (Terminal terminal : row.terminals) {
      if (terminal == nullptr) continue;
      const NodeList& list = rec.*terminal;
      for (int k = 1; k <= count; ++k) {
        const int node = list(k);
        if (!InRange(node, 1, rec.NodeCount)) {
          return FailElement(row.letter, k, "names a node outside the circuit:", node);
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
    for (const KwelKindRow& row : kKwelKinds) {
      const int count = rec.*row.count;
      if (count > ListSize) {
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, "%c: more than 50 elements", row.letter);
        return Fail(buffer);
      }
    }
    if (rec.KindCount > KindLimit) return Fail("more than 9 element kinds");
    for (int i = 1; i <= rec.KindCount; ++i) {
      if (!IsKind(rec.ElementOrder(i))) return Fail("unknown element kind in the kind list");
    }
    if (rec.NonlinearKindCount > NonlinearKindLimit) return Fail("more than 3 nonlinear kinds");
    for (int i = 1; i <= rec.NonlinearKindCount; ++i) {
      if (!IsNonlinearKind(NonlinearKind(rec, i))) return Fail("unknown nonlinear kind");
    }
    if (rec.UsedElements.length > 10) return Fail("used-elements string too long");
    for (int i = 0; i < rec.UsedElements.Length(); ++i) {
      if (!IsKind(rec.UsedElements[i])) return Fail("unknown element kind among the used elements");
    }
    if (rec.DrawColour > kColourLimit) return Fail("drawing colour above 15");
    // Entry stores these steps above 0, or leaves them 0 until they are first
    // asked; a negative one would run time backwards.
    if (double(rec.IntegrationStep) < 0.0) return Fail("negative integration step");
    if (double(rec.TimePerPixel) < 0.0) return Fail("negative time per pixel");
    if (double(rec.ScopeStep) < 0.0) return Fail("negative scope step");

    for (CheckStep step : kTerminalOrder) {
      if (!Nodes(Row(step.kind))) return false;
    }
    for (CheckStep step : kElementCheckOrder) {
      const KwelKindRow& row = Row(step.kind);
      if (row.check != nullptr && !row.check(rec, rec.*row.count, why)) return false;
    }
    return true;
  }
};

}  // namespace

// A coupling names inductors by number.  After an inductor is removed the program
// may keep (and save) a coupling that still names the old last number, whose list
// entries are left as they were; so a number counts as long as it lies within the
// lists and its entry names nodes of the circuit.
bool CheckCouplings(const CircuitRecord& rec, int count, std::string& why) {
  for (int k = 1; k <= count; ++k) {
    for (int inductor : {int{rec.CouplingInductorA(k)}, int{rec.CouplingInductorB(k)}}) {
      if (!InRange(inductor, 1, ListSize)) return FailElement(why, 'M', k, "names no inductor:", inductor);
      if (!InRange(rec.InductorNodeB(inductor), 1, rec.NodeCount) || !InRange(rec.InductorNodeE(inductor), 1, rec.NodeCount)) {
        return FailElement(why, 'M', k, "names an inductor with a node outside the circuit:", inductor);
      }
    }
  }
  return true;
}

bool CheckWaveforms(const CircuitRecord& rec, int count, std::string& why) {
  for (int k = 1; k <= count; ++k) {
    if (!InRange(rec.SourceType(k), '1', '9')) return FailElement(why, 'E', k, "unknown waveform");
  }
  return true;
}

// The limiter divides by the range between the limits; entry always keeps U- below
// U+.  A working gain of 0 is taken as the entered gain at the start of a run, so it
// is accepted.
bool CheckOpAmpLimits(const CircuitRecord& rec, int count, std::string& why) {
  for (int k = 1; k <= count; ++k) {
    if (!(double(rec.OpAmpUpperLimit(k)) > double(rec.OpAmpLowerLimit(k)))) {
      return FailElement(why, 'O', k, "has its lower limit not below the upper one");
    }
  }
  return true;
}

bool CheckTransistorTypes(const CircuitRecord& rec, int count, std::string& why) {
  for (int k = 1; k <= count; ++k) {
    const char type = rec.TransistorType(k);
    if (!InRange(type, '1', '6')) return FailElement(why, 'T', k, "unknown transistor type");
    if (type >= '3' && !InRange(rec.TransistorSubstrate(k), 1, rec.NodeCount)) {
      return FailElement(why, 'T', k, "substrate outside the circuit:", rec.TransistorSubstrate(k));
    }
  }
  return true;
}

bool CheckKwelImage(const CircuitRecord& image, std::string& why) {
  Checker checker{image, why};
  return checker.Run();
}

}  // namespace kwel_record
