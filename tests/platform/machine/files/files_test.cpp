/*
 * Exercises the host file system behind platform::FileSystem, and the helpers ReadFileStart and
 * WriteFileSafely that work through it, against a real folder on the disk. The fixture tests plant
 * files with the standard library or POSIX calls, act through files_ by name, and then mostly look
 * at the disk again directly, so the code under test does not vouch for itself. Results are error
 * numbers, 0 for success, compared with platform::file_error. Several tests also count the
 * folder's entries afterwards, as a save must leave no extra file whether it succeeds or is
 * refused.
 */
#include "platform/machine/files/dos_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <iterator>

#include <filesystem>
#include <fstream>
#include <set>

namespace {

namespace fs = std::filesystem;
using platform::FileSystem;

// The folder carries the process id, so test processes running at once do not share one. Tests
// within one process do reuse the path, which is why it is emptied both before and after each
// test.
class HostFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("host_files_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    files_ = platform::MakeHostFileSystem(dir_.string());
  }
  void TearDown() override {
    // Removing entries needs write permission on the folder, and a test may have taken that away.
    fs::permissions(dir_, fs::perms::owner_all);
    fs::remove_all(dir_);
  }
  // The temporary stream closes at the end of the statement, so the whole size is on the disk
  // before the caller goes on.
  void Make(const std::string& name, std::size_t size) {
    std::ofstream(dir_ / name, std::ios::binary) << std::string(size, 'x');
  }
  fs::path dir_;
  std::unique_ptr<FileSystem> files_;
};

TEST_F(HostFiles, FindsByExtensionWithoutRegardToCase) {
  Make("NET.KWE", 10752);
  Make("amp.kwe", 100);
  Make("OTHER.PUX", 8704);
  // A folder whose name fits the pattern must not be reported as a file.
  fs::create_directory(dir_ / "DIR.KWE");
  // A set, so the test does not depend on the order in which the folder is listed.
  std::set<std::string> names;
  platform::DirEntry e;
  for (int err = files_->FindFirst("*.KWE", e); err == 0; err = files_->FindNext(e)) {
    names.insert(e.name + ":" + std::to_string(e.size));
  }
  EXPECT_EQ((std::set<std::string>{"NET.KWE:10752", "amp.kwe:100"}), names);
  EXPECT_EQ(platform::file_error::kNoMoreFiles, files_->FindFirst("*.OBR", e));
  EXPECT_EQ("amp.kwe", files_->ExistingName("AMP.KWE"));
  EXPECT_EQ("", files_->ExistingName("NONE.KWE"));
}

TEST_F(HostFiles, ReadsShortFilesAndReportsMissingOnes) {
  Make("SHORT.KWE", 300);
  std::uint8_t buffer[1024] = {};
  std::size_t got = 0;
  // The buffer is larger than the file: reading less than asked is a success, and got tells how
  // much came, here 300 of 1024.
  EXPECT_EQ(0, platform::ReadFileStart(*files_, "short.kwe", buffer, sizeof buffer, got));
  EXPECT_EQ(300u, got);
  EXPECT_EQ(platform::file_error::kFileNotFound, platform::ReadFileStart(*files_, "GONE.KWE", buffer, 10, got));
  FileSystem::Handle h;
  EXPECT_EQ(platform::file_error::kPathNotFound, files_->Open("../escape", FileSystem::Mode::Create, h));
}

TEST_F(HostFiles, SafeWriteReplacesWholeOrNotAtAll) {
  Make("net.kwe", 5);
  const std::string data(10752, 'n');
  ASSERT_EQ(0, platform::WriteFileSafely(*files_, "NET.KWE", data.data(), data.size()));
  EXPECT_EQ(10752u, fs::file_size(dir_ / "net.kwe")) << "the existing file keeps its name";
  EXPECT_FALSE(fs::exists(dir_ / "NET.KWE"));

  if (::geteuid() != 0) {  // root writes into read-only folders
    // Without write permission on the folder no temporary file can be made in it, though net.kwe
    // itself stays writable. The save must then fail and not fall back to writing over the old
    // content in place.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    const int error = platform::WriteFileSafely(*files_, "net.kwe", "x", 1);
    EXPECT_EQ(platform::file_error::kAccessDenied, error);
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_EQ(10752u, fs::file_size(dir_ / "net.kwe"));
  }
  int count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_)) ++count;
  EXPECT_EQ(1, count) << "no temporary file is left behind";
}

