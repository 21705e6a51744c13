// The kind table against the record's layout: removing an element moves every
// element list of the record with exactly one kind, and nothing else.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "kwel_record/element_kinds.h"
#include "kwel_record/typed_values.h"

namespace {

using kwel_record::CircuitRecord;

std::uint8_t* Bytes(CircuitRecord& r) { return reinterpret_cast<std::uint8_t*>(&r); }

// The element lists, 50 entries each: the waveform and type digits, the node and
// value lists, and the engine's per-element iterates of the op amps, diodes and
// transistors.
struct Span {
  int begin;
  int end;
};
constexpr Span kListSpans[] = {{26, 126}, {192, 5592}, {8573, 9173}, {9173, 10073}};

// Every byte differs from the bytes 1 and 6 places on, so any moved entry shows.
std::unique_ptr<CircuitRecord> Patterned() {
  auto r = std::make_unique<CircuitRecord>();
  for (int i = 0; i < kwel_record::RecordSize; ++i) Bytes(*r)[i] = static_cast<std::uint8_t>(i % 251);
  return r;
}

TEST(KwelElementKinds, EveryListMovesWithExactlyOneKind) {
  const auto before = Patterned();
  std::vector<int> movedBy(kwel_record::RecordSize, 0);
  for (const kwel_record::KwelKindRow& row : kwel_record::kKwelKinds) {
    auto r = Patterned();
    kwel_record::ShiftKindLists(*r, row.kind, 1, kwel_record::ListSize);
    for (int i = 0; i < kwel_record::RecordSize; ++i) {
      if (Bytes(*r)[i] != Bytes(*before)[i]) ++movedBy[i];
    }
  }
  int listBytes = 0;
  for (const Span& span : kListSpans) listBytes += span.end - span.begin;
  int moved = 0;
  for (int i = 0; i < kwel_record::RecordSize; ++i) {
    bool inLists = false;
    for (const Span& span : kListSpans) inLists = inLists || (i >= span.begin && i < span.end);
    EXPECT_LE(movedBy[i], inLists ? 1 : 0) << "byte " << i;
    moved += movedBy[i];
  }
  // Entries 1..49 of every list take the next one; entry 50 stays.
  EXPECT_EQ(listBytes / kwel_record::ListSize * (kwel_record::ListSize - 1), moved);
}

TEST(KwelElementKinds, CountsAreTheLetterBytes) {
  EXPECT_EQ("ERCLMOTID", kwel_record::KindLetters);
  for (const kwel_record::KwelKindRow& row : kwel_record::kKwelKinds) {
    CircuitRecord r{};
    kwel_record::ElementCount(r, row.letter) = 7;
    // The count of kind X is the byte at offset X - 66.
    EXPECT_EQ(7, Bytes(r)[row.letter - 66]) << row.letter;
  }
  CircuitRecord r{};
  kwel_record::ElementCount(r, 'Z') = 9;
  EXPECT_EQ(9, r.Unused4[0]);
}

}  // namespace
