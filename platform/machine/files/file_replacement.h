// Replacing one file of the host whole: the new content goes to a temporary file
// of this replacement's own beside the file it replaces, which takes the old file's
// place only when it is complete, so a failure leaves the old file as it was and
// saves of several sessions never write into one another's file.  A path that is a symbolic
// link gets its target replaced and stays a link.  The steps are apart so that two
// sessions' saves into one folder can be interleaved step by step.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

class FileReplacement {
 public:
  FileReplacement() = default;
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  // A replacement begun and not committed takes its temporary file away.
  ~FileReplacement();

  // Settles the file that `path` replaces and creates the temporary file; anything
  // but a regular file is refused, and so is a read-only file.  Each step returns an
  // error number (0: done).
  int Begin(const std::string& path);
  int Write(const void* data, std::size_t bytes);
  // Closes the temporary file and puts it in the old file's place.
  int Commit();

  // The temporary file, empty before Begin and after Commit.
  const std::string& TemporaryPath() const { return temp_; }

 private:
  void Abandon();

  std::string target_;
  std::string temp_;
  int fd_ = -1;
};

}  // namespace platform