// Opening a pipe or a device by name must not wait for a writer: it is refused at
// once.  Should the open wait after all, a writer that the test opens itself
// releases it, so the test fails instead of hanging.
TEST_F(HostFiles, PipesAndDevicesAreRefusedWithoutWaiting) {
  const fs::path fifo = dir_ / "PIPE.KWE";
  ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0644));
  ASSERT_EQ(0, ::symlink("/dev/zero", (dir_ / "ZERO.KWE").c_str()));
  for (const char* name : {"PIPE.KWE", "ZERO.KWE"}) {
    // The async policy forces a thread of its own; a deferred call would not start until get(),
    // and wait_for could not time it.
    auto read = std::async(std::launch::async, [&] {
      std::uint8_t buffer[16];
      std::size_t got = 0;
      return platform::ReadFileStart(*files_, name, buffer, sizeof buffer, got);
    });
    if (read.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
      // On Linux, O_RDWR opens a FIFO at once, so the rescue cannot itself block.
      const int writer = ::open(fifo.c_str(), O_RDWR);
      ::close(writer);
      ADD_FAILURE() << name << ": the open waited";
    }
    EXPECT_EQ(platform::file_error::kAccessDenied, read.get()) << name;
    FileSystem::Handle h = -1;
    EXPECT_NE(0, files_->Open(name, FileSystem::Mode::Create, h)) << name;
  }
  EXPECT_TRUE(fs::is_fifo(fifo)) << "the pipe is not replaced";
}

TEST_F(HostFiles, SizesAboveFourGigabytesAreKept) {
  // 5 GiB is 5368709120; cut to 32 bits it would come out as 1073741824. The ull suffix keeps the
  // shift itself from overflowing an int.
  const std::uint64_t size = 5ull << 30;
  {
    std::ofstream(dir_ / "BIG.KWE");
  }
  fs::resize_file(dir_ / "BIG.KWE", size);  // sparse: takes no room
  platform::DirEntry e;
  ASSERT_EQ(0, files_->FindFirst("*.KWE", e));
  EXPECT_EQ(size, e.size);
}

// A circuit file that is a symbolic link: the save replaces the target's content,
// and the link stays a link to it.
TEST_F(HostFiles, SafeWriteGoesThroughASymbolicLink) {
  fs::create_directories(dir_ / "store");
  std::ofstream(dir_ / "store" / "REAL.KWE") << "old";
  // Mode 0640 differs from the 0644 a new file gets under the common umask 022, so a save that
  // forgot to carry the permissions over would show.
  fs::permissions(dir_ / "store" / "REAL.KWE", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink("store/REAL.KWE", dir_ / "NET.KWE");
  ASSERT_EQ(0, platform::WriteFileSafely(*files_, "NET.KWE", "new content", 11));
  EXPECT_TRUE(fs::is_symlink(dir_ / "NET.KWE"));
  std::ifstream in(dir_ / "store" / "REAL.KWE");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ("new content", text);
  EXPECT_EQ(fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
            fs::status(dir_ / "store" / "REAL.KWE").permissions() & fs::perms::all);
  int count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_ / "store")) ++count;
  EXPECT_EQ(1, count) << "no temporary file is left beside the target";
}

// A file the user made read-only, in a folder open for writing, is not replaced: a
// save is refused with error 5 (access denied), as creating over it is, and the
// file stays as it was, also when the name is a link to it.  Root, whom the system
// lets write anything, is refused too.
TEST_F(HostFiles, AReadOnlyFileIsNotReplaced) {
  using fs::perms;
  const perms readOnly[] = {perms::owner_read | perms::group_read | perms::others_read, perms::owner_read};
  for (const perms mode : readOnly) {
    // SetUp runs once per test, not per mode, so the folder is rebuilt here under the same path,
    // which files_ keeps using.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::ofstream(dir_ / "NET.KWE") << "old";
    fs::permissions(dir_ / "NET.KWE", mode);
    fs::create_symlink("NET.KWE", dir_ / "LINK.KWE");
    struct stat before {};
    ASSERT_EQ(0, ::stat((dir_ / "NET.KWE").c_str(), &before));
    // One name differs from the file's only in case, the other reaches it through the link; both
    // must meet the same refusal.
    for (const char* name : {"net.kwe", "LINK.KWE"}) {
      EXPECT_EQ(platform::file_error::kAccessDenied, platform::WriteFileSafely(*files_, name, "new", 3)) << name;
      FileSystem::Handle h = -1;
      EXPECT_EQ(platform::file_error::kAccessDenied, files_->Open(name, FileSystem::Mode::Create, h)) << name;
    }
    struct stat after {};
    ASSERT_EQ(0, ::stat((dir_ / "NET.KWE").c_str(), &after));
    // A replacement renamed into place would have another inode, even with equal content and
    // permissions.
    EXPECT_EQ(before.st_ino, after.st_ino) << "the file is the one that was there";
    EXPECT_EQ(mode, fs::status(dir_ / "NET.KWE").permissions() & perms::all);
    std::ifstream in(dir_ / "NET.KWE");
    EXPECT_EQ("old", std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_)) ++count;
    // The two entries are NET.KWE and the link to it.
    EXPECT_EQ(2, count) << "no temporary file is left behind";
  }
}

TEST(FileErrors, HaveMeanings) {
  EXPECT_EQ("File not found", platform::FileErrorMeaning(2));
  EXPECT_EQ("Disk write error", platform::FileErrorMeaning(101));
}

}  // namespace
