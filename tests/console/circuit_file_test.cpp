/*
 * Drives the save and load dialogues with scripted keys and then checks the file bytes, the record
 * in memory, the file state and the screen rows. A typical test fills a file store, hands it to a
 * session with the keys, builds a record with its callbacks, and passes console, settings and
 * state to the circuit-file object. The callbacks act on that same record, so a test can see what
 * a load replaced or kept. When the keys run out, an exception stops the dialogue and leaves its
 * message on the screen to be read.
 */
#include "console/circuit_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>

#include "ac_program/load_summary.h"
#include "tests/console/session.h"

namespace {

using console::CircuitFile;
using console::CircuitFileSettings;
using console::FileState;
using console::LoadResult;
using testing_files::Program;
using testing_files::MemoryFiles;
using testing_files::Session;

constexpr std::size_t kKwelBytes = 84 * 128;
constexpr std::size_t kAcBytes = 68 * 128;

// Since 7 is odd, the values repeat after 256 bytes and not sooner, and two patterns with
// different seeds differ at each index, so a byte shows which source it came from. Seed 1 gives 1,
// 8, 15; seed 50 gives 50, 57, 64.
std::vector<std::uint8_t> Pattern(std::size_t n, std::uint8_t seed) {
  std::vector<std::uint8_t> v(n);
  for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<std::uint8_t>(i * 7 + seed);
  return v;
}

// A program's record and the settings its circuit files use.
struct Program_ {
  // The lambdas below hold this object's address and the settings hold a pointer into this vector,
  // so the object must stay where it was built and the vector must not be resized.
  std::vector<std::uint8_t> record;
  CircuitFileSettings settings;
  FileState state;
  std::string used = "ER";
  int summaries = 0;
  // Where this record keeps its fields; -1: not in it.
  int keptByteOffset = -1;
  int circuitNameOffset = -1;
  int currentKindOffset = -1;
  int noFileFlagOffset = -1;

