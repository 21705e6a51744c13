// A set of character codes as the circuit records store it: 32 bytes, bit
// (c mod 8) of byte (c div 8) set when code c is in the set.  Plain data of
// alignment 1, so it sits at a fixed offset inside a record.
#pragma once

#include <cstdint>

namespace base {

struct CharacterSet {
  std::uint8_t bits[32];
  bool Contains(unsigned char c) const { return (bits[c / 8] >> (c % 8)) & 1; }
  void Add(unsigned char c) { bits[c / 8] = static_cast<std::uint8_t>(bits[c / 8] | (1 << (c % 8))); }
};
static_assert(sizeof(CharacterSet) == 32 && alignof(CharacterSet) == 1);

}  // namespace base
