#include "platform/machine/files/file_replacement.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::FileReplacement;

// A content in short: its size and the bytes at both ends.
std::string Summary(const std::string& s) {
  if (s.empty()) return "empty";
  return std::to_string(s.size()) + " bytes, " + s.front() + " ... " + s.back();
}

class Replacements : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("file_replacement_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Content(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    return names;
  }
  fs::path dir_;
};

// Two sessions save one circuit file at once, their steps interleaved in each of
// these orders (a letter the session, b begin, w write, c commit).  Every step
// succeeds; each commit leaves exactly its session's content on the disk, so a
// session that was told its save is done has it there; no temporary file stays.
TEST_F(Replacements, InterleavedSavesOfTwoSessionsEachLandWhole) {
  const char* const orders[] = {
      "Ab Bb Aw Bw Ac Bc",  // both begun before either writes
      "Ab Bb Bw Aw Bc Ac",
      "Ab Aw Bb Bw Ac Bc",  // the second begins after the first has written
      "Ab Bb Aw Ac Bw Bc",  // the first commits while the second is still open
      "Ab Aw Bb Ac Bw Bc",
  };
  // Lengths apart, so a file mixed of both would show.
  const std::string content[2] = {std::string(10752, 'a'), std::string(8704, 'b')};
  for (const char* order : orders) {
    SCOPED_TRACE(order);
    { std::ofstream(dir_ / "NET.KWE") << "old"; }
    const std::string target = (dir_ / "NET.KWE").string();
    FileReplacement session[2];
    for (const char* p = order; *p != '\0'; p += (p[2] == ' ' ? 3 : 2)) {
      const int who = p[0] - 'A';
      FileReplacement& r = session[who];
      const std::string& data = content[who];
      switch (p[1]) {
        case 'b': ASSERT_EQ(0, r.Begin(target)) << p[0] << " begin"; break;
        case 'w': ASSERT_EQ(0, r.Write(data.data(), data.size())) << p[0] << " write"; break;
        case 'c':
          ASSERT_EQ(0, r.Commit()) << p[0] << " commit";
          EXPECT_EQ(Summary(data), Summary(Content("NET.KWE"))) << p[0] << " said done, but the file is not its save";
          break;
      }
    }
    EXPECT_EQ(std::vector<std::string>{"NET.KWE"}, Names()) << "no temporary file is left behind";
  }
}

// Each replacement has a temporary file of its own beside the target.
TEST_F(Replacements, EachHasItsOwnTemporaryFileBesideTheTarget) {
  const std::string target = (dir_ / "NET.KWE").string();
  FileReplacement a, b;
  ASSERT_EQ(0, a.Begin(target));
  ASSERT_EQ(0, b.Begin(target));
  EXPECT_NE(a.TemporaryPath(), b.TemporaryPath());
  for (const FileReplacement* r : {&a, &b}) {
    EXPECT_EQ(dir_, fs::path(r->TemporaryPath()).parent_path());
    EXPECT_TRUE(fs::is_regular_file(r->TemporaryPath()));
  }
}

// A replacement given up before its commit takes its temporary file away.
TEST_F(Replacements, AnAbandonedReplacementLeavesNothing) {
  { std::ofstream(dir_ / "NET.KWE") << "old"; }
  {
    FileReplacement r;
    ASSERT_EQ(0, r.Begin((dir_ / "NET.KWE").string()));
    ASSERT_EQ(0, r.Write("new", 3));
  }
  EXPECT_EQ(std::vector<std::string>{"NET.KWE"}, Names());
  EXPECT_EQ("old", Content("NET.KWE"));
}

}  // namespace
