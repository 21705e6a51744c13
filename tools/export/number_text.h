// Numbers written in full double precision, the same way in netlists and tables.
#pragma once

#include <cstdio>
#include <string>

namespace circuit_export {

inline std::string Num(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

}  // namespace circuit_export
