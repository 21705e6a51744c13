#include "platform/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/dos_files.h"
#include "platform/host_file_calls.h"

namespace platform {

using host_files::ErrnoToError;

FileReplacement::~FileReplacement() { Abandon(); }

void FileReplacement::Abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
}

// The temporary file lies beside the file it replaces: beside the link's target
// when the path is a symbolic link, so the rename replaces the target (in its own
// folder and file system) and the link stays.
int FileReplacement::Begin(const std::string& path) {
  Abandon();
  target_ = path;
  struct stat st {};
  if (::lstat(target_.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char* real = ::realpath(target_.c_str(), nullptr);
    if (real == nullptr) return ErrnoToError(errno, true);  // a dangling or looping link
    target_ = real;
    std::free(real);
  }
  const bool exists = ::stat(target_.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) return file_error::kAccessDenied;
  const std::size_t slash = target_.rfind('/');
  const std::string temp = target_.substr(0, slash + 1) + "~" + target_.substr(slash + 1) + ".tmp";
  const int error = host_files::OpenRegular(temp, O_WRONLY | O_CREAT | O_NOFOLLOW, 0644, fd_);
  if (error != file_error::kNone) return error;
  temp_ = temp;
  if (exists) ::fchmod(fd_, st.st_mode & 07777);  // the file keeps its permissions
  return file_error::kNone;
}

int FileReplacement::Write(const void* data, std::size_t bytes) {
  if (fd_ < 0) return file_error::kFileNotOpen;
  const int error = host_files::WriteAll(fd_, data, bytes);
  if (error != file_error::kNone) Abandon();
  return error;
}

int FileReplacement::Commit() {
  if (fd_ < 0) return file_error::kFileNotOpen;
  const int closed = ::close(fd_);
  fd_ = -1;
  int error = closed != 0 ? ErrnoToError(errno, true) : file_error::kNone;
  if (error == file_error::kNone && ::rename(temp_.c_str(), target_.c_str()) != 0) error = ErrnoToError(errno, true);
  if (error != file_error::kNone) {
    Abandon();
    return error;
  }
  temp_.clear();
  return file_error::kNone;
}

}  // namespace platform
