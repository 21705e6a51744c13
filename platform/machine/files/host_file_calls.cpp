/*
 * Wraps the POSIX open, write and access calls so that callers get an error number back and need
 * not read errno. Each failed call goes through ErrnoToError at once, while errno still holds that
 * call's reason.
 */
#include "platform/machine/files/host_file_calls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/machine/files/dos_files.h"

namespace platform::host_files {

int ErrnoToError(int e, bool writing) {
  switch (e) {
    case ENOENT: return file_error::kFileNotFound;
    case ENOTDIR: return file_error::kPathNotFound;
    case EMFILE:
    case ENFILE: return file_error::kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR: return file_error::kAccessDenied;
    case EROFS: return file_error::kDiskWriteProtected;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return file_error::kDiskWriteError;
    case EBADF: return file_error::kInvalidHandle;
    default: return writing ? file_error::kDiskWriteError : file_error::kDiskReadError;
  }
}

int WriteAll(int fd, const void* buffer, std::size_t bytes) {
  const auto* p = static_cast<const char*>(buffer);
  std::size_t done = 0;
  while (done < bytes) {
    // A write may take fewer bytes than asked: if 600 of 1000 go out, the next round offers the
    // remaining 400 from offset 600. An interrupted call (EINTR) is repeated with `done`
    // unchanged.
    const ssize_t n = ::write(fd, p + done, bytes - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return ErrnoToError(errno, true);
    }
    done += static_cast<std::size_t>(n);
  }
  return file_error::kNone;
}

int OpenRegular(const std::string& path, int flags, mode_t createMode, int& fd) {
  // Any access mode but read-only empties the file further down, so `flags` must not carry
  // O_TRUNC, which would cut the file before its kind is known.
  fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, createMode);
  if (fd < 0) return ErrnoToError(errno, (flags & O_ACCMODE) != O_RDONLY);
  struct stat st {};
  int error = file_error::kNone;
  if (::fstat(fd, &st) != 0) error = ErrnoToError(errno, false);
  else if (!S_ISREG(st.st_mode)) error = file_error::kAccessDenied;
  else if ((flags & O_ACCMODE) != O_RDONLY && ::ftruncate(fd, 0) != 0) error = ErrnoToError(errno, true);
  else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) error = ErrnoToError(errno, false);
  // The error number is settled before the close, which may change errno; the caller then gets -1,
  // not a stale descriptor.
  if (error != file_error::kNone) {
    ::close(fd);
    fd = -1;
  }
  return error;
}

int WriteOverError(const std::string& path, mode_t mode) {
  if ((mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return file_error::kAccessDenied;
  // The permission bits do not tell whether this user is among those allowed to write; access asks
  // that, and it also reports a read-only file system.
  if (::access(path.c_str(), W_OK) != 0) return ErrnoToError(errno, true);
  return file_error::kNone;
}

}  // namespace platform::host_files
