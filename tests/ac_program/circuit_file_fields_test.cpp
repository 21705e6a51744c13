#include "ac_program/circuit_file_fields.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

#include "ac_program/load_summary.h"
#include "tests/console/session.h"

namespace {

using ac_record::AcCircuitRecord;
using testing_files::MemoryFiles;
using testing_files::Program;
using testing_files::Session;

std::vector<std::uint8_t> Bytes(const AcCircuitRecord& r) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(&r);
  return std::vector<std::uint8_t>(p, p + sizeof r);
}

struct Circuit {
  std::unique_ptr<AcCircuitRecord> record = std::make_unique<AcCircuitRecord>();
  console::CircuitFileSettings settings;
  console::FileState state;
  Circuit() {
    std::memset(record.get(), 0x11, sizeof(AcCircuitRecord));
    record->CircuitFileName.Set("OLD.PUX");
    record->LastGraph = 'B';
    record->UsedElements.Set("R");
    ac_program::SetCircuitFileFields(*record, settings);
  }
};

TEST(AcCircuitFileFields, LoadKeepsTheGraphLetterAndTakesTheChosenName) {
  AcCircuitRecord file;
  for (std::size_t i = 0; i < sizeof file; ++i) reinterpret_cast<std::uint8_t*>(&file)[i] = static_cast<std::uint8_t>(i * 5);
  file.CircuitFileName.Set("OTHER.PUX");
  file.LastGraph = 'U';
  file.CurrentKind = 'N';
  file.NoFileFlag = 7;
  file.LastKey = 'N';
  auto fs = std::make_unique<MemoryFiles>();
  fs->Add("AMP.PUX", Bytes(file));
  // The offered name is refused; the new one is typed.
  Session s(Program::Puxan, "Namp{Enter}", std::move(fs));
  Circuit c;
  console::CircuitFile files(s.con, c.settings, c.state);
  ASSERT_EQ(console::LoadResult::Loaded, files.LoadCircuit());
  AcCircuitRecord want = file;
  want.CircuitFileName.Set("AMP.PUX");
  want.LastGraph = 'B';
  want.CurrentKind = 'a';
  want.NoFileFlag = 0;
  want.LastKey = 'Z';  // the answer of a load
  EXPECT_EQ(Bytes(want), Bytes(*c.record));
}

TEST(AcCircuitFileFields, SaveWritesTheRecordAndNoFilesSetsTheFlag) {
  auto fs = std::make_unique<MemoryFiles>();
  fs->Add("X.PUX", std::vector<std::uint8_t>(10, 0));
  // The offered name is refused; the new one is typed.
  Session s(Program::Zepin, "Nnet{Enter}", std::move(fs));
  Circuit c;
  console::CircuitFile files(s.con, c.settings, c.state);
  ASSERT_TRUE(files.SaveCircuit());
  EXPECT_EQ("NET.PUX", c.record->CircuitFileName.Str());
  EXPECT_EQ('N', c.record->LastKey);  // the offered name was refused
  const auto* saved = s.files->Find("NET.PUX");
  ASSERT_NE(nullptr, saved);
  EXPECT_EQ(Bytes(*c.record), saved->bytes);

  Session empty(Program::Zepin, "");
  Circuit fresh;
  console::CircuitFile none(empty.con, fresh.settings, fresh.state);
  EXPECT_EQ(console::LoadResult::NoFiles, none.LoadCircuit());
  EXPECT_NE(0, fresh.record->NoFileFlag);
  EXPECT_EQ(fresh.state.noFileFlag, fresh.record->NoFileFlag);
}

// With no circuit file in the folder, a circuit already typed in is still saved
// under a typed name (the kinds come from the record), while a record with no kinds
// yet returns from the chooser at once.
TEST(AcCircuitFileFields, NoFileRuleReadsTheRecordsKinds) {
  for (const char* kinds : {"RC", ""}) {
    Session s(Program::Puxan, "amp{Enter}");
    Circuit c;
    c.record->UsedElements.Set(kinds);
    c.record->CircuitFileName.Set("");  // a circuit typed in has no file name yet
    console::CircuitFile files(s.con, c.settings, c.state);
    const bool typed = *kinds != 0;
    EXPECT_EQ(typed, files.SaveCircuit()) << kinds;
    EXPECT_EQ(typed, s.files->Find("AMP.PUX") != nullptr) << kinds;
  }
}

}  // namespace

namespace {

// A circuit typed in one frequency-domain program and loaded in either: the summary
// lists the kinds in the order typed with their counts, the pairs and the reference
// frequency with its unit letter.
TEST(AcLoadSummary, FromTheLoadedRecord) {
  struct Case {
    Program program;
    std::uint8_t unit;
    const char* frequencyLine;
  };
  for (const Case& k : {Case{Program::Puxan, 3, "Reference frequency: 10.70 MHz"},
                        Case{Program::Zepin, 2, "Reference frequency: 10.70 kHz"},
                        Case{Program::Zepin, 1, "Reference frequency: 10.70  Hz"}}) {
    auto file = std::make_unique<AcCircuitRecord>();
    file->UnitLetters[0] = ' ';
    file->UnitLetters[1] = 'k';
    file->UnitLetters[2] = 'M';
    file->NodeCount = 12;
    file->UsedElements.Set("TRC");
    ac_record::ElementCount(*file, 'T') = 1;
    ac_record::ElementCount(*file, 'R') = 7;
    ac_record::ElementCount(*file, 'C') = 2;
    file->InputPlus = 1;
    file->InputMinus = 2;
    file->OutputPlus = 11;
    file->OutputMinus = 2;
    file->FrequencyUnit = k.unit;
    file->ReferenceFrequency = 10.7;
    auto fs = std::make_unique<MemoryFiles>();
    fs->Add("AMP.PUX", Bytes(*file));
    Session s(k.program, "N{Up}{Enter}", std::move(fs));  // the offered name refused, the listed one picked
    Circuit c;
    c.settings.showSummary = [&] { ac_program::ShowAcLoadSummary(s.con, ac_program::LoadSummaryOf(*c.record)); };
    console::CircuitFile files(s.con, c.settings, c.state);
    ASSERT_EQ(console::LoadResult::Loaded, files.LoadCircuit());
    const char* rows[] = {"Number of nodes : 12", "Used elements :", "  T...1", "  R...7", "  C...2",
                          "Input : 1 - 2",        "Output: 11 - 2"};
    for (int r = 0; r < 7; ++r) EXPECT_EQ(rows[r], s.Row(r + 1));
    EXPECT_EQ(k.frequencyLine, s.Row(8));
  }
}

}  // namespace
