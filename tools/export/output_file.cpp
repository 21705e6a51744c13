/*
 * Writes a finished text either to standard output or through a temporary file that is renamed
 * onto the target once it is complete.
 */
#include "tools/export/output_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace circuit_export {

bool WriteOutput(const std::string& path, const std::string& text, std::string& why) {
  if (path.empty()) {
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
      why = "cannot write to standard output";
      return false;
    }
    return true;
  }
  const std::string temporary = path + ".part" + std::to_string(static_cast<long>(getpid()));
  std::FILE* f = std::fopen(temporary.c_str(), "wb");
  if (f == nullptr) {
    why = std::string("cannot write: ") + std::strerror(errno);
    return false;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // Saved here because fclose may overwrite errno before the message is built.
  const int err = errno;
  // fclose flushes what is still buffered, so a full disk may show only here; hence the check
  // before the rename.
  const bool closed = std::fclose(f) == 0;
  if (!written || !closed) {
    why = std::string("cannot write: ") + std::strerror(written ? errno : err);
    std::remove(temporary.c_str());
    return false;
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    why = std::string("cannot write: ") + std::strerror(errno);
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace circuit_export
