#include "console/file_picker.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "tests/console/session.h"

namespace {

using console::ChooseRules;
using console::FilePicker;
using testing_files::Program;
using testing_files::MemoryFiles;
using testing_files::Session;

// One size for all files gives each listing row a number known in advance. Names that differ only
// in case would end up as one file, because MemoryFiles looks them up in capitals.
std::unique_ptr<MemoryFiles> FilesNamed(const std::vector<std::string>& names, std::size_t size = 10752) {
  auto fs = std::make_unique<MemoryFiles>();
  for (const auto& n : names) fs->Add(n, std::vector<std::uint8_t>(size, 0));
  return fs;
}

// Two digits make the sorted order equal to the counting order up to F99. From 100 on the names
// grow by a digit, and F100.KWE sorts between F10.KWE and F11.KWE.
std::unique_ptr<MemoryFiles> Numbered(int n) {
  std::vector<std::string> names;
  for (int i = 0; i < n; ++i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "F%02d.KWE", i);
    names.push_back(buf);
  }
  return FilesNamed(names);
}

// A listing row built from the layout: names at columns 2, 28 and 54, the size
// right-aligned in six columns 13 columns on, then " B  " and a vertical line.
std::string ListingRow(const std::vector<std::pair<std::string, std::string>>& entries) {
  // Ninety blanks leave room for the third entry: its tail starts at column 54 + 13 = 67 and takes
  // 6 + 5 = 11 characters, so it ends at column 77. The callers pass at most three entries, one
  // for each start column.
  std::string row(90, ' ');
  const int columns[3] = {2, 28, 54};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Screen columns count from 1, string positions from 0.
    const int c = columns[i] - 1;
    row.replace(static_cast<std::size_t>(c), entries[i].first.size(), entries[i].first);
    // The caller pads the size to six characters. A seven-digit size is not cut: in the first
    // entry 1234567 fills columns 15 to 21 and pushes the vertical line to column 26, still short
    // of the next name at 28.
    const std::string tail = entries[i].second + " B  \xB3";
    row.replace(static_cast<std::size_t>(c + 13), tail.size(), tail);
  }
  while (!row.empty() && row.back() == ' ') row.pop_back();
  return row;
}

TEST(ChooseFile, NoFileMessageAndWhenItReturnsAtOnce) {
  struct Case {
    Program program;
    const char* used;
    bool changeFile;
    bool asks;
    const char* message;
  };
  // Whether the picker asks for a name in an empty folder depends on the program, the used letters
  // and changeFile together. With "E" Kwel asks when changeFile is false and returns at once when
  // it is true, but "ER" makes it ask even then. The Puxan message has two blanks before the
  // pattern, the Zepin message one.
  const Case cases[] = {
      {Program::Kwel, "E", true, false, "   There is no file *.KWE on the disk."},
      {Program::Kwel, "E", false, true, "   There is no file *.KWE on the disk."},
      {Program::Kwel, "ER", true, true, "   There is no file *.KWE on the disk."},
      {Program::Puxan, "", false, false, "   There is no file  *.PUX on the disk."},
      {Program::Puxan, "R", true, false, "   There is no file  *.PUX on the disk."},
      {Program::Puxan, "R", false, true, "   There is no file  *.PUX on the disk."},
      {Program::Zepin, "", false, false, "   There is no file *.PUX on the disk."},
      {Program::Zepin, "RC", false, true, "   There is no file *.PUX on the disk."},
  };
  for (const auto& k : cases) {
    const char* ext = k.program == Program::Kwel ? "KWE" : "PUX";
    Session s(k.program, "N{Enter}");
    FilePicker picker(s.con);
    std::string name;
    char answer = 0;
    const int found = picker.ChooseFile(ext, name, answer, ChooseRules{k.used, k.changeFile});
    // The result reports the empty folder even when a name was typed afterwards, so a caller has
    // to look at the name as well.
    EXPECT_EQ(platform::file_error::kNoMoreFiles, found);
    EXPECT_EQ(k.message, s.Row(1));
    // A typed N comes back with the extension added, such as N.KWE; without a question the name
    // stays empty.
    EXPECT_EQ(k.asks ? std::string("N.") + ext : std::string(), name) << k.used << k.changeFile;
  }
}

