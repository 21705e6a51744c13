/*
 * Pins the byte layout of the circuit record and the helpers that fill it. Each test starts from a
 * zeroed record, writes through the named accessors and compares either raw bytes at fixed offsets
 * or values read back. A field that moves or changes size breaks these offsets even if the
 * accessors still agree with each other.
 */
#include "kwel_record/circuit_record.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using kwel_record::CircuitRecord;

const std::uint8_t* Bytes(const CircuitRecord& rec) { return reinterpret_cast<const std::uint8_t*>(&rec); }

TEST(CircuitRecordTest, RealsAndIntegersSitAtTheirFileOffsetsInTheFileEncoding) {
  CircuitRecord rec{};
  rec.Capacitance(1) = 1.0;
  rec.SourceConductance(2) = -1.0;
  rec.ResultTime = 1000.0;
  rec.SawSign = -1;
  // Six-byte real: exponent first, sign in the last byte's top bit. For 1000 = 1.953125 * 2^9 the
  // exponent is 0x81 + 9 = 0x8A, and the fraction 0.953125 * 128 gives 0x7A.
  const std::uint8_t one[6] = {0x81, 0, 0, 0, 0, 0};
  const std::uint8_t minusOne[6] = {0x81, 0, 0, 0, 0, 0x80};
  const std::uint8_t thousand[6] = {0x8A, 0, 0, 0, 0, 0x7A};
  EXPECT_EQ(0, std::memcmp(Bytes(rec) + 1692, one, 6));
  // Indices start at 1, so entry 2 lies one six-byte real past the list's start.
  EXPECT_EQ(0, std::memcmp(Bytes(rec) + 4392 + 6, minusOne, 6));
  EXPECT_EQ(0, std::memcmp(Bytes(rec) + 150, thousand, 6));
  EXPECT_EQ(0xFF, Bytes(rec)[136]);
  EXPECT_EQ(0xFF, Bytes(rec)[137]);
}

TEST(CircuitRecordTest, ElementCountOfAKindIsTheByteAtItsLetterMinus66) {
  CircuitRecord rec{};
  int n = 1;
  for (char kind : std::string_view("CDEILMORT")) {
    kwel_record::ElementCount(rec, kind) = static_cast<std::uint8_t>(n);
    EXPECT_EQ(n, Bytes(rec)[kind - 66]) << kind;
    ++n;
  }
  EXPECT_EQ(5, rec.InductorCount);  // L was the fifth letter set: C D E I L
}

TEST(CircuitRecordTest, FreshCircuitDefaults) {
  CircuitRecord rec{};
  network::NodeMap map{};
  kwel_record::FreshCircuit(rec, map);
  EXPECT_EQ(1, rec.ScopeNode1);
  EXPECT_EQ(2, rec.ScopeNode2);
  // The first and last entries, to catch a fill that stops short.
  for (int i : {1, 50}) {
    EXPECT_EQ(1.0, rec.ResistorConductance(i));
    EXPECT_EQ(1.0, rec.SourceCarrier(i));
    EXPECT_EQ(1.0, rec.NodeVector(i));
    EXPECT_EQ(1.0, rec.TransistorReserved2(i));
    EXPECT_EQ(0.0, rec.OpAmpUpperLimit(i));
    EXPECT_EQ(-1.0, rec.OpAmpLowerLimit(i));
    EXPECT_EQ(0.0, rec.SourceDelay(i));
    EXPECT_EQ(1, rec.ResistorNodeA(i));
    EXPECT_EQ(1, rec.DiodeCathode(i));
    EXPECT_EQ(1, map[i]);
  }
  EXPECT_EQ(0, rec.NodeCount) << "other fields keep their start-up values";
}

TEST(CircuitRecordTest, NodeMapPutsTheReferenceNodeLast) {
  CircuitRecord rec{};
  network::NodeMap map{};
  rec.NodeCount = 5;
  rec.ReferenceNode = 2;
  kwel_record::RebuildNodeMap(rec, map);
  // Nodes 2 and 5 trade places; slot 0 is not compared.
  const std::uint8_t expected[6] = {0, 1, 5, 3, 4, 2};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(expected[i], map[i]) << i;
  rec.ReferenceNode = 5;
  kwel_record::RebuildNodeMap(rec, map);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(i, map[i]) << "identity";
}

TEST(CircuitRecordTest, PictureNameStraddlesTheEndOfTheRecord) {
  kwel_record::KwelDataArea area{};
  area.SetPictureFileName("PICTURE1.OBR");
  // The length byte and eight characters fit in the record; the other four spill into the tail.
  const std::uint8_t head[9] = {12, 'P', 'I', 'C', 'T', 'U', 'R', 'E', '1'};
  EXPECT_EQ(0, std::memcmp(Bytes(area.record) + 10743, head, 9));
  EXPECT_EQ(0, std::memcmp(area.pictureNameTail, ".OBR", 4));
  EXPECT_EQ("PICTURE1.OBR", area.PictureFileName());
  // A shorter name must not show leftovers of the longer one.
  area.SetPictureFileName("A.OBR");
  EXPECT_EQ("A.OBR", area.PictureFileName());
}

}  // namespace
