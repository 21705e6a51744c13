// The pseudo-random generator shared by all noise sources: a 32-bit linear
// congruential sequence from the seed 0, never reseeded, kept from run to run.
#pragma once

#include <cstdint>

namespace transient {

struct NoiseGenerator {
  std::uint32_t seed = 0;

  // The next number of the sequence, in [0, 1).
  double NextRandom() {
    seed = seed * 134775813u + 1u;  // modulo 2^32 by unsigned wrap-around
    return static_cast<double>(seed) / 4294967296.0;
  }
};

}  // namespace transient
