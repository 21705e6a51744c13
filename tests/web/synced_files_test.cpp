/*
 * Checks SyncedFileSystem over a real temporary folder, with a callback standing for the storage
 * that accepts or refuses each sync. Tests act through files_, then look at the folder directly
 * and at the number of syncs. This shows when a change is stored, and that a refusal comes back as
 * a write error with the old content kept.
 */
#include "platform/frontends/web/synced_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace platform::web {
namespace {

// A real folder under the synced files, with a storage that takes or refuses.
class SyncedFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name and the process id keep tests running in parallel out of each other's
    // folders.
    dir_ = std::filesystem::temp_directory_path() /
           ("synced_files_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
            std::to_string(::getpid()));
    // Process ids are reused, so a folder left by a run that was cut short could otherwise bring
    // old files into this one.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // The callback reads storageTakes_ at each call, so a test can switch to refusing after setup.
    // It counts before answering, so refused syncs are counted too.
    files_ = std::make_unique<SyncedFileSystem>(MakeHostFileSystem(dir_.string()), [this] {
      ++syncs_;
      return storageTakes_;
    });
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Reads the disk without going through files_. A missing file gives an empty string, so absence
  // needs Exists.
  std::string Content(const std::string& name) {
    std::ifstream f(dir_ / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  }
  // Bypasses files_, so preparing a file leaves syncs_ at 0. The temporary stream closes at the
  // end of the statement, which puts the content on disk before the test goes on.
  void Put(const std::string& name, const std::string& content) {
    std::ofstream(dir_ / name, std::ios::binary) << content;
  }
  bool Exists(const std::string& name) { return std::filesystem::exists(dir_ / name); }
  int Write(const std::string& name, const std::string& content) {
    return WriteFileSafely(*files_, name, content.data(), content.size());
  }

  std::filesystem::path dir_;
  std::unique_ptr<SyncedFileSystem> files_;
  bool storageTakes_ = true;
  int syncs_ = 0;
};

TEST_F(SyncedFilesTest, AWholeFileWrittenIsStoredOnce) {
  EXPECT_EQ(file_error::kNone, Write("NET.KWE", "circuit"));
  EXPECT_EQ("circuit", Content("NET.KWE"));
  EXPECT_EQ(1, syncs_);
}

TEST_F(SyncedFilesTest, AFullStorageGivesTheWriteErrorAndKeepsTheOldFile) {
  Put("NET.KWE", "old circuit");
  storageTakes_ = false;
  EXPECT_EQ(file_error::kDiskWriteError, Write("NET.KWE", "new circuit"));
  EXPECT_EQ("old circuit", Content("NET.KWE"));
}

TEST_F(SyncedFilesTest, AFullStorageLeavesNoNewFileBehind) {
  storageTakes_ = false;
  EXPECT_EQ(file_error::kDiskWriteError, Write("NET.KW0", "listing"));
  EXPECT_FALSE(Exists("NET.KW0"));
  // Stricter than the line above: a leftover under any other name, such as a temporary file, fails
  // too.
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

TEST_F(SyncedFilesTest, AFileMadeThroughAHandleIsStoredWhenClosed) {
  FileSystem::Handle h = -1;
  ASSERT_EQ(file_error::kNone, files_->Open("PIC.OBR", FileSystem::Mode::Create, h));
  EXPECT_EQ(file_error::kNone, files_->Write(h, "P", 1));
  // The written byte alone must not cause a sync; the count goes from 0 to 1 only at Close.
  EXPECT_EQ(0, syncs_);
  EXPECT_EQ(file_error::kNone, files_->Close(h));
  EXPECT_EQ(1, syncs_);
  EXPECT_EQ("P", Content("PIC.OBR"));
}

TEST_F(SyncedFilesTest, AHandleClosedOnAFullStorageGivesTheErrorAndPutsBackTheFile) {
  Put("PIC.OBR", "old");
  storageTakes_ = false;
  FileSystem::Handle h = -1;
  ASSERT_EQ(file_error::kNone, files_->Open("pic.obr", FileSystem::Mode::Create, h));
  files_->Write(h, "newer", 5);
  // The refusal surfaces at Close, so a caller that ignores its result would miss the lost write.
  EXPECT_EQ(file_error::kDiskWriteError, files_->Close(h));
  EXPECT_EQ("old", Content("PIC.OBR"));
}

TEST_F(SyncedFilesTest, ReadingNeedsNoStorage) {
  Put("NET.KWE", "circuit");
  storageTakes_ = false;
  char buffer[16];
  std::size_t got = 0;
  // The lower-case name must find NET.KWE, and got is the 7 bytes of "circuit", not the buffer's
  // 16.
  EXPECT_EQ(file_error::kNone, ReadFileStart(*files_, "net.kwe", buffer, sizeof buffer, got));
  EXPECT_EQ(7u, got);
  EXPECT_EQ(0, syncs_);
}

TEST_F(SyncedFilesTest, RenameAndEraseAreStoredAndReportARefusal) {
  Put("A.KWE", "a");
  EXPECT_EQ(file_error::kNone, files_->Rename("A.KWE", "B.KWE"));
  EXPECT_EQ(1, syncs_);
  storageTakes_ = false;
  EXPECT_EQ(file_error::kDiskWriteError, files_->Erase("B.KWE"));
}

}  // namespace
}  // namespace platform::web