  explicit Program_(Program p) {
    const bool kwel = p == Program::Kwel;
    record = Pattern(kwel ? kKwelBytes : kAcBytes, 1);
    settings.record = record.data();
    settings.recordSize = record.size();
    settings.extension = kwel ? "KWE" : "PUX";
    keptByteOffset = kwel ? 5795 : 455;
    settings.usedElements = [this] { return used; };
    settings.showSummary = [this] { ++summaries; };
    if (!kwel) {
      circuitNameOffset = 304;
      // The first byte is the length. Left as the pattern made it, 304 * 7 + 1 = 2129, it would be
      // 81, and the field would read as a full name of 12 characters.
      record[304] = 0;  // no circuit-file name yet
      currentKindOffset = 459;
    }
    // Puts the current byte into the image, so that copying the image over the record leaves that
    // byte as it was. It has to run while the record still holds the old value.
    settings.keepOnLoad = [this](std::uint8_t* image) { image[keptByteOffset] = record[keptByteOffset]; };
    settings.markLoaded = [this] {
      if (currentKindOffset >= 0) record[currentKindOffset] = 'a';
    };
    // The offset is looked up at the call, so a test may set it after construction; while it is -1
    // the flag stays out of the record.
    settings.mirrorState = [this](const FileState& s) {
      if (noFileFlagOffset >= 0) record[noFileFlagOffset] = s.noFileFlag;
    };
    if (circuitNameOffset >= 0) {
      settings.circuitName = [this] {
        return std::string(reinterpret_cast<const char*>(&record[circuitNameOffset + 1]),
                           std::min<std::size_t>(record[circuitNameOffset], 12));
      };
      // A length byte followed by at most 12 characters, enough for eight, a dot and three.
      // NET.PUX puts 7 at 304 and its characters at 305 to 311; bytes past the new name keep what
      // they held.
      settings.setCircuitName = [this](const std::string& name) {
        const std::size_t n = std::min<std::size_t>(name.size(), 12);
        record[circuitNameOffset] = static_cast<std::uint8_t>(n);
        std::memcpy(&record[circuitNameOffset + 1], name.data(), n);
      };
    }
  }
};

TEST(SaveCircuit, WritesTheRecordUnderTheTypedName) {
  for (Program p : {Program::Kwel, Program::Puxan, Program::Zepin}) {
    Session s(p, "net{Enter}");
    Program_ prog(p);
    CircuitFile files(s.con, prog.settings, prog.state);
    prog.state.noFileFlag = 1;
    ASSERT_TRUE(files.SaveCircuit());
    const char* name = p == Program::Kwel ? "NET.KWE" : "NET.PUX";
    const auto* f = s.files->Find(name);
    ASSERT_NE(nullptr, f);
    EXPECT_EQ(name, f->name);  // upper case as typed
    // The AC record holds the name itself, so equality here means the name was put into the record
    // before the record was written.
    EXPECT_EQ(prog.record, f->bytes);
    EXPECT_EQ(0, prog.state.noFileFlag);
    EXPECT_EQ(name, prog.state.circuitFileName);
    const char* label = p == Program::Kwel ? "File: " : p == Program::Puxan ? "Name: " : "Name of file: ";
    EXPECT_EQ(std::string(label) + name, s.Row(s.machine.Text().WhereY()));
    if (p != Program::Kwel) {
      EXPECT_EQ(std::string("\x07NET.PUX"), std::string(reinterpret_cast<const char*>(&f->bytes[304]), 8));
    }
  }
}

TEST(SaveCircuit, ExistingNameInOtherCaseIsReplacedNotDoubled) {
  auto fs = std::make_unique<MemoryFiles>();
  // A store that told the two spellings apart would end up with two files, which the count below
  // would show.
  fs->Add("net.kwe", std::vector<std::uint8_t>(10, 0));
  Session s(Program::Kwel, "net{Enter}", std::move(fs));
  Program_ prog(Program::Kwel);
  CircuitFile files(s.con, prog.settings, prog.state);
  ASSERT_TRUE(files.SaveCircuit());
  EXPECT_EQ(1u, s.files->Count());
  EXPECT_EQ(prog.record, s.files->Find("NET.KWE")->bytes);
}

TEST(SaveCircuit, FailuresShowTheErrorAndKeepTheOldFile) {
  struct Case {
    bool readOnly;
    std::size_t capacity;
    int error;
  };
  // In the second case the old file fills 10752 of 11752 bytes, so 1000 are left: the new record
  // cannot be stored beside the old one, and the save has to fail without touching it.
  for (const auto& k : {Case{true, 1u << 30, platform::file_error::kAccessDenied},
                        Case{false, kKwelBytes + 1000, platform::file_error::kDiskFull}}) {
    auto fs = std::make_unique<MemoryFiles>();
    const auto old = Pattern(kKwelBytes, 99);
    fs->Add("NET.KWE", old);
    fs->readOnly = k.readOnly;
    fs->capacity = k.capacity;
    // Keep the offered name; a key acknowledges the error; then a second save.
    Session s(Program::Kwel, "Y{Esc}Y", std::move(fs));
    Program_ prog(Program::Kwel);
    prog.state.circuitFileName = "NET.KWE";
    const auto before = prog.record;
    CircuitFile files(s.con, prog.settings, prog.state);
    EXPECT_FALSE(files.SaveCircuit());
    EXPECT_EQ(old, s.files->Find("NET.KWE")->bytes);
    EXPECT_EQ(1u, s.files->Count());  // no temporary file left behind
    EXPECT_EQ(before, prog.record);
    const std::string shown = s.Row(s.machine.Text().WhereY() - 1);
    EXPECT_NE(std::string::npos, shown.find("Error " + std::to_string(k.error))) << shown;
    EXPECT_NE(std::string::npos, shown.find(platform::FileErrorMeaning(k.error))) << shown;
    EXPECT_GE(s.ErrorTones(), 1);
    // The program goes on: the next save runs its dialogue again.
    EXPECT_THROW(files.SaveCircuit(), platform::KeysExhausted);
  }
}

TEST(SaveCircuit, HostFolderRoundTrip) {
  const auto dir = std::filesystem::temp_directory_path() / ("files_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    platform::MachineOptions o = testing_files::Keys("net{Enter}{Up}{Enter}");
    o.directory = dir.string();
    platform::Machine m(o);
    console::Console con(m, testing_files::Describe(Program::Kwel));
    Program_ prog(Program::Kwel);
    CircuitFile files(con, prog.settings, prog.state);
    ASSERT_TRUE(files.SaveCircuit());
    EXPECT_TRUE(std::filesystem::exists(dir / "NET.KWE"));
    EXPECT_EQ(kKwelBytes, std::filesystem::file_size(dir / "NET.KWE"));
    const auto saved = prog.record;
    // Wiping the record makes the comparison below depend on the file. At the kept offset the file
    // has 5795 * 7 + 1 = 40566, which is 118 as a byte, so a zero there afterwards came from the
    // record.
    std::fill(prog.record.begin(), prog.record.end(), 0);
    prog.state.circuitFileName.clear();
    EXPECT_EQ(LoadResult::Loaded, files.LoadCircuit());
    EXPECT_TRUE(std::equal(saved.begin(), saved.begin() + 5795, prog.record.begin()));
    EXPECT_EQ(0, prog.record[5795]);  // the kept byte
  }
  // Comes after the inner block, so the machine working in the folder is gone before the folder
  // is.
  std::filesystem::remove_all(dir);
}

TEST(LoadCircuit, ShortFileFillsTheStartAndKeptFieldsStay) {
  for (Program p : {Program::Kwel, Program::Puxan}) {
    auto fs = std::make_unique<MemoryFiles>();
    const auto file = Pattern(1000, 50);
    const bool kwel = p == Program::Kwel;
    fs->Add(kwel ? "SHORT.KWE" : "SHORT.PUX", file);
    Session s(p, "{Up}{Enter}", std::move(fs));
    Program_ prog(p);
    // In the AC record offset 455 lies within the 1000 bytes of the file, which has 163 there, so
    // G survives only if the load keeps it. Offset 5795 lies beyond the file's end.
    prog.record[prog.keptByteOffset] = 'G';
    const auto before = prog.record;
    CircuitFile files(s.con, prog.settings, prog.state);
    ASSERT_EQ(LoadResult::Loaded, files.LoadCircuit());
    for (std::size_t i = 0; i < prog.record.size(); ++i) {
      // The length byte and 12 characters, 304 to 316, follow the name chosen in the dialogue and
      // not the file; they are checked separately below.
      if (!kwel && i >= 304 && i < 317) continue;  // the circuit-file name
      const std::uint8_t want = i < file.size() ? file[i] : before[i];
      const bool kept = static_cast<int>(i) == prog.keptByteOffset;
      const bool kind = static_cast<int>(i) == prog.currentKindOffset;
      ASSERT_EQ(kept ? 'G' : kind ? 'a' : want, prog.record[i]) << i;
    }
    EXPECT_EQ(kwel ? "SHORT.KWE" : "SHORT.PUX", prog.state.circuitFileName);
    if (!kwel) {
      EXPECT_EQ(std::string("\x09SHORT.PUX"), std::string(reinterpret_cast<const char*>(&prog.record[304]), 10));
    }
    EXPECT_EQ('Z', prog.state.lastAnswer);
    EXPECT_EQ(0, prog.state.noFileFlag);
    EXPECT_EQ(1, prog.summaries);
    EXPECT_EQ("", s.Row(1));  // the screen was cleared before the summary
  }
}

TEST(LoadCircuit, MissingFileMessageThenTheChoiceAgain) {
  struct Case {
    Program program;
    const char* message;
  };
  for (const auto& k : {Case{Program::Kwel, "\x10\x10 File NO.KWE is not on the disk. \x11\x11"},
                        Case{Program::Zepin, "\x10\x10 File NO.PUX is not on disk. \x11\x11"}}) {
    const bool kwel = k.program == Program::Kwel;
    auto fs = std::make_unique<MemoryFiles>();
    const auto file = Pattern(kwel ? kKwelBytes : kAcBytes, 3);
    fs->Add(kwel ? "YES.KWE" : "YES.PUX", file);
    Session s(k.program, "no{Enter}yes{Enter}", std::move(fs));
    Program_ prog(k.program);
    CircuitFile files(s.con, prog.settings, prog.state);
    EXPECT_EQ(LoadResult::Loaded, files.LoadCircuit());
    EXPECT_EQ(1, s.ErrorTones());
    EXPECT_EQ(kwel ? "YES.KWE" : "YES.PUX", prog.state.circuitFileName);
    EXPECT_EQ(file[0], prog.record[0]);
  }
  // The message itself, with the keys running out at the second choice.
  Session s(Program::Kwel, "no{Enter}", [] {
    auto fs = std::make_unique<MemoryFiles>();
    fs->Add("YES.KWE", std::vector<std::uint8_t>(kKwelBytes));
    return fs;
  }());
  Program_ prog(Program::Kwel);
  const auto before = prog.record;
  CircuitFile files(s.con, prog.settings, prog.state);
  EXPECT_THROW(files.LoadCircuit(), platform::KeysExhausted);
  EXPECT_EQ("\x10\x10 File NO.KWE is not on the disk. \x11\x11", s.Row(2));
  EXPECT_EQ(" YES.KWE", s.Row(3).substr(0, 8));  // the listing again
  EXPECT_EQ("File:", s.Row(4));
  EXPECT_EQ("", prog.state.circuitFileName);
  EXPECT_EQ(before, prog.record);
}

TEST(LoadCircuit, NoFilesSetsTheFlagAndKeepsTheRecord) {
  Session s(Program::Puxan, "");
  Program_ prog(Program::Puxan);
  prog.noFileFlagOffset = 8637;
  prog.used = "";
  const auto before = prog.record;
  CircuitFile files(s.con, prog.settings, prog.state);
  EXPECT_EQ(LoadResult::NoFiles, files.LoadCircuit());
  EXPECT_NE(0, prog.state.noFileFlag);
  EXPECT_EQ(prog.state.noFileFlag, prog.record[8637]);
  // Put the two bytes the callbacks may write back to their old values; one comparison then covers
  // the rest of the record.
  prog.record[8637] = before[8637];
  prog.record[304] = before[304];  // the (empty) name mirrored into the record
  EXPECT_EQ(before, prog.record);
  EXPECT_EQ(0, prog.summaries);
}

TEST(LoadCircuit, RefusedImageKeepsTheCircuitAndAsksAgain) {
  auto fs = std::make_unique<MemoryFiles>();
  auto bad = Pattern(kKwelBytes, 5);
  bad[0] = 0xEE;
  const auto good = Pattern(kKwelBytes, 6);
  fs->Add("BAD.KWE", bad);
  fs->Add("GOOD.KWE", good);
  Session s(Program::Kwel, "bad{Enter}good{Enter}", std::move(fs));
  Program_ prog(Program::Kwel);
  const auto before = prog.record;
  int checks = 0;
  bool messageShown = false;
  bool recordKept = false;
  prog.settings.check = [&](const std::uint8_t* image, std::size_t size, std::string& why) {
    EXPECT_EQ(kKwelBytes, size);
    EXPECT_NE(prog.record.data(), image);  // a scratch image, not the record
    // A load that succeeds clears the screen and overwrites the record, so both facts have to be
    // noted here, while the second file is still being checked.
    if (++checks == 2) {
      // The second file is being checked: the refusal of the first is on the
      // screen and the circuit in memory is as it was.
      for (int r = 1; r <= 25; ++r)
        messageShown |= s.Row(r).find("BAD.KWE") != std::string::npos &&
                        s.Row(r).find("node count 238") != std::string::npos;
      recordKept = prog.record == before;
    }
    if (image[0] == 0xEE) {
      why = "node count 238";
      return false;
    }
    return true;
  };
  CircuitFile files(s.con, prog.settings, prog.state);
  EXPECT_EQ(LoadResult::Loaded, files.LoadCircuit());
  EXPECT_EQ(2, checks);
  EXPECT_TRUE(messageShown);
  EXPECT_TRUE(recordKept);
  EXPECT_EQ(1, s.ErrorTones());
  EXPECT_EQ(1, prog.summaries);
  EXPECT_EQ("GOOD.KWE", prog.state.circuitFileName);
  EXPECT_EQ(good[1], prog.record[1]);
}

// A refusal longer than a screen line goes on over the next lines, broken between
// words: every word of it, a number at its end among them, is on the screen whole.
TEST(LoadCircuit, ALongRefusalIsShownWhole) {
  // One reason that fits on a line, one that must be broken between words, and one whose first
  // word, 90 characters, is longer than a line can hold.
  const std::string reasons[] = {
      "node count 238",
      "reference node is not a node of the circuit: node 255 where the circuit has 4 nodes, so 255",
      std::string(90, 'x') + " 255",
  };
  for (const std::string& reason : reasons) {
    auto fs = std::make_unique<MemoryFiles>();
    fs->Add("ABCDEFGH.KWE", Pattern(kKwelBytes, 5));
    Session s(Program::Kwel, "abcdefgh{Enter}", std::move(fs));
    Program_ prog(Program::Kwel);
    prog.settings.check = [&](const std::uint8_t*, std::size_t, std::string& why) {
      why = reason;
      return false;
    };
    CircuitFile files(s.con, prog.settings, prog.state);
    // The script has no second answer, so the load stops at the repeated prompt with the refusal
    // still on the screen.
    EXPECT_THROW(files.LoadCircuit(), platform::KeysExhausted);
    // The message's rows, from the one with the two right arrows to the left arrows.
    std::string shown;
    bool in = false;
    for (int r = 1; r <= 25; ++r) {
      const std::string row = s.Row(r);
      if (row.rfind("\x10\x10", 0) == 0) in = true;
      if (!in) continue;
      EXPECT_LE(row.size(), 79u) << row;
      std::string part = row.substr(2);  // the arrows, or the two blanks of a continued line
      const bool last = part.size() >= 2 && part.compare(part.size() - 2, 2, "\x11\x11") == 0;
      if (last) part.resize(part.size() - 2);
      // The line feed marks where a row ended, so a number split over two rows cannot look whole
      // in the search at the end.
      shown += part + "\n";
      if (last) break;
    }
    const std::string whole = " File ABCDEFGH.KWE is no usable circuit: " + reason + " ";
    std::string squeezed = shown;
    // Breaking a line may drop or add blanks, so both texts are compared without them; the other
    // characters and their order must still agree.
    squeezed.erase(std::remove_if(squeezed.begin(), squeezed.end(), [](char c) { return c == ' ' || c == '\n'; }),
                   squeezed.end());
    std::string want = whole;
    want.erase(std::remove(want.begin(), want.end(), ' '), want.end());
    EXPECT_EQ(want, squeezed) << reason;
    if (reason.find("255") != std::string::npos) {
      EXPECT_NE(std::string::npos, shown.find("255")) << "the number is on one line: " << shown;
    }
  }
}

// However long the refusal, its last line ends with the message's closing blank
// before the two left arrows, also when the text just fills a line.
TEST(LoadCircuit, ARefusalKeepsItsBlankBeforeTheArrows) {
  for (std::size_t length = 20; length <= 140; ++length) {
    std::string reason;
    // Builds four-character words, w0xy, w1xy and on. The digit wraps after 9, so the word length
    // stays constant and the end of the text moves along the line one character at a time as the
    // length grows.
    for (int word = 0; reason.size() < length; ++word) reason += (word ? " w" : "w") + std::to_string(word % 10) + "xy";
    reason.resize(length);
    // Each fifth character is a blank, so lengths divisible by 5 are left out: a reason ending in
    // a blank could itself supply the one the test looks for. That skips 25 of the 121 lengths.
    if (reason.back() == ' ') continue;
    auto fs = std::make_unique<MemoryFiles>();
    fs->Add("ABCDEFGH.KWE", Pattern(kKwelBytes, 5));
    Session s(Program::Kwel, "abcdefgh{Enter}", std::move(fs));
    Program_ prog(Program::Kwel);
    prog.settings.check = [&](const std::uint8_t*, std::size_t, std::string& why) {
      why = reason;
      return false;
    };
    CircuitFile files(s.con, prog.settings, prog.state);
    EXPECT_THROW(files.LoadCircuit(), platform::KeysExhausted);
    int last = 0;
    for (int r = 1; r <= 25; ++r) {
      EXPECT_LE(s.Row(r).size(), 79u) << length << ": " << s.Row(r);
      if (s.Row(r).find("\x11\x11") != std::string::npos) last = r;
    }
    ASSERT_NE(0, last) << length;
    const std::string row = s.Row(last);
    EXPECT_EQ(" \x11\x11", row.substr(row.size() - 3)) << length << ": " << row;
  }
}

TEST(LoadCircuit, ReadErrorShownAndRecordKept) {
  auto fs = std::make_unique<MemoryFiles>();
  fs->Add("NET.KWE", Pattern(kKwelBytes, 9));
  fs->readError = platform::file_error::kDiskReadError;
  Session s(Program::Kwel, "{Up}{Enter}{Esc}", std::move(fs));
  Program_ prog(Program::Kwel);
  const auto before = prog.record;
  CircuitFile files(s.con, prog.settings, prog.state);
  // A read error ends the load once it is acknowledged, unlike a missing or refused file, after
  // which the dialogue asks again.
  EXPECT_EQ(LoadResult::Failed, files.LoadCircuit());
  EXPECT_EQ(before, prog.record);
  EXPECT_NE(std::string::npos, s.Row(s.machine.Text().WhereY() - 1).find("Error 100"));
  EXPECT_TRUE(s.machine.ScriptFinished());  // the acknowledging key was read
}

TEST(LoadCircuit, AdapterColoursRederivedOnlyInTheAcPrograms) {
  // Saved on a colour screen (2, 1), read on a monochrome EGA.
  for (Program p : {Program::Kwel, Program::Puxan, Program::Zepin}) {
    const bool kwel = p == Program::Kwel;
    const std::size_t n = kwel ? kKwelBytes : kAcBytes;
    auto image = Pattern(n, 4);
    // The last two bytes of the record are the draw and colour values that the callback below
    // passes on.
    image[n - 2] = 2;
    image[n - 1] = 1;
    auto fs = std::make_unique<MemoryFiles>();
    fs->Add(kwel ? "C.KWE" : "C.PUX", image);
    Session s(p, "{Up}{Enter}", std::move(fs));
    Program_ prog(p);
    prog.settings.setAdapterColours = [&] {
      int mode = platform::GraphicsDevice::kModeEgaMonoHigh;
      s.con.SetAdapterColours(platform::GraphicsDevice::kDriverEgaMono, mode, prog.record[n - 2], prog.record[n - 1]);
    };
    CircuitFile files(s.con, prog.settings, prog.state);
    ASSERT_EQ(LoadResult::Loaded, files.LoadCircuit());
    // A monochrome driver gives 3 and 0. The first program was given the callback too, yet the
    // file's 2 and 1 must stay in its record.
    EXPECT_EQ(kwel ? 2 : 3, prog.record[n - 2]);
    EXPECT_EQ(kwel ? 1 : 0, prog.record[n - 1]);
  }
}

}  // namespace

