// The host's file calls as the file services need them: error numbers instead of
// errno, whole writes, and opens that take regular files only.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace platform::host_files {

// The file error number of an errno value; `writing` picks the error of an
// unexpected failure (a disk read or a disk write error).
int ErrnoToError(int e, bool writing);

// Writes all bytes to a descriptor; an error number.
int WriteAll(int fd, const void* buffer, std::size_t bytes);

// Opens a path without waiting (a pipe without a writer, a device) and keeps the
// descriptor only when it is a regular file; then it blocks as usual again.  The
// truncation of a file to be written follows the check, so a device is never cut.
int OpenRegular(const std::string& path, int flags, mode_t createMode, int& fd);

// Whether an existing file may be written over: 0, or the error that refuses it.  A
// file without any write permission is read-only, also to root, whom the system
// lets write anything: its user marked it so.
int WriteOverError(const std::string& path, mode_t mode);

}  // namespace platform::host_files
