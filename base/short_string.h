// Length-prefixed string of at most N characters, as stored in the records:
// one length byte, then N character bytes (bytes beyond the length are unspecified).
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace base {

template <int N>
struct ShortString {
  static_assert(N >= 1 && N <= 255);
  std::uint8_t length;
  char chars[N];

  int Length() const { return std::min<int>(length, N); }
  std::string Str() const { return std::string(chars, static_cast<std::size_t>(Length())); }
  void Set(std::string_view s) {
    const int n = std::min<int>(static_cast<int>(s.size()), N);
    length = static_cast<std::uint8_t>(n);
    if (n > 0) std::memcpy(chars, s.data(), static_cast<std::size_t>(n));
  }
  // Appends one character if there is room; returns whether it fitted.
  bool Append(char c) {
    const int n = Length();
    if (n >= N) return false;
    chars[n] = c;
    length = static_cast<std::uint8_t>(n + 1);
    return true;
  }
  char operator[](int i) const { return chars[i]; }  // 0-based
};

}  // namespace base