TEST(ChooseFile, ListsSortedThreeToARowWithSizes) {
  auto fs = std::make_unique<MemoryFiles>();
  fs->Add("C.KWE", std::vector<std::uint8_t>(10752));
  fs->Add("AB.KWE", std::vector<std::uint8_t>(300));
  fs->Add("b.kwe", std::vector<std::uint8_t>(5));
  fs->Add("A.KWE", std::vector<std::uint8_t>(1234567));
  fs->Add("OTHER.PUX", std::vector<std::uint8_t>(1));
  Session s(Program::Kwel, "x{Enter}", std::move(fs));
  FilePicker picker(s.con);
  std::string name;
  char answer = 0;
  EXPECT_EQ(0, picker.ChooseFile("KWE", name, answer, {}));
  // By character code: '.' < 'B' and upper case before lower case.
  // A size of seven digits is shown in KiB so that the column separator stays.
  EXPECT_EQ(ListingRow({{"A.KWE", " 1206K"}, {"AB.KWE", "   300"}, {"C.KWE", " 10752"}}), s.Row(1));
  EXPECT_EQ(ListingRow({{"b.kwe", "     5"}}), s.Row(2));
  EXPECT_EQ("File: X", s.Row(3));
  EXPECT_EQ("X.KWE", name);
}

TEST(SizeColumn, EverySizeFitsSixColumns) {
  constexpr std::uint64_t kKi = 1024, kMi = kKi * kKi, kGi = kMi * kKi;
  const std::pair<std::uint64_t, const char*> cases[] = {
      {0, "     0"},          {999999, "999999"},        {1000000, "  977K"},
      {99999 * kKi, "99999K"}, {99999 * kKi + 1, "   98M"}, {5 * kGi, " 5120M"},
      {99999 * kMi, "99999M"}, {99999 * kMi + 1, "   98G"},
  };
  for (const auto& [bytes, shown] : cases) {
    const std::string column = console::SizeColumn(bytes);
    EXPECT_EQ(6u, column.size()) << bytes;
    EXPECT_EQ(shown, column) << bytes;
  }
}

// The question names the name it offers, after the program's name prompt.
TEST(ChooseFile, KeepingTheOfferedName) {
  const struct {
    Program program;
    const char* extension;
    const char* prompt;
    int tone;
  } programs[] = {{Program::Kwel, "KWE", "File: ", 700},
                  {Program::Puxan, "PUX", "Name of the file : ", 550},
                  {Program::Zepin, "PUX", "Name of the file: ", 900}};
  for (const auto& p : programs) {
    for (const char key : {'Y', 'n'}) {
      const std::string old = std::string("OLD.") + p.extension;
      Session s(p.program, std::string(1, key) + "NEW{Enter}", FilesNamed({old}));
      FilePicker picker(s.con);
      std::string name = old;
      char answer = 0;
      picker.ChooseFile(p.extension, name, answer, ChooseRules{"R", false});
      EXPECT_EQ(key == 'Y' ? 'A' : 'N', answer);
      EXPECT_EQ(key == 'Y' ? old : std::string("NEW.") + p.extension, name);
      EXPECT_EQ(std::string(p.prompt) + (key == 'Y' ? old + " ? [Y/N]" : "NEW"), s.Row(2)) << p.prompt;
      EXPECT_EQ(1, s.TonesOf(p.tone, 15));
      EXPECT_FALSE(picker.Escaped());
    }
  }
}

