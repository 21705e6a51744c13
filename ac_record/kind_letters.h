// The element kinds of the AC programs, one upper-case letter each.
#pragma once

#include <cstdint>
#include <string_view>

namespace ac_record {

// R resistor, C capacitor, L inductor, M mutual inductance, V line, O op amp,
// T transistor, I voltage-controlled current source.
inline constexpr std::string_view kKindLetters = "RCLMVOTI";

constexpr bool IsKindLetter(char letter) {
  return letter != '\0' && kKindLetters.find(letter) != std::string_view::npos;
}

}  // namespace ac_record
