// The folder a fuzzed run works in: a temporary folder of this process that holds
// copies of the files a run starts with, laid out afresh before every run (what a
// run saved is taken away, what it changed is written again).  Nothing in it links
// into the source tree.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fuzz {

using FileBytes = std::vector<std::uint8_t>;

class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& purpose);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // Makes the folder hold exactly `files` (name to bytes).
  void Lay(const std::map<std::string, FileBytes>& files);
  const std::filesystem::path& Path() const { return path_; }
  // The files now in the folder that a run wrote (not among those laid).
  std::vector<std::filesystem::path> Written() const;

 private:
  struct Laid {
    FileBytes bytes;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time;
  };
  std::filesystem::path path_;
  std::map<std::string, Laid> laid_;  // as written, and how the disk showed them then
};

// The bytes of a file, empty when it cannot be read.
FileBytes ReadBytes(const std::filesystem::path& path);
// The example circuits of the source tree whose names end in `extension` ("KWE").
std::map<std::string, FileBytes> ExampleCircuits(const std::string& extension);
// The source tree's folder of `relative` (examples, fuzz/corpus ...).
std::filesystem::path SourcePath(const std::string& relative);

}  // namespace fuzz