// Esc leaves the chooser where the rules allow it — at the question, at the name
// prompt, in the picker and while a name is typed — and is ignored where they do not.
TEST(ChooseFile, EscLeavesWhereAllowed) {
  const char* const ways[] = {"{Esc}", "N{Esc}", "N{Up}{Esc}", "NNE{Esc}"};
  for (const char* way : ways) {
    for (const bool escapable : {true, false}) {
      // Where Esc is ignored, the name typed afterwards is taken.
      Session s(Program::Puxan, std::string(way) + "{Bksp}{Bksp}{Bksp}NEW{Enter}", FilesNamed({"OLD.PUX", "B.PUX"}));
      FilePicker picker(s.con);
      std::string name = "OLD.PUX";
      char answer = 0;
      picker.ChooseFile("PUX", name, answer, ChooseRules{"R", true, escapable});
      EXPECT_EQ(escapable, picker.Escaped()) << way;
      if (!escapable) {
        EXPECT_NE(std::string::npos, name.find(".PUX")) << way << ": " << name;
      }
    }
  }
}

TEST(ChooseFile, SeventyFilesPageAfterSixtyNine) {
  {
    // Keys run out while the pager waits: 69 entries and the pager line show.
    Session s(Program::Kwel, "ab", Numbered(70));
    FilePicker picker(s.con);
    std::string name;
    char answer = 0;
    EXPECT_THROW(picker.ChooseFile("KWE", name, answer, {}), platform::KeysExhausted);
    // The pager passes over a and b and goes on waiting. Rows 1 to 23 hold 23 * 3 = 69 names, so
    // row 23 starts with entry 66.
    EXPECT_EQ("< PgDown >", s.Row(24));
    EXPECT_EQ(" F66.KWE", s.Row(23).substr(0, 8));
    EXPECT_EQ(" F68.KWE", s.Row(23).substr(52, 8));
  }
  {
    Session s(Program::Kwel, "a{PgDn}Q{Enter}", Numbered(70));
    FilePicker picker(s.con);
    std::string name;
    char answer = 0;
    picker.ChooseFile("KWE", name, answer, {});
    // After PgDn the 70th name takes the row where the pager line stood.
    EXPECT_EQ(ListingRow({{"F69.KWE", " 10752"}}), s.Row(24));
    EXPECT_EQ("File: Q", s.Row(25));
    EXPECT_EQ(70, picker.ListedCount());
  }
}

TEST(ChooseFile, HoldsAtMostNinetyNineNames) {
  // One PgDn is enough for all 99 names: 69 come before it and 30 after it.
  Session s(Program::Kwel, "{PgDn}Q{Enter}", Numbered(120));
  FilePicker picker(s.con);
  std::string name;
  char answer = 0;
  picker.ChooseFile("KWE", name, answer, {});
  EXPECT_EQ(99, picker.ListedCount());
}

// Five names: row 1 A B C, row 2 D E, the prompt on row 3.
TEST(PickFromList, MovesAndWraps) {
  struct Case {
    const char* keys;
    const char* name;
  };
  // Up and Down keep the column where they can: from B, Down reaches E. From C there is nothing
  // below, and the pick falls back to E.
  const Case cases[] = {
      {"{Enter}", "A.KWE"},
      {"{Right}{Right}{Right}{Enter}", "A.KWE"},        // from the last entry of a row to its first
      {"{Left}{Enter}", "C.KWE"},
      {"{Down}{Down}{Enter}", "A.KWE"},                 // from the last row to the first
      {"{Up}{Enter}", "D.KWE"},                         // from the first row to the last
      {"{Down}{Right}{Right}{Enter}", "E.KWE"},         // an empty place: the last entry of the row
      {"{Down}{Right}{Right}{Right}{Enter}", "D.KWE"},  // and on from there to the row's first
      {"{Right}{Down}{Enter}", "E.KWE"},
      {"{PgDn}z{Enter}", "Z.KWE"},                      // no pick: the name is typed
  };
  for (const auto& k : cases) {
    // The Up put in front opens the list with A.KWE highlighted; the keys of the case then act
    // inside the list.
    Session s(Program::Kwel, std::string("{Up}") + k.keys, FilesNamed({"A.KWE", "B.KWE", "C.KWE", "D.KWE", "E.KWE"}));
    FilePicker picker(s.con);
    std::string name;
    char answer = 0;
    picker.ChooseFile("KWE", name, answer, {});
    EXPECT_EQ(k.name, name) << k.keys;
    // 112 is the attribute of the highlight. None of it may stay behind after a pick or after
    // leaving with PgDn, and the cursor has to be back on the prompt's row.
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 80; ++c) ASSERT_NE(112, s.machine.Text().At(c, r).attr) << k.keys;
    EXPECT_EQ(3, s.machine.Text().WhereY()) << k.keys;
  }
}

