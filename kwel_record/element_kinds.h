// The element kinds of the transient record, one row each: the letter, the name,
// its count byte, whether the engine iterates it (nonlinear), the node lists of its
// terminals, the other lists it stores, and the check of one element of a loaded
// image.  The counts, the removal shift, the image check and the kind letters loop
// over this table; the layers above keep their own per-kind columns (names, headers,
// line writers, entry routines, netlist lines) in arrays indexed by KwelKind and
// prove with CoversEveryKwelKind that they have one row per kind.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/kind_table.h"
#include "kwel_record/circuit_record.h"

namespace kwel_record {

// In the order of the kind letters "ERCLMOTID"; the position is the index of every
// per-kind table.
enum class KwelKind : std::uint8_t { Source, Resistor, Capacitor, Inductor, Coupling, OpAmp, Transistor, Vccs, Diode };
inline constexpr int kKwelKindCount = 9;

constexpr int Index(KwelKind kind) { return static_cast<int>(kind); }

// Closes the gap of a removed element in one list: entry i takes entry i + 1 for
// i = n .. count - 1.
using ListShift = void (*)(CircuitRecord& r, int n, int count);
template <auto Member>
void ShiftList(CircuitRecord& r, int n, int count) {
  auto& list = r.*Member;
  for (int i = n; i < count; ++i) list(i) = list(i + 1);
}

// The kind's own check of elements 1..count of a loaded image, beyond their
// terminals; false with `why` naming the fault.
using KindCheck = bool (*)(const CircuitRecord& r, int count, std::string& why);

using Terminal = NodeList CircuitRecord::*;

struct KwelKindRow {
  KwelKind kind;
  char letter;
  std::string_view name;
  std::uint8_t CircuitRecord::*count;
  bool nonlinear;
  // The node lists, checked against NodeCount (M has none: its numbers name
  // inductors; a transistor's substrate is a node of MOSFETs only); unused places
  // are nullptr.
  std::array<Terminal, 4> terminals;
  // Every other list of the kind, moved with the terminals when an element goes;
  // unused places are nullptr.
  std::array<ListShift, 8> others;
  KindCheck check;  // nullptr: the terminals are all
};

bool CheckCouplings(const CircuitRecord& r, int count, std::string& why);
bool CheckWaveforms(const CircuitRecord& r, int count, std::string& why);
bool CheckOpAmpLimits(const CircuitRecord& r, int count, std::string& why);
bool CheckTransistorTypes(const CircuitRecord& r, int count, std::string& why);

inline constexpr std::array<KwelKindRow, kKwelKindCount> kKwelKinds = [] {
  using R = CircuitRecord;
  return std::array<KwelKindRow, kKwelKindCount>{{
      {KwelKind::Source, 'E', "voltage source", &R::SourceCount, false, {&R::SourcePlusNode, &R::SourceMinusNode},
       {&ShiftList<&R::SourceType>, &ShiftList<&R::SourceAmplitude>, &ShiftList<&R::SourceConductance>,
        &ShiftList<&R::SourceDelay>, &ShiftList<&R::SourceRate>, &ShiftList<&R::SourceCarrier>},
       &CheckWaveforms},
      {KwelKind::Resistor, 'R', "resistor", &R::ResistorCount, false, {&R::ResistorNodeA, &R::ResistorNodeB},
       {&ShiftList<&R::ResistorConductance>}, nullptr},
      {KwelKind::Capacitor, 'C', "capacitor", &R::CapacitorCount, false, {&R::CapacitorNodeA, &R::CapacitorNodeB},
       {&ShiftList<&R::Capacitance>}, nullptr},
      {KwelKind::Inductor, 'L', "inductor", &R::InductorCount, false, {&R::InductorNodeB, &R::InductorNodeE},
       {&ShiftList<&R::Inductance>, &ShiftList<&R::InductorResistance>}, nullptr},
      {KwelKind::Coupling, 'M', "mutual inductance", &R::CouplingCount, false, {},
       {&ShiftList<&R::CouplingInductorA>, &ShiftList<&R::CouplingInductorB>, &ShiftList<&R::MutualInductance>,
        &ShiftList<&R::CouplingPercent>},
       &CheckCouplings},
      {KwelKind::OpAmp, 'O', "op amp", &R::OpAmpCount, true,
       {&R::OpAmpMinusInput, &R::OpAmpPlusInput, &R::OpAmpOutput, &R::OpAmpCommon},
       {&ShiftList<&R::OpAmpUpperLimit>, &ShiftList<&R::OpAmpLowerLimit>, &ShiftList<&R::OpAmpGain>,
        &ShiftList<&R::OpAmpBias>},
       &CheckOpAmpLimits},
      {KwelKind::Transistor, 'T', "transistor", &R::TransistorCount, true,
       {&R::TransistorCollector, &R::TransistorBase, &R::TransistorEmitter},
       {&ShiftList<&R::TransistorSubstrate>, &ShiftList<&R::TransistorType>, &ShiftList<&R::TransistorVbe>,
        &ShiftList<&R::TransistorVce>},
       &CheckTransistorTypes},
      {KwelKind::Vccs, 'I', "current source", &R::VccsCount, false,
       {&R::VccsPlusControl, &R::VccsMinusControl, &R::VccsPlusOutput, &R::VccsMinusOutput},
       {&ShiftList<&R::Transconductance>}, nullptr},
      {KwelKind::Diode, 'D', "diode", &R::DiodeCount, true, {&R::DiodeAnode, &R::DiodeCathode},
       {&ShiftList<&R::DiodeVoltage>}, nullptr},
  }};
}();

// Whether a per-kind table has exactly one row per kind, row k for KwelKind k.
// Each table states static_assert(CoversEveryKwelKind(rows)), so the build fails
// until a new kind has its row everywhere.
template <typename Row, std::size_t N>
constexpr bool CoversEveryKwelKind(const std::array<Row, N>& rows) {
  return base::CoversEveryKind<kKwelKindCount>(rows);
}
static_assert(CoversEveryKwelKind(kKwelKinds));

// Whether a table whose rows stand in an order of their own (the order of a
// netlist, say) names every kind exactly once.
template <typename Row, std::size_t N>
constexpr bool NamesEveryKwelKindOnce(const std::array<Row, N>& rows) {
  return base::NamesEveryKindOnce<kKwelKindCount>(rows);
}

// ElementOrder and UsedElements have a place for every kind, ElementOrder
// NonlinearKindLimit more for the nonlinear ones.
static_assert(kKwelKindCount <= KindLimit && kKwelKindCount <= 10);
static_assert([] {
  int nonlinear = 0;
  for (const KwelKindRow& row : kKwelKinds) nonlinear += row.nonlinear ? 1 : 0;
  return nonlinear <= NonlinearKindLimit;
}());

constexpr const KwelKindRow& Row(KwelKind kind) { return kKwelKinds[Index(kind)]; }
constexpr char Letter(KwelKind kind) { return Row(kind).letter; }

// The kind of a letter; none for a letter that is no kind (a loaded image may hold any byte).
constexpr std::optional<KwelKind> KwelKindOfLetter(char letter) {
  return base::KindOfLetter(kKwelKinds, letter);
}

// The letters in table order.
inline constexpr std::array<char, kKwelKindCount> kKwelKindLetterArray = base::LettersOf(kKwelKinds);

// Closes the gap element n leaves in every list of `kind`: entry i takes entry i + 1
// for i = n .. count - 1, the entry at `count` keeping its old content.
inline void ShiftKindLists(CircuitRecord& r, KwelKind kind, int n, int count) {
  base::ShiftKindLists(r, Row(kind), n, count);
}

inline std::uint8_t& ElementCount(CircuitRecord& rec, KwelKind kind) { return rec.*Row(kind).count; }
inline std::uint8_t ElementCount(const CircuitRecord& rec, KwelKind kind) { return rec.*Row(kind).count; }
inline bool KindInUse(const CircuitRecord& rec, KwelKind kind) { return KindInUse(rec, Letter(kind)); }
inline int ElementsInUse(const CircuitRecord& rec, KwelKind kind) { return ElementsInUse(rec, Letter(kind)); }

// Whether the letter is among UsedElements, the kinds the dialogues list, choose
// and change; and the letter taken out of it.
inline bool InUsedElements(const CircuitRecord& r, char letter) {
  return base::InUsedElements(r, letter);
}
inline void DropFromUsedElements(CircuitRecord& r, char letter) {
  base::DropFromUsedElements(r, letter);
}

}  // namespace kwel_record
