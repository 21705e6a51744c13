/*
 * Manages a temporary folder that lives as long as its ScratchFolder object. Lay brings the
 * contents to a given set of files, and Written then lists what has been added under other names.
 * Both work from laid_, the record of the last Lay, so before the first Lay every entry counts as
 * written.
 */
#include "fuzz/support/scratch_folder.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <system_error>

#ifndef FUZZ_SOURCE_DIR
#error "FUZZ_SOURCE_DIR names the source tree"
#endif

namespace fuzz {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder(const std::string& purpose) {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/suite-fuzz-" + purpose + "-XXXXXX";
  // mkdtemp fills in the XXXXXX in place, so pattern holds the real path only after the call.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void ScratchFolder::Lay(const std::map<std::string, FileBytes>& files) {
  std::error_code ec;
  std::map<std::string, Laid> kept;
  for (const auto& entry : fs::directory_iterator(path_, ec)) {
    const std::string name = entry.path().filename().string();
    const auto it = laid_.find(name);
    const auto wanted = files.find(name);
    std::error_code e1, e2;
    const bool regular = entry.is_regular_file(e1) && !entry.is_symlink(e1);
    // An entry stays only if its wanted bytes are those last laid and its size and write time are
    // still as recorded, which shows a change without reading the file. is_regular_file follows
    // links, so a link to a file is ruled out separately above.
    if (it != laid_.end() && wanted != files.end() && wanted->second == it->second.bytes && regular &&
        fs::file_size(entry.path(), e1) == it->second.size && fs::last_write_time(entry.path(), e2) == it->second.time &&
        !e1 && !e2) {
      kept.insert(*it);  // laid before and untouched
      continue;
    }
    // A folder without owner rights could not be listed and emptied, so they are added first.
    fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, e1);
    fs::remove_all(entry.path(), e1);
  }
  laid_ = std::move(kept);
  for (const auto& [name, bytes] : files) {
    if (laid_.count(name)) continue;
    const fs::path target = path_ / name;
    {
      std::ofstream out(target, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Size and time are read after the block above has closed the stream; buffered bytes would be
    // missing from them otherwise.
    laid_[name] = Laid{bytes, fs::file_size(target, ec), fs::last_write_time(target, ec)};
  }
}

std::vector<fs::path> ScratchFolder::Written() const {
  std::vector<fs::path> out;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(path_, ec)) {
    const std::string name = entry.path().filename().string();
    // Goes by name alone: a laid file that was overwritten is not listed.
    if (!laid_.count(name)) out.push_back(entry.path());
  }
  return out;
}

FileBytes ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return FileBytes(std::istreambuf_iterator<char>(in), {});
}

fs::path SourcePath(const std::string& relative) { return fs::path(FUZZ_SOURCE_DIR) / relative; }

std::map<std::string, FileBytes> ExampleCircuits(const std::string& extension) {
  std::map<std::string, FileBytes> out;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(SourcePath("examples"), ec)) {
    const fs::path& p = entry.path();
    // The comparison minds case: "KWE" takes A.KWE but not A.kwe. A missing examples folder gives
    // an empty map.
    if (entry.is_regular_file() && p.extension() == "." + extension) out[p.filename().string()] = ReadBytes(p);
  }
  return out;
}

}  // namespace fuzz