TEST(PickFromList, HighlightsTheNameAndItsTrailingBlank) {
  Session s(Program::Kwel, "{Up}{Right}", FilesNamed({"A.KWE", "BB.KWE"}));
  FilePicker picker(s.con);
  std::string name;
  char answer = 0;
  // The script ends inside the list on purpose, because a finished pick would take the highlight
  // away before it could be checked.
  EXPECT_THROW(picker.ChooseFile("KWE", name, answer, {}), platform::KeysExhausted);
  // BB.KWE fills columns 28 to 33, and column 34 is the trailing blank. Column 2 shows that A.KWE
  // lost its highlight when Right moved on.
  for (int c = 28; c <= 34; ++c) EXPECT_EQ(112, s.machine.Text().At(c, 1).attr) << c;
  EXPECT_NE(112, s.machine.Text().At(35, 1).attr);
  EXPECT_NE(112, s.machine.Text().At(2, 1).attr);
}

TEST(PickFromList, ListingTallerThanTheScreenVisitsOnlyRowsOnIt) {
  // 80 names take 27 rows; after the listing the prompt is on row 25, so the
  // screen shows listing rows 4..27 on rows 1..24.
  Session s(Program::Kwel, "{PgDn}{Up}{Enter}", Numbered(80));
  FilePicker picker(s.con);
  std::string name;
  char answer = 0;
  picker.ChooseFile("KWE", name, answer, {});
  // The top visible row is listing row 4, which starts with entry 3 * 3 = 9.
  EXPECT_EQ("F09.KWE", name);
  Session up(Program::Kwel, "{PgDn}{Up}{Up}{Enter}", Numbered(80));
  FilePicker picker2(up.con);
  std::string name2;
  picker2.ChooseFile("KWE", name2, answer, {});
  // Listing row 27 starts with entry 26 * 3 = 78.
  EXPECT_EQ("F78.KWE", name2);  // Up from the top row goes to the last row
}

TEST(PickFromList, UpWithNothingListedIsIgnored) {
  // The rules used below make the picker ask although the folder is empty. Up then has no entry to
  // go to, and K is still read as the first letter.
  Session s(Program::Kwel, "{Up}K{Enter}");
  FilePicker picker(s.con);
  std::string name;
  char answer = 0;
  picker.ChooseFile("KWE", name, answer, ChooseRules{"ER", false});
  EXPECT_EQ("K.KWE", name);
}

TEST(ChooseFile, NamesThatCannotBeTypedAreNotListed) {
  Session s(Program::Kwel, "{Up}{Enter}", FilesNamed({"my circuit.kwe", "TOOLONGNAME.KWE", "OK.KWE"}));
  FilePicker picker(s.con);
  std::string name;
  char answer = 0;
  picker.ChooseFile("KWE", name, answer, {});
  // OK.KWE would sort first in any case, so it is the count that proves the other two names were
  // left out: one has a blank in it, the other 11 characters before the dot.
  EXPECT_EQ(1, picker.ListedCount());
  EXPECT_EQ("OK.KWE", name);
}

}  // namespace
