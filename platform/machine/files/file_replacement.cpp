#include "platform/machine/files/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/machine/files/dos_files.h"
#include "platform/machine/files/host_file_calls.h"

namespace platform {

using host_files::ErrnoToError;

namespace {

constexpr int kNameAttempts = 64;
// A temporary file's name stays within the 255 bytes a name may have.
constexpr std::size_t kLongestBase = 200;

// The next number of a sequence (splitmix64): draws far apart from close seeds.
std::uint64_t NextDraw(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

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
  // The rename would replace a read-only file as well: it is refused as opening it
  // to write would be.
  if (exists) {
    const int refused = host_files::WriteOverError(target_, st.st_mode);
    if (refused != file_error::kNone) return refused;
  }
  const std::size_t slash = target_.rfind('/');
  const std::string folder = target_.substr(0, slash + 1);
  std::string base = target_.substr(slash + 1);
  if (base.size() > kLongestBase) base.resize(kLongestBase);
  // A name of its own: this process's number and a draw from the clock and this
  // object's address.  The exclusive create never takes a file that is there already
  // (another session's temporary file); then the next draw is tried.
  std::uint64_t draw = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                       reinterpret_cast<std::uintptr_t>(this);
  for (int attempt = 0; fd_ < 0; ++attempt) {
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, ".%ld-%08x.tmp", static_cast<long>(::getpid()),
                  static_cast<unsigned>(NextDraw(draw) & 0xFFFFFFFFu));
    const std::string temp = folder + "~" + base + suffix;
    fd_ = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd_ >= 0) {
      temp_ = temp;
    } else if (errno != EEXIST || attempt + 1 == kNameAttempts) {
      return ErrnoToError(errno, true);
    }
  }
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
  // The content reaches the disk before the name does: a crash or a late write error
  // after "saved" must not leave the new name on a file that is not whole.  A file
  // system that cannot sync (EINVAL) has nothing more to flush.
  int error = file_error::kNone;
  if (::fsync(fd_) != 0 && errno != EINVAL) error = ErrnoToError(errno, true);
  const int closed = ::close(fd_);
  fd_ = -1;
  if (error == file_error::kNone && closed != 0) error = ErrnoToError(errno, true);
  if (error == file_error::kNone && ::rename(temp_.c_str(), target_.c_str()) != 0) error = ErrnoToError(errno, true);
  if (error != file_error::kNone) {
    Abandon();
    return error;
  }
  temp_.clear();
  return file_error::kNone;
}

}  // namespace platform
