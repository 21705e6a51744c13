/*
 * Passes file changes to an in-memory folder and then asks sync_ to store them. WriteWhole does
 * both at once; a file opened with Mode::Create is synced only at Close, with its earlier state
 * waiting in created_ meanwhile. Both end in Keep, which undoes the change when storage refuses.
 */
#include "platform/frontends/web/synced_files.h"

#include <algorithm>

namespace platform::web {

bool SyncedFileSystem::ReadWhole(std::string_view name, std::string& content) {
  content.clear();
  Handle h = -1;
  if (folder_->Open(name, Mode::Read, h) != file_error::kNone) return false;
  char buffer[4096];
  for (;;) {
    std::size_t got = 0;
    if (folder_->Read(h, buffer, sizeof buffer, got) != file_error::kNone) {
      folder_->Close(h);
      return false;
    }
    // Only a read of zero bytes ends the file; a short one does not.
    if (got == 0) break;
    content.append(buffer, got);
  }
  folder_->Close(h);
  return true;
}

// Call it only after the folder has taken the change; `before` counts only if `existed` is true.
int SyncedFileSystem::Keep(const std::string& name, bool existed, const std::string& before) {
  if (sync_()) return file_error::kNone;
  // The storage still holds the state before this change: the folder shows it again.
  if (existed) folder_->WriteWhole(name, before.data(), before.size());
  else folder_->Erase(name);
  return file_error::kDiskWriteError;
}

int SyncedFileSystem::WriteWhole(std::string_view name, const void* data, std::size_t bytes) {
  // The name the folder already uses, so that putting back hits the same file.
  std::string target = folder_->ExistingName(name);
  if (target.empty()) target = std::string(name);
  std::string before;
  const bool existed = ReadWhole(target, before);
  const int error = folder_->WriteWhole(name, data, bytes);
  if (error != file_error::kNone) return error;
  return Keep(target, existed, before);
}

int SyncedFileSystem::Open(std::string_view name, Mode mode, Handle& handle) {
  if (mode != Mode::Create) return folder_->Open(name, mode, handle);
  std::string target = folder_->ExistingName(name);
  if (target.empty()) target = std::string(name);
  Created c{-1, target, false, {}};
  // Read before the folder's Open, which may discard the old content.
  c.existed = ReadWhole(target, c.before);
  const int error = folder_->Open(name, mode, handle);
  if (error != file_error::kNone) return error;
  c.handle = handle;
  created_.push_back(std::move(c));
  return error;
}

int SyncedFileSystem::Close(Handle handle) {
  const int error = folder_->Close(handle);
  const auto it = std::find_if(created_.begin(), created_.end(), [&](const Created& c) { return c.handle == handle; });
  if (it == created_.end()) return error;
  // Taken off the list even when closing failed, since a later file may get the same handle
  // number.
  const Created c = std::move(*it);
  created_.erase(it);
  if (error != file_error::kNone) return error;
  return Keep(c.name, c.existed, c.before);
}

int SyncedFileSystem::Rename(std::string_view from, std::string_view to) {
  const int error = folder_->Rename(from, to);
  if (error != file_error::kNone) return error;
  return sync_() ? file_error::kNone : file_error::kDiskWriteError;
}

int SyncedFileSystem::Erase(std::string_view name) {
  const int error = folder_->Erase(name);
  if (error != file_error::kNone) return error;
  return sync_() ? file_error::kNone : file_error::kDiskWriteError;
}

}  // namespace platform::web
