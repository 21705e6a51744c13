// What the program waits for at its present prompt, told to the machine by the
// routine that reads the answer: the keys a choice takes, the bounds of a number
// field, a file name.  The programs never read it back; a key generator that answers
// prompts as a user would (the key fuzzers in fuzz/) does, so that its keys finish
// the long dialogues instead of sounding the error tone at every field.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace platform {

struct InputHint {
  enum class Kind : std::uint8_t {
    Any,      // any key: an acknowledgement, the annotation editor
    Keys,     // one of `keys` (ordinary codes, letters upper-case) or of `scans` (extended keys)
    Integer,  // a whole number typed as a line and Enter, lo < n < hi
    Real,     // a number typed as a line and Enter, lo < x < hi
    Digits,   // a number field of up to `digits` digits that ends by itself, lo < n < hi
    Name,     // a file name: letters and digits, Enter; Up picks one from the list
  };
  Kind kind = Kind::Any;
  std::array<std::uint8_t, 32> keys{};  // 0-ended
  std::array<std::uint8_t, 8> scans{};  // 0-ended
  double lo = 0.0;
  double hi = 0.0;
  int digits = 0;

  static InputHint AnyKey() { return {}; }
  static InputHint OneOf(std::string_view codes, std::string_view scanCodes = {}) {
    InputHint h;
    h.kind = Kind::Keys;
    for (std::size_t i = 0; i < codes.size() && i + 1 < h.keys.size(); ++i) h.keys[i] = static_cast<std::uint8_t>(codes[i]);
    for (std::size_t i = 0; i < scanCodes.size() && i + 1 < h.scans.size(); ++i)
      h.scans[i] = static_cast<std::uint8_t>(scanCodes[i]);
    return h;
  }
  static InputHint Number(Kind kind, double lo, double hi, int digits = 0) {
    InputHint h;
    h.kind = kind;
    h.lo = lo;
    h.hi = hi;
    h.digits = digits;
    return h;
  }
  static InputHint FileName() {
    InputHint h;
    h.kind = Kind::Name;
    return h;
  }
};

}  // namespace platform
