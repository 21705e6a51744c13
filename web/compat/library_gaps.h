// Read before every source of the web page's build: the two C++20 library pieces
// the C++ library of Debian's emscripten package lacks, given the meaning the
// standard gives them.  Native builds never see this file.
#pragma once

#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
  requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
To bit_cast(const From& from) noexcept {
  To to;
  memcpy(&to, &from, sizeof(To));
  return to;
}
}  // namespace std
#endif

#if !defined(__cpp_lib_to_chars)
namespace std {
// A decimal number in plain or exponent form; what the callers hand over is
// checked already, so the C library's reading (the "C" locale) gives the same.
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
  const string text(first, last);
  char* end = nullptr;
  errno = 0;
  const double parsed = strtod(text.c_str(), &end);
  from_chars_result result{first + (end - text.c_str()), errc()};
  if (end == text.c_str()) return from_chars_result{first, errc::invalid_argument};
  if (errno == ERANGE) result.ec = errc::result_out_of_range;
  else value = parsed;
  return result;
}
}  // namespace std
#endif
