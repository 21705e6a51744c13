// The fuzz targets linked into the replay program, by name (the list is made by
// fuzz/CMakeLists.txt).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzz {

struct ReplayTarget {
  const char* name;
  int (*run)(const std::uint8_t* data, std::size_t size);
};

const std::vector<ReplayTarget>& ReplayTargets();

}  // namespace fuzz
