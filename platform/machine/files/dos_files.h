// The file services of the machine: the files of one folder (the programs' current
// directory), found by "*.EXT" patterns without regard to case, and read and written
// through handles.  Every failure comes back as an error number (0 is success),
// never as an exception.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

namespace file_error {
inline constexpr int kNone = 0;
inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kInvalidHandle = 6;
inline constexpr int kNoMoreFiles = 18;
inline constexpr int kDiskReadError = 100;
inline constexpr int kDiskWriteError = 101;
inline constexpr int kFileNotOpen = 103;
inline constexpr int kDiskWriteProtected = 150;
inline constexpr int kDiskFull = 101;  // a full disk shows as a write error
}  // namespace file_error

// The meaning of an error number, as a short English phrase.
std::string FileErrorMeaning(int error);

struct DirEntry {
  std::string name;  // as found on the disk
  std::uint64_t size = 0;
};

class FileSystem {
 public:
  enum class Mode { Read, Create };  // Create replaces a file of that name
  using Handle = int;

  virtual ~FileSystem() = default;

  // Directory search by a pattern "*.EXT" (or "*" / an exact name), case-insensitive;
  // FindNext continues the last FindFirst.  kNoMoreFiles when nothing (more) matches.
  virtual int FindFirst(std::string_view pattern, DirEntry& entry) = 0;
  virtual int FindNext(DirEntry& entry) = 0;
  // The name a file has on the disk, matched without regard to case; empty if none.
  virtual std::string ExistingName(std::string_view name) = 0;

  // Opens regular files only: a pipe, device or folder of that name is refused with
  // an error at once (opening it never waits).  Create refuses a read-only file.
  virtual int Open(std::string_view name, Mode mode, Handle& handle) = 0;
  // Reads up to `bytes`; `got` tells how many were read (fewer at the end of the file).
  virtual int Read(Handle handle, void* buffer, std::size_t bytes, std::size_t& got) = 0;
  virtual int Write(Handle handle, const void* buffer, std::size_t bytes) = 0;
  virtual int Close(Handle handle) = 0;
  virtual int Rename(std::string_view from, std::string_view to) = 0;
  virtual int Erase(std::string_view name) = 0;
  // Replaces a file's whole content safely (see WriteFileSafely).  This default goes
  // through Open, Write and Rename; a file layer with links writes through them.
  virtual int WriteWhole(std::string_view name, const void* data, std::size_t bytes);
};

// The files of a real folder of the host.
std::unique_ptr<FileSystem> MakeHostFileSystem(std::string directory);

// Writes a whole file safely: the data go to a temporary file of this save's own in
// the same folder, which replaces the old file only when it is complete, so a
// failure leaves the old file as it was and two sessions' saves never mix.  The file
// keeps the name it already has on the disk if one exists in another case; a name
// that is a symbolic link gets its target replaced and stays a link.  Anything but a
// regular file is refused, and so is a read-only one (access denied), which creating
// over it would not replace either.  Returns an error number.
int WriteFileSafely(FileSystem& files, std::string_view name, const void* data, std::size_t bytes);
// Reads up to `capacity` bytes of a file; `got` is the count read.
int ReadFileStart(FileSystem& files, std::string_view name, void* buffer, std::size_t capacity,
                  std::size_t& got);

}  // namespace platform
