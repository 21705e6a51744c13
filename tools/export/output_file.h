// Where an export goes: standard output, or a file that appears only when it has
// been written whole (the text goes to a temporary beside it, renamed at the end).
#pragma once

#include <string>

namespace circuit_export {

// Writes `text` to `path`, or to standard output when `path` is empty.  On failure
// returns false with `why` a short reason; no file of that name is left behind
// (an existing file of that name stays as it was).
bool WriteOutput(const std::string& path, const std::string& text, std::string& why);

}  // namespace circuit_export