namespace {

TEST(LoadCircuit, AcSummaryAfterTheLoad) {
  struct Case {
    double frequency;
    char prefix;
    const char* line;
  };
  // The prefix takes its place even when it is a blank, hence the two blanks before Hz in the
  // second line.
  for (const auto& k : {Case{10.7, 'M', "Reference frequency: 10.70 MHz"}, Case{1.0, ' ', "Reference frequency: 1.00  Hz"}}) {
    auto fs = std::make_unique<MemoryFiles>();
    fs->Add("AMP.PUX", Pattern(kAcBytes, 8));
    Session s(Program::Zepin, "{Up}{Enter}", std::move(fs));
    Program_ prog(Program::Zepin);
    ac_program::AcLoadSummary summary;
    summary.nodeCount = 12;
    summary.kinds = "RCT";
    summary.kindCounts = {7, 2, 1};
    summary.inputPlus = 1;
    summary.inputMinus = 2;
    summary.outputPlus = 11;
    summary.outputMinus = 2;
    summary.referenceFrequency = k.frequency;
    summary.unitPrefix = k.prefix;
    prog.settings.showSummary = [&] { ac_program::ShowAcLoadSummary(s.con, summary); };
    CircuitFile files(s.con, prog.settings, prog.state);
    ASSERT_EQ(LoadResult::Loaded, files.LoadCircuit());
    const char* rows[] = {"Number of nodes : 12", "Used elements :", "  R...7", "  C...2", "  T...1",
                          "Input : 1 - 2",        "Output: 11 - 2"};
    for (int r = 0; r < 7; ++r) EXPECT_EQ(rows[r], s.Row(r + 1));
    EXPECT_EQ(k.line, s.Row(8));
    EXPECT_EQ(9, s.machine.Text().WhereY());
    EXPECT_EQ(1, s.machine.Text().WhereX());
  }
}

}  // namespace
