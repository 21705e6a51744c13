// Bands of exactly one decade as a user types them: the starts 0.11, 0.12, ... 0.99
// and a few powers of ten, each with the end ten times the start.  Stored in the
// record's 6-byte reals, many of them have a quotient a little above 10.
#pragma once

#include <string>
#include <vector>

namespace ac_test {

struct TypedBand {
  std::string from, to;
};

inline std::vector<TypedBand> OneDecadeBands() {
  std::vector<TypedBand> bands;
  for (int i = 11; i <= 99; ++i)
    bands.push_back({"0." + std::to_string(i), std::to_string(i / 10) + "." + std::to_string(i % 10)});
  for (int k : {-7, -5, -3, -1, 0, 2, 5, 12}) bands.push_back({"1E" + std::to_string(k), "1E" + std::to_string(k + 1)});
  return bands;
}

}  // namespace ac_test
