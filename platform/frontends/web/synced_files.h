// The files of the web page: the programs' folder lives in the browser's memory and
// is copied to the browser's lasting storage after every change.  A change that the
// storage refuses (it is full, or the user forbade it) comes back to the program as
// its disk write error, and the folder is put back as the storage still has it, so
// the program never believes a file kept that a later visit would not find.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/machine/files/dos_files.h"

namespace platform::web {

// Copies the folder to lasting storage; true when the storage took every change.
using StorageSync = std::function<bool()>;

class SyncedFileSystem final : public FileSystem {
 public:
  SyncedFileSystem(std::unique_ptr<FileSystem> folder, StorageSync sync)
      : folder_(std::move(folder)), sync_(std::move(sync)) {}

  int FindFirst(std::string_view pattern, DirEntry& entry) override { return folder_->FindFirst(pattern, entry); }
  int FindNext(DirEntry& entry) override { return folder_->FindNext(entry); }
  std::string ExistingName(std::string_view name) override { return folder_->ExistingName(name); }
  int Open(std::string_view name, Mode mode, Handle& handle) override;
  int Read(Handle handle, void* buffer, std::size_t bytes, std::size_t& got) override {
    return folder_->Read(handle, buffer, bytes, got);
  }
  int Write(Handle handle, const void* buffer, std::size_t bytes) override {
    return folder_->Write(handle, buffer, bytes);
  }
  int Close(Handle handle) override;
  int Rename(std::string_view from, std::string_view to) override;
  int Erase(std::string_view name) override;
  int WriteWhole(std::string_view name, const void* data, std::size_t bytes) override;

 private:
  // The whole content of a file, false when there is none to read.
  bool ReadWhole(std::string_view name, std::string& content);
  // Stores the changes; on a refusal puts the file back as it was before (content
  // or absence) and gives the write error.
  int Keep(const std::string& name, bool existed, const std::string& before);

  std::unique_ptr<FileSystem> folder_;
  StorageSync sync_;
  // Handles opened to create a file, with the file's name and its content before.
  struct Created {
    Handle handle;
    std::string name;
    bool existed;
    std::string before;
  };
  std::vector<Created> created_;
};

}  // namespace platform::web
