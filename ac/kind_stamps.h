// The analysis's column of the element-kind table: for each kind of the record
// (indexed as kKindLetters lists them) the descriptions of element_stamps.h it
// stamps, in order.  Every assembler walks the kinds of KindOrder through this
// table, so a kind is stamped by both paths or by neither.
#pragma once

#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "ac/element_stamps.h"
#include "ac_record/kind_letters.h"

namespace ac {

template <class... Kind>
struct StampList {
  static constexpr int kCount = sizeof...(Kind);
};

// Every description, those of one record kind next to each other.
using AllStamps =
    StampList<Resistors, Capacitors, Inductors, MutualPairs, CoupledGroups, Lines, Amps, Transistors, Sources>;
inline constexpr int kStampCount = AllStamps::kCount;

// The descriptions of one record kind: AllStamps positions First..First+Count-1.
struct KindStamps {
  char letter;
  int first;
  int count;
};

inline constexpr KindStamps kKindStamps[] = {
    {'R', 0, 1}, {'C', 1, 1}, {'L', 2, 1}, {'M', 3, 2}, {'V', 5, 1}, {'O', 6, 1}, {'T', 7, 1}, {'I', 8, 1},
};

// The record's kind as the table's index; -1 for a letter that is no kind.
constexpr int KindIndex(char letter) {
  if (!ac_record::IsKindLetter(letter)) return -1;
  return static_cast<int>(ac_record::kKindLetters.find(letter));
}

namespace kind_stamps_check {
constexpr bool CoversEveryKind() {
  if (std::size(kKindStamps) != ac_record::kKindLetters.size()) return false;
  int next = 0;
  for (std::size_t k = 0; k < std::size(kKindStamps); ++k) {
    if (kKindStamps[k].letter != ac_record::kKindLetters[k] || kKindStamps[k].first != next) return false;
    if (kKindStamps[k].count < 1) return false;
    next += kKindStamps[k].count;
  }
  return next == kStampCount;
}
static_assert(CoversEveryKind(), "each record kind has its row, in kKindLetters order, and every description a kind");
}  // namespace kind_stamps_check

// The position of a description in AllStamps.
template <class Kind, class... All>
constexpr int StampIndexIn(StampList<All...>) {
  constexpr bool same[] = {std::is_same_v<Kind, All>...};
  for (int i = 0; i < static_cast<int>(sizeof...(All)); ++i) {
    if (same[i]) return i;
  }
  return -1;
}
template <class Kind>
inline constexpr int kStampIndex = StampIndexIn<Kind>(AllStamps{});

// An assembler's step for every description, as an array by AllStamps position:
// StampTable<Step>(AllStamps{}) holds &Step<Kind>::Run for each Kind.
template <template <class> class Step, class... All>
constexpr auto StampTable(StampList<All...>) {
  return std::array{&Step<All>::Run...};
}

// Calls visit.template operator()<Kind>() for every description, in AllStamps order.
template <class Visit, class... All>
void ForEachStamp(StampList<All...>, Visit&& visit) {
  (visit.template operator()<All>(), ...);
}

// Runs steps[i](args...) for the descriptions of `letter`, in order; nothing for a
// letter that is no kind.
template <class Steps, class... Args>
void RunKind(const Steps& steps, char letter, Args&&... args) {
  const int kind = KindIndex(letter);
  if (kind < 0) return;
  const KindStamps& row = kKindStamps[kind];
  for (int i = row.first; i < row.first + row.count; ++i) steps[i](args...);
}

}  // namespace ac
