/*
 * Runs the host file system on a real scratch folder. The fixture gives each test an empty folder
 * and a FileSystem rooted there; Make plants files directly, and the tests compare what the
 * searches, reads and writes report with what std::filesystem sees on disk. Names match without
 * regard to case, and a file keeps the spelling it has on disk. The error texts are checked
 * without a folder.
 */
#include "platform/dos_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace {

namespace fs = std::filesystem;
using platform::FileSystem;

class HostFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel runs apart. Tests in one process share the path, so leftovers
    // are removed before the folder is made.
    dir_ = fs::temp_directory_path() / ("host_files_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    files_ = platform::MakeHostFileSystem(dir_.string());
  }
  void TearDown() override {
    // A test that stops early may leave the folder read-only, and entries cannot be removed from
    // it until the owner's rights are back.
    fs::permissions(dir_, fs::perms::owner_all);
    fs::remove_all(dir_);
  }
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
  // A folder whose name fits the pattern must not be listed among the files.
  fs::create_directory(dir_ / "DIR.KWE");
  std::set<std::string> names;
  platform::DirEntry e;
  // Zero means an entry was found, and another value ends the search. The set makes the order of
  // the entries irrelevant.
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
  // Asking for 1024 bytes of a 300-byte file succeeds, and got tells how many arrived.
  EXPECT_EQ(0, platform::ReadFileStart(*files_, "short.kwe", buffer, sizeof buffer, got));
  EXPECT_EQ(300u, got);
  EXPECT_EQ(platform::file_error::kFileNotFound, platform::ReadFileStart(*files_, "GONE.KWE", buffer, 10, got));
  FileSystem::Handle h;
  // A name that climbs out of the root is refused, even when the file would be created.
  EXPECT_EQ(platform::file_error::kPathNotFound, files_->Open("../escape", FileSystem::Mode::Create, h));
}

TEST_F(HostFiles, SafeWriteReplacesWholeOrNotAtAll) {
  Make("net.kwe", 5);
  const std::string data(10752, 'n');
  ASSERT_EQ(0, platform::WriteFileSafely(*files_, "NET.KWE", data.data(), data.size()));
  EXPECT_EQ(10752u, fs::file_size(dir_ / "net.kwe")) << "the existing file keeps its name";
  EXPECT_FALSE(fs::exists(dir_ / "NET.KWE"));

  if (::geteuid() != 0) {  // root writes into read-only folders
    // Without the write right no entry can be made in the folder. The size staying 10752 instead
    // of becoming 1 shows that the failed write left the old contents.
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

TEST(FileErrors, HaveMeanings) {
  EXPECT_EQ("File not found", platform::FileErrorMeaning(2));
  EXPECT_EQ("Disk write error", platform::FileErrorMeaning(101));
}

}  // namespace
