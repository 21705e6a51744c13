// The kind table against the record's layout: removing an element moves every
// element list of the record with exactly one kind, and nothing else.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "ac_record/element_kinds.h"
#include "ac_record/kind_letters.h"

namespace {

using ac_record::AcCircuitRecord;

// The element lists span from ResistorConductance to the end of CoupledInductorB,
// 50 entries each.
constexpr int kListsBegin = 494;
constexpr int kListsEnd = 8594;

// Every byte differs from the bytes 1, 6 and 54 places on, so any moved entry shows.
std::unique_ptr<AcCircuitRecord> Patterned() {
  auto r = std::make_unique<AcCircuitRecord>();
  for (int i = 0; i < ac_record::kRecordSize; ++i) ac_record::ImageBytes(*r)[i] = static_cast<std::uint8_t>(i % 251);
  return r;
}

TEST(AcElementKinds, EveryListMovesWithExactlyOneKind) {
  const auto before = Patterned();
  std::vector<int> movedBy(ac_record::kRecordSize, 0);
  for (const ac_record::AcKindRow& row : ac_record::kAcKinds) {
    auto r = Patterned();
    ac_record::ShiftKindLists(*r, row.kind, 1, ac_record::kElementLimit);
    for (int i = 0; i < ac_record::kRecordSize; ++i) {
      if (ac_record::ImageBytes(*r)[i] != ac_record::ImageBytes(*before)[i]) ++movedBy[i];
    }
  }
  int moved = 0;
  for (int i = 0; i < ac_record::kRecordSize; ++i) {
    const bool inLists = i >= kListsBegin && i < kListsEnd;
    EXPECT_LE(movedBy[i], inLists ? 1 : 0) << "byte " << i;
    moved += movedBy[i];
  }
  // Entries 1..49 of every list take the next one; entry 50 stays.
  EXPECT_EQ((kListsEnd - kListsBegin) / ac_record::kElementLimit * (ac_record::kElementLimit - 1), moved);
}

TEST(AcElementKinds, LettersFindTheirRows) {
  EXPECT_EQ("RCLMVOTI", ac_record::kKindLetters);
  for (const ac_record::AcKindRow& row : ac_record::kAcKinds) {
    ASSERT_TRUE(ac_record::AcKindOfLetter(row.letter).has_value());
    EXPECT_EQ(row.kind, *ac_record::AcKindOfLetter(row.letter));
  }
  for (char letter : {'\0', 'E', 'U', 'r', 'A'}) EXPECT_FALSE(ac_record::IsKindLetter(letter)) << int(letter);
}

}  // namespace
