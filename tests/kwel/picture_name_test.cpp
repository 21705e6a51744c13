// The picture-file name kept in the circuit file: only its first 9 bytes are in the
// file, yet every name the prompt can make comes back whole from a reload, and a
// name that no prompt could make is not offered.
#include "kwel/picture_name.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// The area after a save and a load: the record's bytes only, into an area whose
// bytes after the record hold something else.
std::unique_ptr<kwel_record::KwelDataArea> Reloaded(const kwel_record::KwelDataArea& saved) {
  auto loaded = std::make_unique<kwel_record::KwelDataArea>();
  std::memset(loaded.get(), 'Z', sizeof *loaded);
  std::memcpy(&loaded->record, &saved.record, sizeof saved.record);
  return loaded;
}

TEST(PictureName, EveryTypedNameComesBackWhole) {
  for (const char* name : {"A.OBR", "PIC.OBR", "GRAPH.OBR", "SCOPE12.OBR", "ABCDEFGH.OBR"}) {
    auto saved = std::make_unique<kwel_record::KwelDataArea>();
    kwel::KeepPictureName(*saved, name);
    EXPECT_LE(saved->record.PictureNameHead[0], 8) << "the length names no byte outside the file: " << name;
    EXPECT_EQ(name, kwel::KeptPictureName(*Reloaded(*saved))) << name;
  }
}

TEST(PictureName, ANameNoPromptCouldMakeIsNotOffered) {
  struct Case {
    const char* stored;  // length and characters as the file holds them
    const char* offered;
  };
  const Case cases[] = {
      {"", ""},           {".OBR", ""},         {"A*B.OBR", ""},     {"A?.OBR", ""},  {"<>.OBR", ""},
      {"A|B.OBR", ""},    {"A\x07.OBR", ""},    {"A B.OBR", ""},     {"pic.obr", "PIC.OBR"},
      {"PIC", "PIC.OBR"}, {"GRAPH.OB", "GRAPH.OBR"},
  };
  for (const auto& k : cases) {
    auto area = std::make_unique<kwel_record::KwelDataArea>();
    const std::size_t n = std::strlen(k.stored);
    area->record.PictureNameHead[0] = static_cast<std::uint8_t>(n);
    std::memcpy(area->record.PictureNameHead + 1, k.stored, n);
    EXPECT_EQ(k.offered, kwel::KeptPictureName(*area)) << k.stored;
  }
  auto area = std::make_unique<kwel_record::KwelDataArea>();
  area->record.PictureNameHead[0] = 200;  // a length beyond the name's room
  std::memcpy(area->record.PictureNameHead + 1, "LONGNAME", 8);
  EXPECT_EQ("LONGNAME.OBR", kwel::KeptPictureName(*area));
}

}  // namespace
