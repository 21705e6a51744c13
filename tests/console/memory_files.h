// A file layer held in memory, for tests: the files of one folder by name (found
// without regard to case), with faults to switch on: a folder where nothing can be
// created, a disk that holds only so many bytes, reads that fail.
#pragma once

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "platform/machine/files/dos_files.h"

namespace testing_files {

// Files sit in one map under their upper-cased names, while each record keeps the name as given,
// so lookups ignore case and listings show the stored spelling. Open hands out an index into a
// table whose entry holds the map key and a read position, and Read and Write look the file up
// again by that key on each call. FindFirst takes a snapshot of the matches, which FindNext walks,
// so a running search does not notice later changes and a new one replaces it.
class MemoryFiles final : public platform::FileSystem {
 public:
  struct File {
    std::string name;
    std::vector<std::uint8_t> bytes;
  };

  bool readOnly = false;               // Create fails with createError
  int createError = platform::file_error::kAccessDenied;
  std::size_t capacity = 1u << 30;     // all files together; a write beyond fails
  int readError = 0;                   // Read fails with this error when not 0

  // Replaces a file whose name differs only in case, and is bound by neither readOnly nor
  // capacity, so a test can fill the folder before the faults apply.
  void Add(const std::string& name, std::vector<std::uint8_t> bytes) { files_[Key(name)] = File{name, std::move(bytes)}; }
  const File* Find(const std::string& name) const {
    auto it = files_.find(Key(name));
    return it == files_.end() ? nullptr : &it->second;
  }
  std::size_t Count() const { return files_.size(); }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& [k, f] : files_) out.push_back(f.name);
    return out;
  }

  int FindFirst(std::string_view pattern, platform::DirEntry& entry) override {
    found_.clear();
    next_ = 0;
    const std::string p = Key(pattern);
    for (const auto& [k, f] : files_) {
      // Besides "*", only "*.EXT" patterns can match: for "*.KWE" the last four characters of the
      // key are compared with ".KWE", and the key must be longer than those four.
      const bool match = p == "*" || (p.size() > 2 && p[0] == '*' && p[1] == '.' && k.size() > p.size() - 1 &&
                                      k.compare(k.size() - (p.size() - 1), p.size() - 1, p.substr(1)) == 0);
      if (match) found_.push_back(platform::DirEntry{f.name, static_cast<std::uint32_t>(f.bytes.size())});
    }
    return FindNext(entry);
  }
  int FindNext(platform::DirEntry& entry) override {
    if (next_ >= found_.size()) return platform::file_error::kNoMoreFiles;
    entry = found_[next_++];
    return 0;
  }
  std::string ExistingName(std::string_view name) override {
    const File* f = Find(std::string(name));
    return f ? f->name : std::string();
  }
  int Open(std::string_view name, Mode mode, Handle& handle) override {
    const std::string key = Key(name);
    if (mode == Mode::Read) {
      if (!files_.count(key)) return platform::file_error::kFileNotFound;
    } else {
      // Checked before anything is created or cleared, so a refused open leaves an existing file's
      // bytes intact.
      if (readOnly) return createError;
      if (!files_.count(key)) files_[key] = File{std::string(name), {}};
      files_[key].bytes.clear();
    }
    handles_.push_back(Open_{key, 0, true});
    handle = static_cast<Handle>(handles_.size() - 1);
    return 0;
  }
  int Read(Handle handle, void* buffer, std::size_t bytes, std::size_t& got) override {
    got = 0;
    if (readError) return readError;
    Open_& h = handles_.at(static_cast<std::size_t>(handle));
    const auto& data = files_[h.key].bytes;
    // With 10 bytes held and the position at 8, a request for 4 gets 2; at the end got is 0 and
    // the call still succeeds.
    got = std::min(bytes, data.size() - std::min(h.pos, data.size()));
    std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(h.pos), got, static_cast<std::uint8_t*>(buffer));
    h.pos += got;
    return 0;
  }
  int Write(Handle handle, const void* buffer, std::size_t bytes) override {
    Open_& h = handles_.at(static_cast<std::size_t>(handle));
    auto& data = files_[h.key].bytes;
    std::size_t used = 0;
    for (const auto& [k, f] : files_) used += f.bytes.size();
    const std::size_t room = capacity > used ? capacity - used : 0;
    const auto* p = static_cast<const std::uint8_t*>(buffer);
    // A write that does not fit is stored in part: with capacity 10 and 8 bytes used, writing 5
    // appends 2 and reports a full disk.
    data.insert(data.end(), p, p + std::min(bytes, room));
    return bytes > room ? platform::file_error::kDiskFull : 0;
  }
  int Close(Handle) override { return 0; }
  int Rename(std::string_view from, std::string_view to) override {
    auto it = files_.find(Key(from));
    if (it == files_.end()) return platform::file_error::kFileNotFound;
    File f = std::move(it->second);
    // The old entry goes before the new one is stored; in the other order, a rename that changes
    // only the case would erase its own result.
    files_.erase(it);
    f.name = std::string(to);
    files_[Key(to)] = std::move(f);
    return 0;
  }
  int Erase(std::string_view name) override { return files_.erase(Key(name)) ? 0 : platform::file_error::kFileNotFound; }

 private:
  struct Open_ {
    std::string key;
    std::size_t pos;
    bool open;
  };
  static std::string Key(std::string_view s) {
    std::string k(s);
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // codes above 127 can give.
    for (char& c : k) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return k;
  }
  std::map<std::string, File> files_;
  std::vector<platform::DirEntry> found_;
  std::size_t next_ = 0;
  std::vector<Open_> handles_;
};

}  // namespace testing_files
