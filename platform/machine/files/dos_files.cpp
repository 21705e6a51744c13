/*
 * Gives file calls on one host folder, with file_error codes as results. Names are checked to stay
 * in the folder, and opening a file or writing it whole finds an existing one whatever its case.
 * Open hands out a small handle that Read, Write and Close turn back into a host descriptor;
 * FindFirst collects the matches that FindNext then hands out one by one. The host class writes
 * whole files through FileReplacement, the base class through a temporary file and a rename.
 */
#include "platform/machine/files/dos_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>

#include "platform/machine/files/file_replacement.h"
#include "platform/machine/files/host_file_calls.h"

namespace platform {

std::string FileErrorMeaning(int error) {
  switch (error) {
    case file_error::kNone: return "no error";
    case file_error::kFileNotFound: return "File not found";
    case file_error::kPathNotFound: return "Path not found";
    case file_error::kTooManyOpenFiles: return "Too many open files";
    case file_error::kAccessDenied: return "File access denied";
    case file_error::kInvalidHandle: return "Invalid file handle";
    case file_error::kNoMoreFiles: return "No more files";
    case file_error::kDiskReadError: return "Disk read error";
    case file_error::kDiskWriteError: return "Disk write error";
    case file_error::kFileNotOpen: return "File not open";
    case file_error::kDiskWriteProtected: return "Disk is write-protected";
    default: return "I/O error";
  }
}

namespace {

using host_files::ErrnoToError;
using host_files::OpenRegular;
using host_files::WriteAll;

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// "*.EXT", "*" or a plain name, compared without regard to case.
bool Matches(std::string_view pattern, std::string_view name) {
  const std::string p = Upper(pattern);
  const std::string n = Upper(name);
  if (p == "*" || p == "*.*") return true;
  if (p.size() >= 2 && p[0] == '*' && p[1] == '.') {
    const std::string ext = p.substr(2);
    const auto dot = n.rfind('.');
    // With "*." the extension is empty, which matches names that have no dot.
    if (dot == std::string::npos) return ext.empty();
    // The last dot counts: A.TAR.GZ matches *.GZ but not *.TAR. A name that starts with its only
    // dot, such as .GZ, has no extension here.
    return n.substr(dot + 1) == ext && dot > 0;
  }
  return p == n;
}

// A name handed to the host must stay inside the folder.
bool SafeName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // A zero byte would end the C string early and so name a different file on the host.
  return name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

class HostFileSystem final : public FileSystem {
 public:
  explicit HostFileSystem(std::string directory) : dir_(std::move(directory)) {
    if (dir_.empty()) dir_ = ".";
    // -1 marks a free slot; a handle is the slot's index, so at most 16 files are open at once.
    fds_.fill(-1);
  }
  ~HostFileSystem() override {
    for (int fd : fds_)
      if (fd >= 0) ::close(fd);
  }

