// The record as data model and file image: fresh defaults, the count bytes, and a
// save and reload through a real file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <unistd.h>
#include <string>

#include "ac_record/fresh_circuit.h"
#include "ac_record/load_carry.h"
#include "ac_record/start_constants.h"

namespace {

using ac_record::AcCircuitRecord;

// Fills the raw image, so each field, count and string length starts from the same known byte.
std::unique_ptr<AcCircuitRecord> FilledWith(std::uint8_t byte) {
  auto r = std::make_unique<AcCircuitRecord>();
  std::memset(ac_record::ImageBytes(*r), byte, ac_record::kRecordSize);
  return r;
}

// The same seed gives the same image on every run, so a failing offset can be reproduced.
std::unique_ptr<AcCircuitRecord> RandomImage(unsigned seed) {
  auto r = std::make_unique<AcCircuitRecord>();
  std::mt19937 random(seed);
  for (int i = 0; i < ac_record::kRecordSize; ++i) ac_record::ImageBytes(*r)[i] = static_cast<std::uint8_t>(random());
  return r;
}

TEST(Record, FreshCircuitSetsItsDefaultsAndNothingElse) {
  // 0xAB is none of the defaults 0, 1 and 2, so a byte that still holds it was not written.
  auto r = FilledWith(0xAB);
  ac_record::FreshCircuit(*r);
  EXPECT_EQ(r->InputPlus, 1);
  EXPECT_EQ(r->InputMinus, 2);
  EXPECT_EQ(r->OutputMinus, 2);
  EXPECT_EQ(static_cast<double>(r->ReferenceFrequency), 1.0);
  EXPECT_EQ(r->OutputPlus, 0xAB);  // offered as NodeCount by the prompt, not set here
  EXPECT_EQ(r->NodeCount, 0xAB);
  const std::uint8_t* bytes = ac_record::ImageBytes(*r);
  for (int offset = 494; offset < 4694; ++offset) ASSERT_EQ(bytes[offset], 0) << offset;      // value arrays
  for (int offset = 7394; offset < 8594; ++offset) ASSERT_EQ(bytes[offset], 1) << offset;     // node arrays
  for (int offset = 8640; offset < 8690; ++offset) ASSERT_EQ(bytes[offset], 1) << offset;     // NodeOrder
  // These entries fill the gap between the byte ranges above: 50 entries of nine six-byte reals,
  // 54 bytes each, cover offsets 4694 to 7393. They are read as numbers because a real 1.0 is not
  // a run of equal bytes.
  for (const ac_record::TransistorParameters& p : r->TransistorParameterList) {
    for (int k = 0; k < 4; ++k) {
      ASSERT_EQ(static_cast<double>(p.G[k]), 1.0);
      ASSERT_EQ(static_cast<double>(p.B[k]), 1.0);
    }
    ASSERT_EQ(static_cast<double>(p.Spare), 1.0);
  }
  // The last byte of the record, whose size is 8704, shows that the defaults do not run to its
  // end.
  EXPECT_EQ(bytes[8704 - 1], 0xAB);
  EXPECT_EQ(bytes[4694 - 1], 0);
  EXPECT_EQ(bytes[176], 0xAB);
}

TEST(Record, CountBytesFollowTheLetters) {
  auto r = FilledWith(0);
  // Each count byte gets its own letter as its value, so a misplaced field shows. R lies 15
  // letters after C and lands at 8614 + 15 = 8629.
  for (char letter = 'C'; letter <= 'V'; ++letter) {
    ac_record::ElementCount(*r, letter) = static_cast<std::uint8_t>(letter);
    EXPECT_EQ(ac_record::ImageBytes(*r)[8614 + (letter - 'C')], letter);
  }
  EXPECT_EQ(r->NodeCount, 'U');
  EXPECT_EQ(r->KindCount, 'E');
  EXPECT_EQ(r->ResistorCount, 'R');
  EXPECT_EQ(r->LineCount, 'V');
}

TEST(Record, StartConstants) {
  // Starting with all bits set proves that the set of allowed kinds is also cleared, not just
  // added to.
  auto r = FilledWith(0xFF);
  ac_record::SetUnitLetters(*r);
  ac_record::SetAllowedKinds(*r);
  EXPECT_EQ(ac_record::UnitLetter(*r, 1), ' ');
  EXPECT_EQ(ac_record::UnitLetter(*r, 2), 'k');
  EXPECT_EQ(ac_record::UnitLetter(*r, 3), 'M');
  int members = 0;
  for (int code = 0; code < 256; ++code) members += ac_record::IsAllowedKind(*r, static_cast<char>(code));
  // Eight members in all, together with the eight letters found below, leave no room for any other
  // code.
  EXPECT_EQ(members, 8);
  for (char letter : {'R', 'C', 'L', 'M', 'V', 'O', 'T', 'I'}) EXPECT_TRUE(ac_record::IsAllowedKind(*r, letter)) << letter;
  // R, T and V have codes 82, 84 and 86, so they share byte 10 as bits 2, 4 and 6, giving 4 + 16 +
  // 64 = 84.
  EXPECT_EQ(r->AllowedKinds.bits['R' / 8], 1u << ('R' % 8) | 1u << ('V' % 8) | 1u << ('T' % 8));
}

TEST(Record, SavedAndReloadedImageKeepsEveryFieldButTheCarriedOnes) {
  const auto saved = RandomImage(7);
  // The process id in the name keeps test runs going on at the same time from sharing a file.
  const std::filesystem::path path = std::filesystem::temp_directory_path() / ("ac_record_test_" + std::to_string(::getpid()) + ".PUX");
  {
    // The stream lives in its own block so that it is flushed and closed before the file size is
    // read.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(ac_record::ImageBytes(*saved)), ac_record::kRecordSize);
  }
  ASSERT_EQ(std::filesystem::file_size(path), 68u * 128u);

  auto loaded = RandomImage(11);  // what the program held before the load
  loaded->CircuitFileName.Set("CHOSEN.PUX");
  loaded->LastGraph = 'P';
  const auto before = std::make_unique<AcCircuitRecord>(*loaded);
  // Must come before the read below, which overwrites the whole record, the carried fields
  // included.
  const ac_record::AcLoadCarry carry = ac_record::KeepCarriedFields(*loaded);
  {
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(ac_record::ImageBytes(*loaded)), ac_record::kRecordSize);
    ASSERT_EQ(in.gcount(), ac_record::kRecordSize);
  }
  ac_record::RestoreCarriedFields(*loaded, carry);
  std::filesystem::remove(path);

