// What every table of element kinds needs, whatever the record family: the proof
// that a per-kind table has its rows in kind order or names each kind once, the
// kind of a letter, the letters in table order, the shift that closes a removed
// element's gap in all of its kind's lists, and the UsedElements string's letters.
// A row has `kind` (an enumeration whose values count from 0) and `letter`; a kind
// row also `terminals` (node list members) and `others` (list shifts), where the
// unused places are nullptr.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace base {

// Whether the table has exactly one row per kind, row k for kind k.
template <int KindCount, typename Row, std::size_t N>
constexpr bool CoversEveryKind(const std::array<Row, N>& rows) {
  if (N != KindCount) return false;
  for (std::size_t k = 0; k < N; ++k) {
    if (static_cast<int>(rows[k].kind) != static_cast<int>(k)) return false;
  }
  return true;
}

// Whether a table whose rows stand in an order of their own names every kind
// exactly once.
template <int KindCount, typename Row, std::size_t N>
constexpr bool NamesEveryKindOnce(const std::array<Row, N>& rows) {
  if (N != KindCount) return false;
  std::array<int, KindCount> seen{};
  for (const Row& row : rows) {
    if (++seen[static_cast<int>(row.kind)] != 1) return false;
  }
  return true;
}

// The kind of a letter; none for a letter that is no kind.
template <typename Row, std::size_t N>
constexpr auto KindOfLetter(const std::array<Row, N>& rows, char letter) -> std::optional<decltype(Row::kind)> {
  for (const Row& row : rows) {
    if (row.letter == letter) return row.kind;
  }
  return std::nullopt;
}

template <typename Row, std::size_t N>
constexpr std::array<char, N> LettersOf(const std::array<Row, N>& rows) {
  std::array<char, N> letters{};
  for (std::size_t k = 0; k < N; ++k) letters[k] = rows[k].letter;
  return letters;
}

// Entry i of every list of the row's kind takes entry i + 1 for i = n .. count - 1,
// the entry at `count` keeping its old content.
template <typename Record, typename Row>
void ShiftKindLists(Record& r, const Row& row, int n, int count) {
  for (const auto terminal : row.terminals) {
    if (terminal == nullptr) continue;
    auto& list = r.*terminal;
    for (int i = n; i < count; ++i) list(i) = list(i + 1);
  }
  for (const auto shift : row.others) {
    if (shift != nullptr) shift(r, n, count);
  }
}

// Whether the letter is among the record's UsedElements; and the letter taken out of it.
template <typename Record>
bool InUsedElements(const Record& r, char letter) {
  return r.UsedElements.Str().find(letter) != std::string::npos;
}
template <typename Record>
void DropFromUsedElements(Record& r, char letter) {
  std::string used = r.UsedElements.Str();
  const std::size_t at = used.find(letter);
  if (at == std::string::npos) return;
  used.erase(at, 1);
  r.UsedElements.Set(used);
}

}  // namespace base
