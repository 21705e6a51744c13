// Numbers that follow an option on the command line, such as --band FROM TO.
#pragma once

#include <cstdlib>

namespace circuit_export {

// Reads argv[i + 1] .. argv[i + count] as numbers into `values` and moves i to the
// last of them.  False when there are fewer or one is not a whole number text.
inline bool ReadNumberArguments(int argc, char** argv, int& i, int count, double* values) {
  if (i + count >= argc) return false;
  for (int k = 0; k < count; ++k) {
    const char* text = argv[i + 1 + k];
    char* end = nullptr;
    values[k] = std::strtod(text, &end);
    if (end == text || *end != '\0') return false;
  }
  i += count;
  return true;
}

}  // namespace circuit_export