  EXPECT_EQ(loaded->CircuitFileName.Str(), "CHOSEN.PUX");
  EXPECT_EQ(loaded->LastGraph, 'P');
  // These three are expected as fixed values, whatever the file or the record before the load
  // held.
  EXPECT_EQ(loaded->CurrentKind, 'a');
  EXPECT_EQ(loaded->LastKey, 'Z');
  EXPECT_EQ(loaded->NoFileFlag, 0);
  const auto carried = [](int offset) {
    // The first range is the file name, a length byte and 12 characters; the other four offsets
    // are single bytes.
    return (offset >= 304 && offset < 317) || offset == 455 || offset == 458 || offset == 459 || offset == 8637;
  };
  for (int offset = 0; offset < ac_record::kRecordSize; ++offset) {
    // A carried byte is compared with itself and passes, since those fields are checked on their
    // own; every other byte must equal the saved file's.
    const std::uint8_t expected = carried(offset) ? ac_record::ImageBytes(*loaded)[offset] : ac_record::ImageBytes(*saved)[offset];
    ASSERT_EQ(ac_record::ImageBytes(*loaded)[offset], expected) << offset;
  }
  // The name came from before the load, not from the file.
  EXPECT_EQ(std::memcmp(ac_record::ImageBytes(*loaded) + 304, ac_record::ImageBytes(*before) + 304, 13), 0);
}

}  // namespace