  int FindFirst(std::string_view pattern, DirEntry& entry) override {
    // The whole list is built here, so files created or erased during a search do not change what
    // FindNext returns.
    found_.clear();
    nextFound_ = 0;
    DIR* d = ::opendir(dir_.c_str());
    if (d == nullptr) return ErrnoToError(errno, false);
    while (dirent* e = ::readdir(d)) {
      const std::string name = e->d_name;
      if (name == "." || name == ".." || !Matches(pattern, name)) continue;
      struct stat st {};
      if (::stat(Path(name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
      found_.push_back(DirEntry{name, static_cast<std::uint64_t>(std::max<off_t>(st.st_size, 0))});
    }
    ::closedir(d);
    // The order a directory lists its files in is the host's; keep it stable.
    std::sort(found_.begin(), found_.end(), [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
    // No match at all thus comes back as kNoMoreFiles.
    return FindNext(entry);
  }

  int FindNext(DirEntry& entry) override {
    if (nextFound_ >= found_.size()) return file_error::kNoMoreFiles;
    entry = found_[nextFound_++];
    return file_error::kNone;
  }

  std::string ExistingName(std::string_view name) override {
    if (!SafeName(name)) return {};
    struct stat st {};
    // An exact spelling wins over a match by case; among several that differ only in case, the
    // first one the host lists is taken.
    if (::stat(Path(name).c_str(), &st) == 0) return std::string(name);
    DIR* d = ::opendir(dir_.c_str());
    if (d == nullptr) return {};
    std::string result;
    const std::string wanted = Upper(name);
    while (dirent* e = ::readdir(d)) {
      if (Upper(e->d_name) == wanted) {
        result = e->d_name;
        break;
      }
    }
    ::closedir(d);
    return result;
  }

  int Open(std::string_view name, Mode mode, Handle& handle) override {
    handle = -1;
    if (!SafeName(name)) return file_error::kPathNotFound;
    std::string onDisk = ExistingName(name);
    if (mode == Mode::Read && onDisk.empty()) return file_error::kFileNotFound;
    // A new file keeps the caller's spelling; an existing one is written under the name it has on
    // disk.
    if (onDisk.empty()) onDisk = std::string(name);
    struct stat st {};
    if (mode == Mode::Create && ::stat(Path(onDisk).c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
      const int refused = host_files::WriteOverError(Path(onDisk), st.st_mode);
      if (refused != file_error::kNone) return refused;
    }
    auto slot = std::find(fds_.begin(), fds_.end(), -1);
    if (slot == fds_.end()) return file_error::kTooManyOpenFiles;
    const int flags = mode == Mode::Read ? O_RDONLY : (O_WRONLY | O_CREAT);
    int fd = -1;
    // The slot is filled only after this succeeds, so a failed open uses up no handle.
    const int error = OpenRegular(Path(onDisk), flags, 0644, fd);
    if (error != file_error::kNone) return error;
    *slot = fd;
    handle = static_cast<Handle>(slot - fds_.begin());
    return file_error::kNone;
  }

  int Read(Handle handle, void* buffer, std::size_t bytes, std::size_t& got) override {
    got = 0;
    const int fd = Fd(handle);
    if (fd < 0) return file_error::kFileNotOpen;
    auto* p = static_cast<char*>(buffer);
    // read may return less than asked, so the loop goes on until the buffer is full or the file
    // ends. Asking 100 bytes of a 40-byte file gives got = 40 and no error.
    while (got < bytes) {
      const ssize_t n = ::read(fd, p + got, bytes - got);
      if (n < 0) {
        if (errno == EINTR) continue;
        return ErrnoToError(errno, false);
      }
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
    }
    return file_error::kNone;
  }

  int Write(Handle handle, const void* buffer, std::size_t bytes) override {
    const int fd = Fd(handle);
    if (fd < 0) return file_error::kFileNotOpen;
    return WriteAll(fd, buffer, bytes);
  }

  int Close(Handle handle) override {
    const int fd = Fd(handle);
    if (fd < 0) return file_error::kFileNotOpen;
    // Freed before the close, so that even when the close fails the destructor does not close the
    // descriptor again.
    fds_[static_cast<std::size_t>(handle)] = -1;
    if (::close(fd) != 0) return ErrnoToError(errno, true);
    return file_error::kNone;
  }

  int Rename(std::string_view from, std::string_view to) override {
    // Names are used as spelled here, with no search by case as in Open; the host's rename
    // replaces an existing target file.
    if (!SafeName(from) || !SafeName(to)) return file_error::kPathNotFound;
    if (::rename(Path(from).c_str(), Path(to).c_str()) != 0) return ErrnoToError(errno, true);
    return file_error::kNone;
  }

  int Erase(std::string_view name) override {
    if (!SafeName(name)) return file_error::kPathNotFound;
    if (::unlink(Path(name).c_str()) != 0) return ErrnoToError(errno, true);
    return file_error::kNone;
  }

  int WriteWhole(std::string_view name, const void* data, std::size_t bytes) override {
    if (!SafeName(name)) return file_error::kPathNotFound;
    std::string onDisk = ExistingName(name);
    if (onDisk.empty()) onDisk = std::string(name);
    FileReplacement replacement;
    int error = replacement.Begin(Path(onDisk));
    if (error == file_error::kNone) error = replacement.Write(data, bytes);
    // Reached only when Begin and Write both succeeded; after an earlier error the replacement is
    // dropped uncommitted.
    if (error == file_error::kNone) error = replacement.Commit();
    return error;
  }

 private:
  std::string Path(std::string_view name) const { return dir_ + "/" + std::string(name); }
  int Fd(Handle handle) const {
    if (handle < 0 || handle >= static_cast<Handle>(fds_.size())) return -1;
    return fds_[static_cast<std::size_t>(handle)];
  }

  std::string dir_;
  std::array<int, 16> fds_;
  std::vector<DirEntry> found_;
  std::size_t nextFound_ = 0;
};

}  // namespace

std::unique_ptr<FileSystem> MakeHostFileSystem(std::string directory) {
  return std::make_unique<HostFileSystem>(std::move(directory));
}

int WriteFileSafely(FileSystem& files, std::string_view name, const void* data, std::size_t bytes) {
  return files.WriteWhole(name, data, bytes);
}

int FileSystem::WriteWhole(std::string_view name, const void* data, std::size_t bytes) {
  FileSystem& files = *this;
  std::string target = files.ExistingName(name);
  if (target.empty()) target = std::string(name);
  std::string temp = "~";
  temp.append(target);
  temp.append(".tmp");
  FileSystem::Handle h = -1;
  int error = files.Open(temp, FileSystem::Mode::Create, h);
  if (error != 0) return error;
  error = files.Write(h, data, bytes);
  // Closes even after a failed write, to give the handle back; the write's error is the one kept.
  const int closeError = files.Close(h);
  if (error == 0) error = closeError;
  if (error == 0) error = files.Rename(temp, target);
  // Erase's own result is ignored, so the caller sees the error that came first.
  if (error != 0) files.Erase(temp);
  return error;
}

int ReadFileStart(FileSystem& files, std::string_view name, void* buffer, std::size_t capacity,
                  std::size_t& got) {
  got = 0;
  FileSystem::Handle h = -1;
  int error = files.Open(name, FileSystem::Mode::Read, h);
  if (error != 0) return error;
  // With the host files, a file shorter than capacity is no error; got tells how much of the
  // buffer is filled.
  error = files.Read(h, buffer, capacity, got);
  const int closeError = files.Close(h);
  return error != 0 ? error : closeError;
}

}  // namespace platform
