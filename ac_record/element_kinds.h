// The element kinds of the AC record, one row each: the letter, the name, the node
// lists of its terminals, the other lists it stores, and the check of one element
// of a loaded image.  The removal shift, the image check, the kind letters and the
// "in use" questions loop over this table; the layers above keep their own per-kind
// columns (texts, line writers, entry routines, stamps) in arrays indexed by AcKind
// and prove with CoversEveryAcKind that they have one row per kind.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/kind_table.h"
#include "ac_record/circuit_record.h"

namespace ac_record {

// In the order of the kind letters "RCLMVOTI"; the position is the index of every
// per-kind table.
enum class AcKind : std::uint8_t { Resistor, Capacitor, Inductor, Mutual, Line, OpAmp, Transistor, Source };
inline constexpr int kAcKindCount = 8;

constexpr int Index(AcKind kind) { return static_cast<int>(kind); }

// Closes the gap of a removed element in one list: entry i takes entry i + 1 for
// i = n .. count - 1.
using ListShift = void (*)(AcCircuitRecord& r, int n, int count);
template <auto Member>
void ShiftList(AcCircuitRecord& r, int n, int count) {
  auto& list = r.*Member;
  for (int i = n; i < count; ++i) list(i) = list(i + 1);
}

// The kind's own check of element i of a loaded image, beyond its terminals; false
// with `why` naming the fault.
using ElementCheck = bool (*)(const AcCircuitRecord& r, int i, std::string& why);

using Terminal = NodeList AcCircuitRecord::*;

struct AcKindRow {
  AcKind kind;
  char letter;
  std::string_view name;
  // The node lists, checked against NodeCount (M has none: its numbers name
  // inductors); unused places are nullptr.
  std::array<Terminal, 4> terminals;
  // Every other list of the kind, moved with the terminals when an element goes;
  // unused places are nullptr.
  std::array<ListShift, 8> others;
  ElementCheck check;  // nullptr: the terminals are all
};

bool CheckInductorQ(const AcCircuitRecord& r, int i, std::string& why);
bool CheckCoupledInductors(const AcCircuitRecord& r, int i, std::string& why);
bool CheckTransistorType(const AcCircuitRecord& r, int i, std::string& why);

inline constexpr std::array<AcKindRow, kAcKindCount> kAcKinds = [] {
  using R = AcCircuitRecord;
  return std::array<AcKindRow, kAcKindCount>{{
    {AcKind::Resistor, 'R', "resistor", {&R::ResistorNodeA, &R::ResistorNodeB},
     {&ShiftList<&R::ResistorConductance>}, nullptr},
    {AcKind::Capacitor, 'C', "capacitor", {&R::CapacitorNodeA, &R::CapacitorNodeB},
     {&ShiftList<&R::CapacitorSusceptance>}, nullptr},
    {AcKind::Inductor, 'L', "inductor", {&R::InductorNodeB, &R::InductorNodeE},
     {&ShiftList<&R::InductorSusceptance>, &ShiftList<&R::InductorQ>}, &CheckInductorQ},
    {AcKind::Mutual, 'M', "mutual inductance", {},
     {&ShiftList<&R::CoupledInductorA>, &ShiftList<&R::CoupledInductorB>, &ShiftList<&R::MutualSelfA>,
      &ShiftList<&R::MutualSelfB>, &ShiftList<&R::MutualCoupling>, &ShiftList<&R::MutualFactor>,
      &ShiftList<&R::MutualSpare>},
     &CheckCoupledInductors},
    {AcKind::Line, 'V', "line", {&R::LineBeginMinus, &R::LineEndPlus, &R::LineBeginPlus, &R::LineEndMinus},
     {&ShiftList<&R::LineAttenuation>, &ShiftList<&R::LineAdmittance>, &ShiftList<&R::LineAngle>,
      &ShiftList<&R::LineLength>},
     nullptr},
    {AcKind::OpAmp, 'O', "op amp", {&R::AmpPlusInput, &R::AmpMinusInput, &R::AmpOutput, &R::AmpCommon}, {},
     nullptr},
    {AcKind::Transistor, 'T', "transistor", {&R::TransistorC, &R::TransistorB, &R::TransistorE},
     {&ShiftList<&R::TransistorType>, &ShiftList<&R::TransistorParameterList>}, &CheckTransistorType},
    {AcKind::Source, 'I', "current source",
     {&R::SourceControlPlus, &R::SourceControlMinus, &R::SourceOutputPlus, &R::SourceOutputMinus},
     {&ShiftList<&R::SourceTransconductance>}, nullptr},
  }};
}();

// Whether a per-kind table has exactly one row per kind, row k for AcKind k.  Each
// table states static_assert(CoversEveryAcKind(rows)), so the build fails until a
// new kind has its row everywhere.
template <typename Row, std::size_t N>
constexpr bool CoversEveryAcKind(const std::array<Row, N>& rows) {
  return base::CoversEveryKind<kAcKindCount>(rows);
}
static_assert(CoversEveryAcKind(kAcKinds));
// KindOrder and UsedElements have a place for every kind.
static_assert(kAcKindCount <= static_cast<int>(sizeof AcCircuitRecord::KindOrder) && kAcKindCount <= 10);

// Whether a table whose rows stand in an order of their own (the order of a
// netlist, say) names every kind exactly once.
template <typename Row, std::size_t N>
constexpr bool NamesEveryAcKindOnce(const std::array<Row, N>& rows) {
  return base::NamesEveryKindOnce<kAcKindCount>(rows);
}

constexpr const AcKindRow& Row(AcKind kind) { return kAcKinds[Index(kind)]; }
constexpr char Letter(AcKind kind) { return Row(kind).letter; }

// The kind of a letter; none for a letter that is no kind (a loaded image may hold any byte).
constexpr std::optional<AcKind> AcKindOfLetter(char letter) {
  return base::KindOfLetter(kAcKinds, letter);
}

// The letters in table order.
inline constexpr std::array<char, kAcKindCount> kAcKindLetterArray = base::LettersOf(kAcKinds);

// Closes the gap element n leaves in every list of `kind`: entry i takes entry i + 1
// for i = n .. count - 1, the entry at `count` keeping its old content.
inline void ShiftKindLists(AcCircuitRecord& r, AcKind kind, int n, int count) {
  base::ShiftKindLists(r, Row(kind), n, count);
}

inline std::uint8_t& ElementCount(AcCircuitRecord& record, AcKind kind) { return ElementCount(record, Letter(kind)); }
inline std::uint8_t ElementCount(const AcCircuitRecord& record, AcKind kind) {
  return ElementCount(record, Letter(kind));
}
inline bool KindInUse(const AcCircuitRecord& record, AcKind kind) { return KindInUse(record, Letter(kind)); }
inline int ElementsInUse(const AcCircuitRecord& record, AcKind kind) { return ElementsInUse(record, Letter(kind)); }

// Whether the letter is among UsedElements, the kinds the dialogues list, choose
// and change; and the letter taken out of it.
inline bool InUsedElements(const AcCircuitRecord& r, char letter) {
  return base::InUsedElements(r, letter);
}
inline void DropFromUsedElements(AcCircuitRecord& r, char letter) {
  base::DropFromUsedElements(r, letter);
}

}  // namespace ac_record
